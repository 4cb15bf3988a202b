/*
 * Turns design measures in twips into screen pixels and applies them to windows. A Twips object
 * takes the screen size and the twips per pixel when it is built, and its other conversions go
 * through X and Y, so they round alike. CentredDialog keeps such an object and centres itself with
 * it after QDialog has handled the show event.
 */
#include "ui/DialogLayout.h"

#include <QKeyEvent>

#include "assets/Assets.h"
#include "platform/Platform.h"

#include <QDialog>
#include <QFont>

#include <cmath>

namespace ui {

QString ProgramTitleText()
{
    return QString::fromLatin1(ProgramTitle);
}

Twips::Twips(platform::Platform& platform)
    : Twips(platform.ScreenTwips(), platform.TwipsPerPixelX(), platform.TwipsPerPixelY())
{
}

// A scale that is zero, negative or not a number becomes 15, so X and Y never divide by zero.
Twips::Twips(QSize screenTwips, double perPixelX, double perPixelY)
    : screenTwips_(screenTwips), perPixelX_(perPixelX > 0 ? perPixelX : 15.0), perPixelY_(perPixelY > 0 ? perPixelY : 15.0)
{
}

int Twips::X(double twips) const
{
    return static_cast<int>(std::lround(twips / perPixelX_));
}

int Twips::Y(double twips) const
{
    return static_cast<int>(std::lround(twips / perPixelY_));
}

QSize Twips::Size(double width, double height) const
{
    return {X(width), Y(height)};
}

QRect Twips::Rect(double left, double top, double width, double height) const
{
    // Width and height are rounded apart from left and top: at 15 twips a pixel, left 7 and width
    // 7 both give 0, though 14 gives 1.
    return {X(left), Y(top), X(width), Y(height)};
}

QSize Twips::ScreenPixels() const
{
    return Size(screenTwips_.width(), screenTwips_.height());
}

QPoint StartPosition(const Twips& twips)
{
    const QSize screen = twips.ScreenTwips();
    // A screen 15360 twips wide gives 2880 - 45 = 2835, which is pixel 189 at 15 twips a pixel.
    const int left = (screen.width() - 9600) / 2 - 45;
    const int top = (screen.height() - 7200) / 2 - 45;
    return {twips.X(left), twips.Y(top)};
}

QFont DialogFont(double points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    return font;
}

void SetUpFixedDialog(QDialog& dialog, QSize clientSize)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setWindowIcon(assets::AppIcon());
    dialog.setFont(DialogFont());
    dialog.setModal(true);
    dialog.setFixedSize(clientSize);
}

void CentreOnScreen(QWidget& window, const Twips& twips)
{
    const QSize screen = twips.ScreenPixels();
    const QSize outer = window.frameGeometry().size();
    window.move((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

CentredDialog::CentredDialog(QWidget* parent, platform::Platform& platform, Escape escape)
    : QDialog(parent), twips_(platform), escape_(escape)
{
}

void CentredDialog::keyPressEvent(QKeyEvent* event)
{
    // Accepted here, Esc never reaches QDialog, which would reject the dialog.
    if (escape_ == Escape::Ignored && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CentredDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(*this, twips_);
}

}  // namespace ui
