/*
 * Shows one line of text in a box that is built at a fixed design size and then resized around
 * that text. ShowMessage holds the order the code needs: construct, SetText, then exec, which
 * blocks until the box closes. The design width lasts only until SetText replaces it, while the
 * height stays.
 */
#include "accounts/ui/frmMessageBox.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace accounts_ui {

namespace {
constexpr int DesignWidth = 2970;
constexpr int DesignHeight = 1185;
constexpr int TextLeft = 420, TextTop = 240, TextWidth = 480, TextHeight = 195;
constexpr int OkLeft = 1560, OkTop = 660, OkWidth = 795, OkHeight = 315;
constexpr int WidthAroundText = 1000;
}  // namespace

frmMessageBox::frmMessageBox(QWidget* parent, platform::Platform& platform)
    : CentredDialog(parent, platform, Escape::Ignored)
{
    setObjectName(QStringLiteral("frmMessageBox"));
    ui::SetUpFixedDialog(*this, twips_.Size(DesignWidth, DesignHeight));

    lblText = ui::Place<QLabel>(this, QStringLiteral("lblText"), twips_, {TextLeft, TextTop, TextWidth, TextHeight},
                                QStringLiteral("Label1"));
    lblText->setAlignment(Qt::AlignCenter);
    // Wrapping is off and the format is plain, so the measured single-line width holds and markup
    // characters show as typed.
    lblText->setWordWrap(false);
    lblText->setTextFormat(Qt::PlainText);

    cmdOk = ui::Place<QPushButton>(this, QStringLiteral("cmdOk"), twips_, {OkLeft, OkTop, OkWidth, OkHeight},
                                   QStringLiteral("&Ok"));
    cmdOk->setDefault(false);
    QObject::connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    cmdOk->setFocus();

    Load();
}

void frmMessageBox::Load()
{
    setWindowTitle(ui::ProgramTitleText());
}

void frmMessageBox::SetText(const QString& text)
{
    // The label sizes itself to the text on one line.
    lblText->setText(text);
    const QFontMetrics metrics(lblText->font());
    const int labelWidth = metrics.horizontalAdvance(text);
    const int labelHeight = metrics.height();

    // If the margin converts to 66 pixels, a 200-pixel text gives a 266-pixel window with the
    // label starting at 33.
    const int windowWidth = labelWidth + twips_.X(WidthAroundText);
    setFixedSize(windowWidth, height());
    lblText->setGeometry((windowWidth - labelWidth) / 2, twips_.Y(TextTop), labelWidth, labelHeight);
    const int okWidth = twips_.X(OkWidth);
    cmdOk->setGeometry((windowWidth - okWidth) / 2, twips_.Y(OkTop), okWidth, twips_.Y(OkHeight));
    // Centring comes last because it depends on the width set above.
    ui::CentreOnScreen(*this, twips_);
}

void frmMessageBox::cmdOk_Click()
{
    accept();
}

void ShowMessage(QWidget* parent, platform::Platform& platform, const QString& text)
{
    frmMessageBox box(parent, platform);
    box.SetText(text);
    box.exec();
}

}  // namespace accounts_ui
