/*
 * Forwards ad requests to the current AdsManager and event names to AnalyticsEvents; an ad request
 * made while no manager exists is logged and dropped.
 */
#include "garage/GarageServices.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/AnalyticsEvents.h"
#include "engine/core/Log.h"

namespace lv {

void garageAds(void (AdsManager::*op)()) {
    if (AdsManager* ads = AdsManager::instance) {
        (ads->*op)();
    } else {
        Log::debug("garage: no ad manager, ad call skipped");
    }
}

void garageEvent(const Component& screen, std::string_view name) {
    AnalyticsEvents::log(screen, std::string(name));
}

}  // namespace lv
