#include "platform/dailyrewards/SystemWallClock.h"

namespace lv {

WallClock::TimePoint SystemWallClock::now() const {
    return std::chrono::time_point_cast<TimePoint::duration>(std::chrono::system_clock::now() +
                                                             offset_);
}

}  // namespace lv
