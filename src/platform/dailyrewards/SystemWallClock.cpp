/*
 * Reads the supplied clock function if there is one, otherwise the system clock, and adds the
 * offset on each call.
 */
#include "platform/dailyrewards/SystemWallClock.h"

namespace lv {

WallClock::TimePoint SystemWallClock::now() const {
    const TimePoint device =
        device_
            ? device_()
            : std::chrono::time_point_cast<TimePoint::duration>(std::chrono::system_clock::now());
    return device + std::chrono::duration_cast<TimePoint::duration>(offset_);
}

}  // namespace lv
