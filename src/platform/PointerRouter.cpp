#include "platform/PointerRouter.h"

#include "platform/PictureBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {
// Enough to find the press behind any double click: Qt sends the
// double-click event right after its press has been handled.
constexpr std::size_t RememberedPresses = 16;
}  // namespace

PointerRouter::PointerRouter(QWidget& window) : QObject(&window), window_(window)
{
    window_.installEventFilter(this);
    Attach();
}

void PointerRouter::Attach()
{
    QWindow* handle = window_.windowHandle();
    if (handle == nullptr || handle == handle_)
        return;
    if (handle_ != nullptr)
        handle_->removeEventFilter(this);
    handle_ = handle;
    handle_->installEventFilter(this);
}

PictureBox* PointerRouter::BoxAt(QPointF at) const
{
    auto* box = dynamic_cast<PictureBox*>(window_.childAt(at.toPoint()));
    return box != nullptr && box->isEnabled() ? box : nullptr;
}

bool PointerRouter::Press(Qt::MouseButton button, QPointF at, quint64 timestamp)
{
    // A press while a menu is open closes the menu, as Qt does it.
    if (QApplication::activePopupWidget() != nullptr)
        return false;
    PictureBox* box = BoxAt(at);
    if (box == nullptr)
        return false;
    pressed_[button] = box;
    routedPresses_.push_back({button, timestamp});
    if (routedPresses_.size() > RememberedPresses)
        routedPresses_.pop_front();
    box->Press(button, box->mapFrom(&window_, at));
    return true;
}

bool PointerRouter::DoubleClick(Qt::MouseButton button, quint64 timestamp)
{
    const auto it = std::find_if(routedPresses_.begin(), routedPresses_.end(), [&](const Stamp& s) {
        return s.button == button && s.timestamp == timestamp;
    });
    if (it == routedPresses_.end())
        return false;
    routedPresses_.erase(it);
    return true;
}

bool PointerRouter::Release(Qt::MouseButton button, QPointF at)
{
    const auto it = pressed_.find(button);
    if (it == pressed_.end())
        return false;
    // Taken out first: the handler may run a nested loop in which the same
    // button is pressed and released again.
    const QPointer<PictureBox> box = it->second;
    pressed_.erase(it);
    if (box != nullptr)
        box->Release(button, box->mapFrom(&window_, at));
    return true;
}

bool PointerRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            Attach();
        return false;
    }
    if (watched != handle_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        return Press(mouse->button(), mouse->position(), mouse->timestamp());
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        return DoubleClick(mouse->button(), mouse->timestamp());
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        return Release(mouse->button(), mouse->position());
    }
    default:
        return false;
    }
}

}  // namespace platform
