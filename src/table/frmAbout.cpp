/*
 * Builds a small fixed dialog with one picture and an OK button, and runs it modally. ShowAbout
 * creates the dialog on the stack, calls Load to centre it and then blocks in exec until the
 * dialog is closed, as cmdOk_Click does by accepting it.
 */
#include "table/frmAbout.h"

#include "assets/Assets.h"
#include "platform/Platform.h"
#include "table/frmMain.h"
#include "ui/DialogLayout.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace table {

namespace {
constexpr int AboutWidth = 6210, AboutHeight = 3600;
}  // namespace

frmAbout::frmAbout(QWidget* parent, platform::Platform& platform) : CentredDialog(parent, platform, Escape::Ignored)
{
    setObjectName(QStringLiteral("frmAbout"));
    ui::SetUpFixedDialog(*this, twips_.Size(AboutWidth, AboutHeight));
    setWindowTitle(QStringLiteral("About ") + ui::ProgramTitleText());

    Frame1 = ui::Place<QGroupBox>(this, QStringLiteral("Frame1"), twips_, {120, 60, 5955, 2955});

    imgAbout = ui::Place<QLabel>(Frame1, QStringLiteral("imgAbout"), twips_, {180, 300, 5535, 2430});
    imgAbout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Unscaled and aligned to the top left, so a picture larger than the label loses its right and
    // bottom edges instead of shrinking.
    imgAbout->setScaledContents(false);
    imgAbout->setPixmap(QPixmap::fromImage(assets::About()));

    cmdOk = ui::Place<QPushButton>(this, QStringLiteral("cmdOk"), twips_, {1740, 3120, 2835, 375}, QStringLiteral("&Ok"));
    QObject::connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    cmdOk->setFocus();
}

void frmAbout::Load()
{
    ui::CentreOnScreen(*this, twips_);
}

void frmAbout::cmdOk_Click()
{
    accept();
}

void ShowAbout(QWidget* parent, platform::Platform& platform)
{
    frmAbout about(parent, platform);
    about.Load();
    about.exec();
}

}  // namespace table
