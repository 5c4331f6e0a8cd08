/*
 * Turns the settings that steer the simulated ads into typed answers. A word that is not
 * recognised gives the favourable result and a logged warning: the ad fills, the reward is earned,
 * the video finishes.
 */
#include "platform/ads/AdSettings.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/settings/Settings.h"

namespace lv {

bool AdSettings::primaryFills(std::mt19937& random) const {
    const std::string fill = settings_.getString("ads.primary.fill", "always");
    if (fill == "always") return true;
    if (fill == "never") return false;
    char* end = nullptr;
    const double p = std::strtod(fill.c_str(), &end);
    // strtod leaves `end` at the start for "abc" and at the x for "0.5x", so both are refused. The
    // negated range test also catches NaN, which fails both comparisons.
    if (end == fill.c_str() || *end != '\0' || !(p >= 0.0 && p <= 1.0)) {
        Log::warn("ads.primary.fill should be always, never or 0..1; ads fill");
        return true;
    }
    // The draw lies in [0, 1), so 0 never fills, 1 does every time and 0.25 fills about one load
    // in four. The words always and never return earlier and leave the generator unadvanced.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < p;
}

double AdSettings::primaryLatency() const {
    const float seconds = settings_.getFloat("ads.primary.latency", 0.0f);
    return seconds > 0.0f ? seconds : 0.0;
}

bool AdSettings::primaryEarns() const {
    const std::string outcome = settings_.getString("ads.primary.outcome", "earned");
    if (outcome == "closed") return false;
    if (outcome != "earned") Log::warn("ads.primary.outcome should be earned or closed");
    return true;
}

bool AdSettings::fallbackReady(const std::string& placement) const {
    const std::string own = "ads.fallback.ready." + placement;
    // The presence of the placement's own key decides, not its value: a false there wins over a
    // general true.
    if (settings_.has(own)) return settings_.getBool(own, true);
    return settings_.getBool("ads.fallback.ready", true);
}

bool AdSettings::chaos() const {
    return settings_.getBool("ads.chaos", false);
}

unsigned AdSettings::chaosSeed() const {
    return static_cast<unsigned>(settings_.getInt("ads.chaos.seed", 20240601));
}

ShowResult AdSettings::fallbackOutcome() const {
    const std::string outcome = settings_.getString("ads.fallback.outcome", "finished");
    if (outcome == "skipped") return ShowResult::Skipped;
    if (outcome == "failed") return ShowResult::Failed;
    if (outcome != "finished")
        Log::warn("ads.fallback.outcome should be finished, skipped or failed");
    return ShowResult::Finished;
}

}  // namespace lv
