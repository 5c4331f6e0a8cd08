#include "platform/dailyrewards/ManualWallClock.h"

namespace lv {

ManualWallClock::ManualWallClock()
    : now_(std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now())) {}

}  // namespace lv
