#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"
#include "platform/localization/TextSet.h"

namespace lv {

class Component;
class RewardedAd;
class RewardBasedVideoAd;
struct Platform;

// The rewarded video with fallback, shared by every screen that offers a video for a reward:
// show the primary SDK's rewarded ad if one is loaded, else the fallback service's "rewardedVideo"
// placement if it is ready, else tell the player in a notice that there is no video. The reward
// is granted only by the primary ad's earned-reward event or a Finished fallback result; opening,
// closing early or failing grants nothing.
//
// How a screen uses it: it inherits `RewardedVideoScreen`, which holds the flow (`flow_`, built
// from the screen's Config) and forwards ShowRewardedWithFallback, CreateAndLoadRewardedAd,
// ShowPrimaryRewardedVideo and ShowFallbackRewardedVideo to it; the screen registers those and
// binds its hooks:
//
//   //          std::string TempString;   bool toast_show = false;
//   void CoinDoubling::awake() {
//       flow_.bind(*this, TempString, {.earned = [this] { toast_show = true; ... },
//                                      .fallbackFinished = [this] { ... }});
//       flow_.prepare();                             // first ad with the creation unit
//       invoke("CreateAndLoadRewardedAd", 3.0f);     // the component's own follow-up, if any
//   }
//   void CoinDoubling::update() { if (toast_show) { toast_show = false; ...notice... } }
//
// The owner must register the operation "CreateAndLoadRewardedAd" (or, for the shared video,
// "RequestRewardBasedVideo"): the reload one second after a no-video notice is scheduled on the
// owner by that name, so it is dropped with the owner's scene like any scheduled operation.
//
// SDK events arrive at a frame boundary, never inside these calls. The hooks run on the main
// thread from those events; a hook that leads to a notice should only set the owner's notice
// flag and let the owner's per-frame update show it. Events for an owner that has been destroyed
// are dropped.
class RewardedVideoFlow {
public:
    // Which primary ad the flow shows: a rewarded ad object of its own, created anew at every
    // load, or the SDK's single shared rewarded-video object (the ad manager's).
    enum class PrimaryKind { OwnRewardedAd, SharedRewardBasedVideo };
    // What follows a no-video notice.
    enum class NoticeReload { None, AfterOneSecond, AtOnce };

    struct Config {
        PrimaryKind primary = PrimaryKind::OwnRewardedAd;
        // Settings keys of the units (kRewardedUnitA / kRewardedUnitB).
        std::string createUnitKey = kRewardedUnitB;
        std::string reloadUnitKey = kRewardedUnitB;
        // Ask whether the fallback's default placement is ready before showing "rewardedVideo".
        bool checkDefaultPlacement = true;
        NoticeReload noticeReload = NoticeReload::AfterOneSecond;
        TextSet noVideoText = standardNoVideoText();
        // ShowPrimaryRewardedVideo falls through to the fallback when nothing is loaded.
        bool primaryFallsThrough = false;
        // The request of every reload; plain (no keywords or options) unless the owner says.
        AdRequest reloadRequest{};
    };

    struct Hooks {
        std::function<void()> earned;            // the primary ad's earned-reward event
        std::function<void()> fallbackFinished;  // the fallback video watched to the end
    };

    static constexpr char kRewardedUnitA[] = "ads.primary.rewarded.a";
    static constexpr char kRewardedUnitB[] = "ads.primary.rewarded.b";
    static constexpr char kFallbackPlacement[] = "rewardedVideo";

    // "Sorry! No Video Avalible" and its translations: coin doubling, main menu, fuel and failure.
    static TextSet standardNoVideoText();
    // The combined garage's own wording.
    static TextSet garageNoVideoText();
    // The ad manager's: the English text in every language.
    static TextSet adManagerNoVideoText();

    explicit RewardedVideoFlow(Config config);
    // A copied component starts its own flow: the settings are copied, the ads and hooks not.
    RewardedVideoFlow(const RewardedVideoFlow& other);
    RewardedVideoFlow& operator=(const RewardedVideoFlow&) = delete;
    ~RewardedVideoFlow();

    // Ties the flow to its owner: where the no-video text goes and what the reward does.
    // Call it in the owner's awake (or start), before anything else.
    void bind(Component& owner, std::string& messageField, Hooks hooks);

    // When the owner is created: its first rewarded ad with the creation unit, all six handlers,
    // a plain request. For the shared video: attaches the seven handlers and loads nothing (the
    // ad manager schedules its first request itself).
    void prepare();

    // The flow: primary if loaded (then reload at once), else fallback if ready, else notice.
    void ShowRewardedWithFallback();
    // A new rewarded ad for the reload unit (loaded, earned-reward and closed handlers), or the
    // shared video loaded again.
    void CreateAndLoadRewardedAd();
    void ShowPrimaryRewardedVideo();
    void ShowFallbackRewardedVideo();
    void HandleShowResult(ShowResult result);
    void HandleUserEarnedReward();

    // The current primary ad (own kind), nullptr before the first load.
    RewardedAd* rewardedAd() const { return rewardedAd_.get(); }
    bool primaryLoaded() const;
    const Config& config() const { return config_; }

private:
    struct Guard {
        RewardedVideoFlow* flow;
    };
    enum class Handlers { All, Reload };

    Platform* platform() const;
    void createAndLoad(const std::string& unitKey, Handlers handlers, const AdRequest& request);
    void attachShared();
    void showNoVideoNotice();

    Config config_;
    Component* owner_ = nullptr;
    std::string* message_ = nullptr;
    Hooks hooks_;
    std::shared_ptr<RewardedAd> rewardedAd_;
    RewardBasedVideoAd* shared_ = nullptr;
    bool sharedAttached_ = false;
    // Handlers hold a weak reference to this, so events that outlive the owner are dropped.
    std::shared_ptr<Guard> guard_;
};

}  // namespace lv
