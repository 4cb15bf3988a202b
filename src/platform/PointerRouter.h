#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <deque>
#include <map>

class QWidget;
class QWindow;

namespace platform {

class PictureBox;

// Hands the presses and releases of a top-level window to its picture boxes
// by position, before Qt's own mouse dispatch sees them. Qt sends every mouse
// event to the widget that took the last press until it sees the release (an
// implicit grab), and the boxes' handlers run nested event loops inside a
// press or a release, so a press made meanwhile with another button went to
// the box still held instead of the one under the pointer. Here each press
// goes to the enabled box under the pointer, and each release to the box that
// took that button's press, wherever the pointer is then. Presses on anything
// else (the menu bar, a disabled card, the table) and every press while a
// menu is open stay with Qt.
class PointerRouter final : public QObject {
public:
    // Watches the window; the router works once the window has a window
    // system handle (from its first show on).
    explicit PointerRouter(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's press, double-click press or release at a point of the
    // window; true when a box took it.
    bool Press(Qt::MouseButton button, QPointF at, quint64 timestamp);
    bool DoubleClick(Qt::MouseButton button, quint64 timestamp);
    bool Release(Qt::MouseButton button, QPointF at);
    void Attach();
    PictureBox* BoxAt(QPointF at) const;

    QWidget& window_;
    QPointer<QWindow> handle_;
    // The box that took each button's press, until its release.
    std::map<Qt::MouseButton, QPointer<PictureBox>> pressed_;
    // Qt follows the second press of a double click with a double-click
    // event at the same time stamp; the press has been handed on already.
    struct Stamp {
        Qt::MouseButton button;
        quint64 timestamp;
    };
    std::deque<Stamp> routedPresses_;
};

}  // namespace platform
