#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/RewardedVideoFlow.h"
#include "engine/core/Component.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"

namespace lv {

class AudioSource;
class BannerView;
class InterstitialAd;
class Material;
class RewardBasedVideoAd;

// The one place through which every screen shows and hides banners, shows interstitials between
// screens and (in the tractor-only garage) runs a rewarded video. Other components reach it
// through `AdsManager::instance` (null-check it: a scene opened on its own may have none) and
// never create ads themselves. The first one of a run is kept across scene loads; its object
// also carries the background music source and the level skies.
//
// Every operation below that another component calls is written to the journal channel
// "adcalls" (the calls it makes of itself are not).
class AdsManager : public Component {
    LV_COMPONENT(AdsManager)
public:
    AdsManager();
    AdsManager(const AdsManager& other);
    ~AdsManager() override;

    // The current ad manager (the latest created). When it goes with its scene, the kept one
    // (if any) becomes current again, so screens never reach a destroyed manager.
    static AdsManager* instance;
    // Whether an ad manager has been kept alive across scene loads in this run.
    static bool created;

    // Banner slots, empty until created.
    std::shared_ptr<BannerView> bannerView;           // top
    std::shared_ptr<BannerView> bannerViewtwo;        // bottom
    std::shared_ptr<BannerView> bannerViewBottomTwo;  // bottom left
    std::shared_ptr<BannerView> bannerViewrectangle;  // medium rectangle, bottom left or right
    std::shared_ptr<BannerView> bannerViewTopLeft;    // top left
    std::shared_ptr<BannerView> bannerViewAdaptive;   // full width x 70, top
    // Interstitial slots, empty until requested.
    std::shared_ptr<InterstitialAd> interstitial;       // menu
    std::shared_ptr<InterstitialAd> interstitialtwoo;   // splash
    std::shared_ptr<InterstitialAd> interstitialthree;  // pause
    std::shared_ptr<InterstitialAd> interstitialFour;   // level end
    // The SDK's shared rewarded-video object, taken when the manager starts.
    RewardBasedVideoAd* rewardBasedVideo = nullptr;

    // Carried for other screens: the decline-button picture of the level's offer panels (a sprite
    // asset name, as Image::sprite takes it) and the skies a level picks from (at least three;
    // RenderSettings::skybox takes one).
    std::string NoButton;
    std::vector<std::shared_ptr<Material>> SkyboxesRandom;
    // The background music, an AudioSource on this object; screens set its volume from the
    // music setting (0.75 on, 0 off). Null only if the scene left it out.
    AudioSource* MusicSource = nullptr;
    // The no-video notice as last shown.
    std::string TempString;

    // The request of every banner, interstitial and the shared rewarded video.
    static AdRequest CreateAdRequest();

    // Called by other screens.
    void HidingAllBanner();
    void DelaysAdInitilizeMainMenu();
    void OnShowBannerTop();
    void Onbannerhidetop();
    void OnShowBannerbottomLeft();
    void OnbannerhidebottomLeft();
    void Onbannerhidebottom();
    void OnShowBannerRectanagleLeft();
    void Onbannerrectanglehideleftright();
    void OnShowBannerTopLeft();
    void HideBannerTopLeft();
    void RequestAdaptiveBannerTop();
    void ShowAdaptiveBanner();
    void HideAdaptiveBanner();
    void RequestInterstitial();
    void RequestInterstitialthree();
    void RequestInterstitialFour();
    void Onloadinggame();
    void OnHomeButton();
    void OnShowInterstitialtwo();
    void Onlevelcomplete();
    void OnlevelFail();
    void Onlevelpause();
    void Onlevelquit();
    void ShowRewardedWithFallback();
    void DelayAllAds();

    // Bound to controls in a scene; no screen calls them.
    void OnShowInterstitial();
    void OnShowInterstitialthree();
    void OnShowInterstitialFour();
    void Onloadingsplash();
    void CheckInterstial();
    void OnShowBannerRectanagleRight();
    void OnShowBannerbottom();

    // Slot creation.
    void InitilizeBannerTOP();
    void InitilizeOnShowBannerbottom();
    void InitilizeOnShowBannerbottomLeft();
    void InitilizeBannerOnShowBannerRectanagleLeft();
    void OnShowBannerTopLeftRequest();
    void RequestInterstitialtwo();

    // The rewarded video on the shared object.
    void RequestRewardBasedVideo();
    void ShowPrimaryRewardedVideo();
    void ShowFallbackRewardedVideo();
    void HandleShowResult(ShowResult result);
    void HandleRewardBasedVideoRewarded();

    // Scheduled when the manager starts.
    void DelaysAdInitilize();
    void DelayOfInterstialSplash();

    // What a banner slot is doing, for the driver and tests: "empty", "loading", "hidden",
    // "shown", "failed" (with its position, e.g. "shown bottom-right").
    static std::string slotState(const std::shared_ptr<BannerView>& slot);
    static std::string slotState(const std::shared_ptr<InterstitialAd>& slot);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    class Call;
    bool recordCall(const char* op);

    void createBanner(std::shared_ptr<BannerView>& slot, const char* unitKey, AdSize size,
                      AdPosition position, bool logHandlers);
    void requestInterstitial(std::shared_ptr<InterstitialAd>& slot, const char* unitKey,
                             bool logHandlers);
    static void show(const std::shared_ptr<BannerView>& slot);
    static void hide(const std::shared_ptr<BannerView>& slot);
    static bool loaded(const std::shared_ptr<InterstitialAd>& slot);
    static void show(const std::shared_ptr<InterstitialAd>& slot);
    void showFallbackPlacement(const char* placement);
    void showIfLoadedElseRequest(std::shared_ptr<InterstitialAd>& slot,
                                 void (AdsManager::*request)());
    void levelEndOrPause(std::shared_ptr<InterstitialAd>& slot, void (AdsManager::*request)(),
                         const char* placement);
    void keepScreenAwake();
    void rewardInLevel(bool fromFallback);
    std::string setting(const char* key) const;

    RewardedVideoFlow flow_;
    int callDepth_ = 0;
    bool kept_ = false;
    static AdsManager* keptManager_;
};

}  // namespace lv
