#include "platform/ads/SimulatedFallbackAds.h"

#include "engine/core/Log.h"
#include "platform/ads/AdEventQueue.h"
#include "platform/ads/AdScreen.h"
#include "platform/journal/Journal.h"

namespace lv {

SimulatedFallbackAds::SimulatedFallbackAds(const Settings& settings, Journal& journal,
                                           AdEventQueue& queue, AdScreen& screen,
                                           double fullScreenSeconds)
    : settings_(settings),
      journal_(journal),
      queue_(queue),
      screen_(screen),
      fullScreenSeconds_(fullScreenSeconds) {}

void SimulatedFallbackAds::record(const std::string& call) { journal_.record("sdk", "fallback " + call); }

void SimulatedFallbackAds::Initialize(const std::string& gameId, bool testMode) {
    record(testMode ? "Initialize test" : "Initialize");
    if (gameId.empty()) Log::warn("the fallback ads service was started without a game id");
    initialized_ = true;
}

bool SimulatedFallbackAds::IsReady() {
    record("IsReady");
    return settings_.fallbackReady(kDefaultPlacement);
}

bool SimulatedFallbackAds::IsReady(const std::string& placement) {
    record("IsReady " + placement);
    return settings_.fallbackReady(placement);
}

void SimulatedFallbackAds::Show(const std::string& placement) { Show(placement, nullptr); }

void SimulatedFallbackAds::Show(const std::string& placement, ResultCallback onResult) {
    record("Show " + placement);
    const bool ready = settings_.fallbackReady(placement);
    if (!ready || screen_.busy()) {
        Log::info("fallback placement " + placement + (ready ? ": another ad is on screen" : " is not ready"));
        queue_.post(0.0, [this, placement, onResult] {
            record("result " + placement + " Failed");
            if (onResult) onResult(ShowResult::Failed);
        });
        return;
    }
    const ShowResult outcome = settings_.fallbackOutcome();
    screen_.open(
        "fallback " + placement, fullScreenSeconds_, [] {},
        [this, placement, outcome, onResult](bool completed) {
            const ShowResult result = completed ? outcome : ShowResult::Skipped;
            record("result " + placement + " " + showResultName(result));
            if (onResult) onResult(result);
        });
}

}  // namespace lv
