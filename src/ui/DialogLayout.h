#pragma once

// What every dialog of the program shares: the program's title, twips to
// pixels, the dialog fonts, the fixed dialog frame, placing controls by
// their twips and the place of the windows that open where the main window
// was put at start-up.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>

class QFont;
class QWidget;

namespace platform {
class Platform;
}

namespace ui {

inline constexpr const char* ProgramTitle = "Dunhaven's Video Poker v1.0";

QString ProgramTitleText();

// The dialogs are laid out in twips; this turns them into pixels of the
// screen the platform reports.
class Twips {
public:
    explicit Twips(platform::Platform& platform);
    Twips(QSize screenTwips, double perPixelX, double perPixelY);

    int X(double twips) const;
    int Y(double twips) const;
    QSize Size(double width, double height) const;
    QRect Rect(double left, double top, double width, double height) const;
    QRect Rect(const QRect& twips) const { return Rect(twips.x(), twips.y(), twips.width(), twips.height()); }
    QSize ScreenPixels() const;
    QSize ScreenTwips() const { return screenTwips_; }
    double PerPixelX() const { return perPixelX_; }
    double PerPixelY() const { return perPixelY_; }

private:
    QSize screenTwips_;
    double perPixelX_;
    double perPixelY_;
};

// A new control of the given kind in `parent`, named as the code knows it
// and placed at its design rectangle in twips (left, top, width, height).
// What follows the rectangle goes to the control's constructor before the
// parent, such as a button's caption.
template <class Control, class... Args>
Control* Place(QWidget* parent, const QString& name, const Twips& twips, const QRect& design, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    control->setGeometry(twips.Rect(design));
    return control;
}

// Where the main window goes at start-up, and the statistics window at every
// opening, in pixels: centred as if the window were 9600 x 7200 twips (640 x
// 480 pixels at 15 twips a pixel), then 45 twips up and left. The halving is
// integer division that drops the remainder, toward zero as C++ division
// does; a screen smaller than 640 x 480 gives a negative place, used as it is.
QPoint StartPosition(const Twips& twips);

// The sans-serif dialog font (8.25 points unless a control asks for another
// size), Liberation Sans with DejaVu Sans behind it.
QFont DialogFont(double points = 8.25);

// A fixed-size dialog with a title bar and a close box, no minimise or
// maximise button, the program's icon and a client area of the given size.
// It is not deleted on close: each showing builds its own on the stack.
void SetUpFixedDialog(QDialog& dialog, QSize clientSize);

// Puts the window in the middle of the screen by its outer size; before the
// window manager has framed it, that is its client size.
void CentreOnScreen(QWidget& window, const Twips& twips);

// A dialog laid out in twips that centres itself by its outer size when it
// is shown, once the window manager may have framed it. A dialog without a
// cancel button ignores Esc.
class CentredDialog : public QDialog {
public:
    enum class Escape { Closes, Ignored };
    CentredDialog(QWidget* parent, platform::Platform& platform, Escape escape = Escape::Closes);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    Twips twips_;

private:
    Escape escape_;
};

}  // namespace ui
