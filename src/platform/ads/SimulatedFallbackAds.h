#pragma once

#include <random>
#include <string>

#include "platform/ads/AdSettings.h"
#include "platform/ads/FallbackAdsSdk.h"

namespace lv {

class AdEventQueue;
class AdScreen;
class Journal;
class Settings;

// The fallback ads service of the desktop and of headless runs. Readiness and the way a video
// ends come from the settings at each call; calls go to the journal channel "sdk".
class SimulatedFallbackAds : public FallbackAdsSdk {
public:
    static constexpr char kDefaultPlacement[] = "default";

    SimulatedFallbackAds(const Settings& settings, Journal& journal, AdEventQueue& queue,
                         AdScreen& screen, double fullScreenSeconds);

    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady() override;
    bool IsReady(const std::string& placement) override;
    void Show(const std::string& placement) override;
    void Show(const std::string& placement, ResultCallback onResult) override;

private:
    void record(const std::string& call);

    AdSettings settings_;
    Journal& journal_;
    AdEventQueue& queue_;
    AdScreen& screen_;
    double fullScreenSeconds_;
    bool initialized_ = false;
    std::mt19937 random_;  // chaos mode only
};

}  // namespace lv
