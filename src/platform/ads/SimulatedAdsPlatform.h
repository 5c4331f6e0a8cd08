#pragma once

#include <vector>

#include "platform/ads/AdEventQueue.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdsPlatform.h"
#include "platform/ads/SimulatedFallbackAds.h"
#include "platform/ads/SimulatedPrimaryAds.h"

namespace lv {

class Journal;
class Settings;

// Both simulated SDKs with their event queue and the shared full-screen slot. `frame` runs at
// each frame boundary on the main thread (the host's frame hook): it delivers the events that
// fell due and counts a full-screen ad down. A shown ad stays `fullScreenSeconds` on screen
// (0 headless: it ends on the frame after it opened).
class SimulatedAdsPlatform : public AdsPlatform {
public:
    SimulatedAdsPlatform(const Settings& settings, Journal& journal, double fullScreenSeconds);

    PrimaryAdsSdk& primary() override { return primary_; }
    FallbackAdsSdk& fallback() override { return fallback_; }
    SimulatedPrimaryAds& simulatedPrimary() { return primary_; }

    void frame(double dt);

    // What the client draws: the full-screen ad with its countdown, and the banners on screen.
    const AdScreen& screen() const { return screen_; }
    void displayedBanners(std::vector<const BannerView*>& out) const {
        primary_.displayedBanners(out);
    }
    // The player's close button on a full-screen ad.
    void closeFullScreen() { screen_.closeEarly(); }

private:
    AdEventQueue queue_;
    AdScreen screen_{queue_};
    SimulatedPrimaryAds primary_;
    SimulatedFallbackAds fallback_;
};

}  // namespace lv
