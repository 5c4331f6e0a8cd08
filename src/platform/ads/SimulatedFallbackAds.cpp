/*
 * Simulates the fallback video service: it answers readiness questions and plays a placement in
 * the full-screen slot it shares with the other SDK. A show is either refused, with Failed posted
 * to the event queue, or opens the screen, whose closing callback reports the result. Ordinary
 * answers come from the settings, while chaos mode draws them from a seeded generator. Initialize
 * only sets a flag, which showing does not consult.
 */
#include "platform/ads/SimulatedFallbackAds.h"

#include "engine/core/Log.h"
#include "platform/ads/AdEventQueue.h"
#include "platform/ads/AdScreen.h"
#include "platform/journal/Journal.h"

namespace lv {

// The seed is one above the primary simulator's, so in chaos the two generators do not run in
// step.
SimulatedFallbackAds::SimulatedFallbackAds(const Settings& settings, Journal& journal,
                                           AdEventQueue& queue, AdScreen& screen,
                                           double fullScreenSeconds)
    : settings_(settings),
      journal_(journal),
      queue_(queue),
      screen_(screen),
      fullScreenSeconds_(fullScreenSeconds),
      random_(settings_.chaosSeed() + 1u) {}

void SimulatedFallbackAds::record(const std::string& call) {
    journal_.record("sdk", "fallback " + call);
}

void SimulatedFallbackAds::Initialize(const std::string& gameId, bool testMode) {
    record(testMode ? "Initialize test" : "Initialize");
    if (gameId.empty()) Log::warn("the fallback ads service was started without a game id");
    initialized_ = true;
}

bool SimulatedFallbackAds::IsReady() {
    record("IsReady");
    // Remainders 1 to 3 mean ready, so about three calls in four; each call draws afresh.
    if (settings_.chaos()) return random_() % 4 != 0;
    return settings_.fallbackReady(kDefaultPlacement);
}

bool SimulatedFallbackAds::IsReady(const std::string& placement) {
    record("IsReady " + placement);
    if (settings_.chaos()) return random_() % 4 != 0;
    return settings_.fallbackReady(placement);
}

void SimulatedFallbackAds::Show(const std::string& placement) {
    Show(placement, nullptr);
}

void SimulatedFallbackAds::Show(const std::string& placement, ResultCallback onResult) {
    record("Show " + placement);
    const bool chaos = settings_.chaos();
    // In chaos a placement said to be ready may still fail to show.
    const bool ready = chaos ? random_() % 4 != 0 : settings_.fallbackReady(placement);
    if (!ready || screen_.busy()) {
        Log::info("fallback placement " + placement +
                  (ready ? ": another ad is on screen" : " is not ready"));
        // Posted with no delay, so the caller's Show returns before it hears of the refusal.
        queue_.post(0.0, [this, placement, onResult] {
            record("result " + placement + " Failed");
            if (onResult) onResult(ShowResult::Failed);
        });
        return;
    }
    static constexpr ShowResult kOutcomes[] = {ShowResult::Finished, ShowResult::Skipped,
                                               ShowResult::Failed};
    // The outcome and the repeat are settled at opening, so the closing callback needs no further
    // draws.
    const ShowResult outcome = chaos ? kOutcomes[random_() % 3] : settings_.fallbackOutcome();
    // In chaos the service sometimes reports the same show twice, a moment apart.
    const bool twice = chaos && random_() % 5 == 0;
    const double later = chaos ? std::uniform_real_distribution<double>(0.0, 0.5)(random_) : 0.0;
    screen_.open(
        "fallback " + placement, fullScreenSeconds_, [] {},
        [this, placement, outcome, onResult, twice, later](bool completed) {
            // An early close overrides the outcome chosen: a show due to end as Finished, or even
            // Failed, reports Skipped.
            const ShowResult result = completed ? outcome : ShowResult::Skipped;
            auto report = [this, placement, result, onResult] {
                record("result " + placement + " " + showResultName(result));
                if (onResult) onResult(result);
            };
            report();
            if (twice) queue_.post(later, report);
        });
}

}  // namespace lv
