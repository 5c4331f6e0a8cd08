#pragma once

#include <random>
#include <string>

#include "platform/ads/AdTypes.h"

namespace lv {

class Settings;

// The simulators' behaviour, read from the settings at every request so that a change made
// during a run (the driver's `setting KEY VALUE`) applies to the next load or show.
//   ads.primary.fill      always | never | a probability 0..1
//   ads.primary.latency   seconds from a load to its result
//   ads.primary.outcome   earned | closed (closed: the player leaves before the reward)
//   ads.fallback.ready    true | false, for every placement; ads.fallback.ready.<placement>
//                         (and .default for the default placement) override it
//   ads.fallback.outcome  finished | skipped | failed
//   ads.chaos             true: the settings above give way to chance, and events come in any
//                         order (see SimulatedPrimaryAds and SimulatedFallbackAds), as a flaky
//                         network and a hurried player would bring them; ads.chaos.seed picks
//                         the run
class AdSettings {
public:
    explicit AdSettings(const Settings& settings) : settings_(settings) {}

    bool primaryFills(std::mt19937& random) const;
    double primaryLatency() const;
    bool primaryEarns() const;
    bool fallbackReady(const std::string& placement) const;
    ShowResult fallbackOutcome() const;
    bool chaos() const;
    unsigned chaosSeed() const;

private:
    const Settings& settings_;
};

}  // namespace lv
