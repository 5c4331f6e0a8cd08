/*
 * Schedules a dependency check of the analytics service when the component starts, and reports a
 * missing service or a bad result.
 */
#include "ads/AnalyticsInitializationProcess.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "platform/Platform.h"
#include "platform/analytics/Analytics.h"

namespace lv {

LV_REFLECT(AnalyticsInitializationProcess)
void AnalyticsInitializationProcess::reflect(TypeBuilder<AnalyticsInitializationProcess>& t) {
    t.op(LV_MEMBER(AnalyticsInitializationProcess, OnInit));
}

void AnalyticsInitializationProcess::start() {
    // The method is given by name, so renaming OnInit means changing this string too.
    invoke("OnInit", 1.3f);
}

void AnalyticsInitializationProcess::OnInit() {
    Platform* p = Platform::find(engine());
    if (!p || !p->analytics) {
        Log::warn("no analytics service to start");
        return;
    }
    // The result only matters to the log: the game goes on either way.
    p->analytics->CheckAndFixDependenciesAsync([](const std::string& status) {
        // Any status other than exactly "available" is logged, and nothing is retried. The
        // callback captures nothing, so it does not depend on this component still existing.
        if (status != "available")
            Log::error("Could not resolve all analytics dependencies: " + status);
    });
}

}  // namespace lv
