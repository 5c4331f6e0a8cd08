#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdLoader.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/ads/RewardedAd.h"

namespace lv {

// The primary mobile ads SDK, as a phone SDK presents it: it is started once, then makes ad
// objects that load and show themselves.
class PrimaryAdsSdk {
public:
    virtual ~PrimaryAdsSdk() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual bool initialized() const = 0;
    // Pause the game while a full-screen ad is up (only some platforms honour it).
    virtual void SetAppPauseOnBackground(bool pause) = 0;

    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
    virtual std::shared_ptr<AdLoader> CreateAdLoader(const std::string& unitId) = 0;
    // The one shared rewarded-video object of the run.
    virtual RewardBasedVideoAd& RewardBasedVideo() = 0;
};

}  // namespace lv
