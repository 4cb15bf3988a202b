#pragma once

// What the tests of the table's dialogs share: real events sent to widgets,
// waiting on the event loop, and acting on a modal window once it is up.

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>
#include <functional>

namespace dialog_testing {

inline void Wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A left click as the window system delivers it: press and release inside.
inline void SendClick(QWidget* widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Centred by the outer size, to the nearest pixel.
inline bool CentredOn(const QWidget& window, QSize screen)
{
    const QRect outer = window.frameGeometry();
    return std::abs(outer.left() - (screen.width() - outer.width()) / 2.0) <= 0.5 &&
           std::abs(outer.top() - (screen.height() - outer.height()) / 2.0) <= 0.5;
}

inline void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Runs the action on the modal window of type D once it is up. A window that
// never comes is no hang: after two seconds every open dialog is rejected.
template <class D>
class WhenModal {
public:
    explicit WhenModal(std::function<void(D&)> action)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, action] {
            auto* dialog = dynamic_cast<D*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog->isVisible()) {
                timer_.stop();
                ++shown;
                action(*dialog);
                return;
            }
            if (++ticks_ > 400) {
                timer_.stop();
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* open = dynamic_cast<QDialog*>(window); open != nullptr && open->isVisible())
                        open->reject();
            }
        });
        timer_.start();
    }

    int shown = 0;

private:
    QTimer timer_;
    int ticks_ = 0;
};

}  // namespace dialog_testing
