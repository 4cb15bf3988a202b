#include "platform/Platform.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform {

void FlushDrawing()
{
    // Qt paints from the event loop: a control shown or hidden posts its
    // parent an update-later with the area it covers, and a widget's update()
    // posts its window one update request. Sending just those, in that
    // order, paints the changed parts and hands them to the window system,
    // while input, timers and every other event stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

}  // namespace platform
