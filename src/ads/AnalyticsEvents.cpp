/*
 * Builds the per-level event names and sends events to the analytics service of the engine that
 * the calling component belongs to.
 */
#include "ads/AnalyticsEvents.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/analytics/Analytics.h"

namespace lv {

std::string AnalyticsEvents::levelCompleted(int level) {
    const std::string n = std::to_string(level);
    return "E_00" + n + "_Level" + n + "Completed";
}

std::string AnalyticsEvents::levelFailed(int level) {
    // Level 3 gives D_003_Level3Failed and level 12 gives D_0012_Level12Failed, so sorted names do
    // not follow level order.
    const std::string n = std::to_string(level);
    return "D_00" + n + "_Level" + n + "Failed";
}

void AnalyticsEvents::log(const Component& from, const std::string& name) {
    Platform* p = Platform::find(from.engine());
    // The sender serves only to find the platform and to name its object in the skip line.
    if (!p || !p->analytics) {
        Log::debug(std::string(from.gameObject().name()) + ": no analytics service, event " + name +
                   " skipped");
        return;
    }
    p->analytics->logEvent(name);
}

}  // namespace lv
