/*
 * Waits for a number of seconds by the time of day while events go on being handled.
 */
#include "platform/Platform.h"

namespace platform {

void Pause(Platform& platform, float seconds)
{
    constexpr double secondsPerDay = 86400.0;
    double start = platform.SecondsSinceMidnight();
    for (;;) {
        const double elapsed = platform.SecondsSinceMidnight() - start;
        // Zero or negative seconds return at once, with no events handled.
        if (!(seconds > elapsed))
            return;
        // Across midnight, a start of 86399 becomes -1, so a clock reading of 1 gives 2 seconds
        // elapsed.
        platform.HandleEvents(seconds - elapsed);
        // The clock starts again from 0 at midnight.
        if (start > platform.SecondsSinceMidnight())
            start -= secondsPerDay;
    }
}

}  // namespace platform
