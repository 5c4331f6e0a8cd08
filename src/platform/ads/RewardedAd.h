#pragma once

#include "platform/ads/AdObject.h"

namespace lv {

// A rewarded ad of the primary SDK: one object per load, shown once.
class RewardedAd : public AdObject {
public:
    RewardedAd(AdBackend& backend, std::string unitId, int serial)
        : AdObject(backend, Kind::Rewarded, std::move(unitId), serial) {}

    AdEvent<const std::string&> OnAdFailedToShow;
    AdEvent<const Reward&> OnUserEarnedReward;

    void Show() { requestShow(); }

    void raiseRewarded(const Reward& reward) override { OnUserEarnedReward.raise(reward); }
    void raiseFailedToShow(const std::string& why) override { OnAdFailedToShow.raise(why); }
};

}  // namespace lv
