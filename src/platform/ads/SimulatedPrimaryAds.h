#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdBackend.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/PrimaryAdsSdk.h"

namespace lv {

class AdEventQueue;
class AdScreen;
class Journal;
class Settings;

// The primary ads SDK of the desktop and of headless runs. Loads fill (or not) after the
// configured latency; shown ads take the full screen for `fullScreenSeconds` and then report an
// earned reward or an early close. Every call goes to the journal channel "sdk" in order, with
// the ad's label and never its unit.
class SimulatedPrimaryAds : public PrimaryAdsSdk, public AdBackend {
public:
    SimulatedPrimaryAds(const Settings& settings, Journal& journal, AdEventQueue& queue,
                        AdScreen& screen, double fullScreenSeconds);

    void Initialize(const std::string& appId) override;
    bool initialized() const override { return initialized_; }
    void SetAppPauseOnBackground(bool pause) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;
    std::shared_ptr<AdLoader> CreateAdLoader(const std::string& unitId) override;
    RewardBasedVideoAd& RewardBasedVideo() override;

    // The banners on screen now, for the client to draw.
    void displayedBanners(std::vector<const BannerView*>& out) const;

    void load(AdObject& ad, const AdRequest& request) override;
    void show(AdObject& ad) override;
    void visibilityChanged(AdObject&) override {}
    void destroyed(AdObject&) override {}
    void record(const AdObject& ad, std::string_view call) override;

private:
    void recordSdk(std::string_view call);
    std::string_view compose(std::string_view who, std::string_view call);
    void deliverLoad(const std::shared_ptr<AdObject>& ad, int generation, bool filled);
    void closeShown(const std::shared_ptr<AdObject>& ad);
    // Chaos mode (ads.chaos): how a shown ad ends, and a late failed load, left to chance.
    void endInChaos(const std::shared_ptr<AdObject>& ad, bool completed);
    void failLoadLater(const std::shared_ptr<AdObject>& ad);
    double chaosDelay(double most);
    static std::shared_ptr<NativeAd> testNativeAd();

    AdSettings settings_;
    Journal& journal_;
    AdEventQueue& queue_;
    AdScreen& screen_;
    double fullScreenSeconds_;
    bool initialized_ = false;
    int serial_ = 0;
    std::mt19937 random_{20240601u};
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::shared_ptr<RewardBasedVideoAd> shared_;
    // Room for any journal line, so that composing one never grows it.
    static constexpr std::size_t kLineReserve = 160;
    std::string line_;
};

}  // namespace lv
