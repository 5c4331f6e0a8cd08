/*
 * Answers with the current time by looking up the clock source anew on each call, keeping nothing
 * between calls.
 */
#include "menus/MenuServices.h"

#include "platform/Platform.h"
#include "platform/dailyrewards/DailyRewardsTimer.h"

namespace lv {

std::chrono::system_clock::time_point menuNow(const Component& screen) {
    if (DailyRewardsTimer* timer = Platform::of(screen).dailyRewards) return timer->clock().now();
    return std::chrono::system_clock::now();
}

}  // namespace lv
