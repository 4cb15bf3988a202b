/*
 * Builds a fixed-size window with a picture and one button, and runs it modally. ShowAbout
 * constructs it, centres it through Load and then enters exec, which cmdOk_Click ends by accepting
 * the dialog. Positions are given in twips and converted through twips_.
 */
#include "table/frmAbout.h"

#include "accounts/ui/DialogLayout.h"
#include "assets/Assets.h"
#include "platform/Platform.h"
#include "table/frmMain.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace table {

namespace {
// In twips, 1440 to the inch; at 15 to the pixel this is 414 by 240.
constexpr int AboutWidth = 6210, AboutHeight = 3600;
}  // namespace

frmAbout::frmAbout(QWidget* parent, platform::Platform& platform) : CentredDialog(parent, platform, Escape::Ignored)
{
    setObjectName(QStringLiteral("frmAbout"));
    accounts_ui::SetUpFixedDialog(*this, twips_.Size(AboutWidth, AboutHeight));
    setWindowTitle(QStringLiteral("About ") + ProgramTitleText());

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips_.Rect(120, 60, 5955, 2955));

    imgAbout = new QLabel(Frame1);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setGeometry(twips_.Rect(180, 300, 5535, 2430));
    imgAbout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture keeps its own size at the top left corner instead of stretching to the label.
    imgAbout->setScaledContents(false);
    imgAbout->setPixmap(QPixmap::fromImage(assets::About()));

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(twips_.Rect(1740, 3120, 2835, 375));
    QObject::connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    cmdOk->setFocus();
}

void frmAbout::Load()
{
    accounts_ui::CentreOnScreen(*this, twips_);
}

void frmAbout::cmdOk_Click()
{
    accept();
}

void ShowAbout(QWidget* parent, platform::Platform& platform)
{
    // Owned here, but the parent may take it down with itself while it runs.
    QPointer<frmAbout> about = new frmAbout(parent, platform);
    about->Load();
    about->exec();
    // If the parent has already destroyed the window, the QPointer is null and the delete does
    // nothing.
    delete about.data();
}

}  // namespace table
