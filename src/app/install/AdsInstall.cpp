#include "app/GameHost.h"
#include "app/install/Installers.h"
#include "platform/ads/SimulatedAdsPlatform.h"
#include "platform/analytics/Analytics.h"
#include "platform/push/PushService.h"

namespace lv {

namespace {
// How long a full-screen ad stays up on the desktop before it reports its end; headless runs end
// it on the frame after it opened.
constexpr double kDesktopAdSeconds = 5.0;
}  // namespace

void installAdsAndAnalytics(GameHost& host) {
    auto& ads = host.keep(std::make_shared<SimulatedAdsPlatform>(
        host.settings(), host.journal(), host.options().headless ? 0.0 : kDesktopAdSeconds));
    auto& analytics = host.keep(std::make_shared<Analytics>(host.journal(), host.settings(),
                                                            host.dataDir() / Analytics::kFileName));
    auto& push = host.keep(std::make_shared<PushService>(host.journal()));
    host.platform().ads = &ads;
    host.platform().analytics = &analytics;
    host.platform().push = &push;
    // SDK events reach the game here, on the main thread, between frames.
    host.addFrameHook([&ads, &analytics, &push](float dt) {
        ads.frame(dt);
        analytics.frame();
        push.frame();
    });
}

}  // namespace lv
