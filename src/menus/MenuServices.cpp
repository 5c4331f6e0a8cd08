#include "menus/MenuServices.h"

#include <string>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/analytics/Analytics.h"
#include "platform/dailyrewards/DailyRewardsTimer.h"

namespace lv {

void menuAds(void (AdsManager::*op)()) {
    if (AdsManager* ads = AdsManager::instance) {
        (ads->*op)();
    } else {
        Log::debug("menu: no ad manager, ad call skipped");
    }
}

void menuEvent(const Component& screen, std::string_view name) {
    if (Analytics* analytics = Platform::of(screen).analytics) {
        analytics->logEvent(std::string(name));
    } else {
        Log::debug("menu: no analytics service, event " + std::string(name) + " skipped");
    }
}

std::chrono::system_clock::time_point menuNow(const Component& screen) {
    if (DailyRewardsTimer* timer = Platform::of(screen).dailyRewards) return timer->clock().now();
    return std::chrono::system_clock::now();
}

}  // namespace lv
