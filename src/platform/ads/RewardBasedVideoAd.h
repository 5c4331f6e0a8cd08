#pragma once

#include "platform/ads/AdObject.h"

namespace lv {

// The SDK's single shared rewarded-video object: one per run, loaded again and again with a unit
// given at each load.
class RewardBasedVideoAd : public AdObject {
public:
    RewardBasedVideoAd(AdBackend& backend, int serial)
        : AdObject(backend, Kind::RewardBasedVideo, std::string(), serial) {
        // Room for a unit id, so that the loads of a run never grow it.
        unit_.reserve(64);
    }

    AdEvent<> OnAdStarted;
    AdEvent<const Reward&> OnAdRewarded;

    void LoadAd(const AdRequest& request, const std::string& unitId) {
        unit_ = unitId;
        AdObject::LoadAd(request);
    }
    void Show() { requestShow(); }
    const std::string& currentUnit() const { return unit_; }

    void raiseStarted() override { OnAdStarted.raise(); }
    void raiseRewarded(const Reward& reward) override { OnAdRewarded.raise(reward); }

private:
    std::string unit_;
};

}  // namespace lv
