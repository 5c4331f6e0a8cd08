#include "garage/GarageServices.h"

#include <string>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/analytics/Analytics.h"

namespace lv {

void garageAds(void (AdsManager::*op)()) {
    if (AdsManager* ads = AdsManager::instance) {
        (ads->*op)();
    } else {
        Log::debug("garage: no ad manager, ad call skipped");
    }
}

void garageEvent(const Component& screen, std::string_view name) {
    if (Analytics* analytics = Platform::of(screen).analytics) {
        analytics->logEvent(std::string(name));
    } else {
        Log::debug("garage: no analytics service, event " + std::string(name) + " skipped");
    }
}

}  // namespace lv
