#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"
#include "platform/ads/SimulatedAdsPlatform.h"
#include "platform/analytics/Analytics.h"
#include "platform/push/PushService.h"
#include "support/GameFixture.h"

namespace lv::test {

// The game's platform with the simulated ads, analytics and push, built before the engine and
// outliving it, as the host does.
struct AdsServices : GameServices {
    SimulatedAdsPlatform ads{settings, journal, 0.0};
    Analytics analytics{journal, settings};
    PushService push{journal};

    AdsServices() {
        platform.ads = &ads;
        platform.analytics = &analytics;
        platform.push = &push;
        settings.set("ads.primary.fill", "always");
        settings.set("ads.primary.latency", "0");
        settings.set("ads.primary.outcome", "earned");
        settings.set("ads.fallback.ready", "true");
        settings.set("ads.fallback.outcome", "finished");
    }
};

// An engine on the given platform, run a frame at a time as the host runs it: SDK events at the
// boundary, then the engine, then notices. The ads and the menus fixtures share it.
template <class Services>
struct HostFrameFixture : Services, EngineFixture {
    static constexpr float kFrame = 1.0f / 60.0f;

    HostFrameFixture() { this->platform.provideTo(engine); }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            this->ads.frame(kFrame);
            this->analytics.frame();
            this->push.frame();
            engine.frame(kFrame);
            this->notices.update(kFrame);
        }
    }
    void run(float s) {
        const double end = engine.time().unscaledTime + s - 1e-6;
        while (engine.time().unscaledTime < end) step();
    }
    std::size_t adcalls(const std::string& op) const { return this->journal.count("adcalls", op); }
};

struct AdsFixture : HostFrameFixture<AdsServices> {};

}  // namespace lv::test

namespace lv::test {

// Stands in for the level controller: the ad rewards continue the level through BackToGame.
class FakeLevel : public Component {
    LV_COMPONENT(FakeLevel)
public:
    int backToGame = 0;
    void BackToGame() { ++backToGame; }
};

}  // namespace lv::test
