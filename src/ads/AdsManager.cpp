/*
 * Holds the banners, interstitials and shared rewarded video of the game and decides what is shown
 * or requested at each game event. awake() makes the newest manager the current one and keeps the
 * first root one across scenes; start() sets up the primary SDK and schedules the first requests.
 * An ad lives in a slot that a request replaces and loads, while show and hide accept empty slots.
 * The banner and interstitial operations open with a Call guard, so that only the outermost one is
 * journalled. Finished rewarded videos return through flow_ to rewardInLevel().
 */
#include "ads/AdsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "platform/Platform.h"
#include "platform/ads/AdsPlatform.h"
#include "platform/ads/FallbackAdsSdk.h"
#include "platform/ads/PrimaryAdsSdk.h"
#include "platform/journal/Journal.h"
#include "platform/settings/Settings.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

// Follows the manager that awoke last. When that one goes, it falls back to keptManager_, so
// screens still reach the manager that outlives scene changes.
AdsManager* AdsManager::instance = nullptr;
// True once a manager has been kept across scenes, which stops later ones from being kept as well.
// The kept manager clears it in onDestroy().
bool AdsManager::created = false;
AdsManager* AdsManager::keptManager_ = nullptr;

namespace {

// Settings keys of the units; the values are account identifiers and never reach the log.
constexpr char kAppId[] = "ads.primary.app_id";
constexpr char kBannerTop[] = "ads.primary.banner.top";
constexpr char kBannerBottom[] = "ads.primary.banner.bottom";
constexpr char kBannerBottomLeft[] = "ads.primary.banner.bottom_left";
constexpr char kBannerTopLeft[] = "ads.primary.banner.top_left";
constexpr char kBannerAdaptive[] = "ads.primary.banner.adaptive";
// Both rectangles are loaded into the one slot bannerViewrectangle, so only the one requested last
// exists.
constexpr char kRectangleLeft[] = "ads.primary.rectangle.left";
constexpr char kRectangleRight[] = "ads.primary.rectangle.right";
// The slots are named by number, not by use: menu fills interstitial, splash interstitialtwoo,
// pause interstitialthree and level_end interstitialFour.
constexpr char kInterstitialMenu[] = "ads.primary.interstitial.menu";
constexpr char kInterstitialPause[] = "ads.primary.interstitial.pause";
constexpr char kInterstitialLevelEnd[] = "ads.primary.interstitial.level_end";
constexpr char kInterstitialSplash[] = "ads.primary.interstitial.splash";
constexpr char kFallbackGameId[] = "ads.fallback.game_id";
constexpr int kAdaptiveHeight = 70;

// Settings for flow_, read once when a manager is constructed. Creating and reloading use the same
// unit key, and the request for reloads is built here rather than at each reload.
RewardedVideoFlow::Config sharedVideoConfig() {
    RewardedVideoFlow::Config c;
    c.primary = RewardedVideoFlow::PrimaryKind::SharedRewardBasedVideo;
    c.createUnitKey = RewardedVideoFlow::kRewardedUnitA;
    c.reloadUnitKey = RewardedVideoFlow::kRewardedUnitA;
    c.checkDefaultPlacement = true;
    c.noticeReload = RewardedVideoFlow::NoticeReload::AtOnce;
    c.noVideoText = RewardedVideoFlow::adManagerNoVideoText();
    c.primaryFallsThrough = true;
    c.reloadRequest = AdsManager::CreateAdRequest();
    return c;
}

}  // namespace

// Records an operation another component called; the calls the manager makes of itself while
// carrying one out are nested and not recorded.
class AdsManager::Call {
public:
    Call(AdsManager& manager, const char* op) : manager_(manager) {
        // A null name marks the manager's own scheduled work: nothing to record, and what it
        // calls is not recorded either.
        if (manager_.callDepth_++ == 0 && op) manager_.recordCall(op);
    }
    // Runs on early returns too. A depth left above 0 would silence every later record of this
    // manager.
    ~Call() { --manager_.callDepth_; }
    // A copy would lower the depth a second time without having raised it.
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

private:
    AdsManager& manager_;
};

LV_REFLECT(AdsManager)
void AdsManager::reflect(TypeBuilder<AdsManager>& t) {
    // Registers one banner slot as a read-only property: the getter gives its slotState() text and
    // the setter refuses by returning false. The member pointer is captured by value because the
    // getter outlives this function.
    auto banner = [&t](const char* name, std::shared_ptr<BannerView> AdsManager::*slot) {
        t.property(
            name, [slot](const AdsManager& m) { return slotState(m.*slot); },
            [](AdsManager&, const Value&) { return false; });
    };
    banner("bannerView", &AdsManager::bannerView);
    banner("bannerViewtwo", &AdsManager::bannerViewtwo);
    banner("bannerViewBottomTwo", &AdsManager::bannerViewBottomTwo);
    banner("bannerViewrectangle", &AdsManager::bannerViewrectangle);
    banner("bannerViewTopLeft", &AdsManager::bannerViewTopLeft);
    banner("bannerViewAdaptive", &AdsManager::bannerViewAdaptive);
    // The same read-only pattern for interstitials; slotState() is overloaded on the slot's type.
    auto inter = [&t](const char* name, std::shared_ptr<InterstitialAd> AdsManager::*slot) {
        t.property(
            name, [slot](const AdsManager& m) { return slotState(m.*slot); },
            [](AdsManager&, const Value&) { return false; });
    };
    inter("interstitial", &AdsManager::interstitial);
    inter("interstitialtwoo", &AdsManager::interstitialtwoo);
    inter("interstitialthree", &AdsManager::interstitialthree);
    inter("interstitialFour", &AdsManager::interstitialFour);
    t.property(
        "rewardBasedVideo",
        [](const AdsManager& m) {
            // The pointer is taken from the SDK in start(), and only when there is an ads service.
            if (!m.rewardBasedVideo) return std::string("empty");
            switch (m.rewardBasedVideo->state()) {
                case AdObject::State::Loaded:
                    return std::string("loaded");
                case AdObject::State::Loading:
                    return std::string("loading");
                case AdObject::State::Showing:
                    return std::string("showing");
                case AdObject::State::FailedToLoad:
                    return std::string("failed");
                default:
                    // Covers the remaining states, so a video that was already shown reads "idle"
                    // here, whereas an interstitial slot would read "shown".
                    return std::string("idle");
            }
        },
        [](AdsManager&, const Value&) { return false; });
    // Tells whether this very manager is the current one, not merely whether there is one.
    t.property(
        "instance", [](const AdsManager& m) { return instance == &m; },
        [](AdsManager&, const Value&) { return false; });
    // Unlike its neighbours this one can be written, and the value decides whether the next
    // manager to awake may be kept.
    t.property(
        "created", [](const AdsManager&) { return created; },
        [](AdsManager&, const Value& v) { return valueToBool(v, created); });
    t.field(LV_MEMBER(AdsManager, TempString))
        .field(LV_MEMBER(AdsManager, NoButton))
        .field(LV_MEMBER(AdsManager, MusicSource));
    // Exposes only the number of entries.
    t.property(
        "SkyboxesRandom",
        [](const AdsManager& m) { return static_cast<int>(m.SkyboxesRandom.size()); },
        [](AdsManager&, const Value&) { return false; });
    // The names that start() passes to invoke() as strings are in this list, so renaming one of
    // those methods means changing the string too.
    t.op(LV_MEMBER(AdsManager, HidingAllBanner))
        .op(LV_MEMBER(AdsManager, DelaysAdInitilizeMainMenu))
        .op(LV_MEMBER(AdsManager, OnShowBannerTop))
        .op(LV_MEMBER(AdsManager, Onbannerhidetop))
        .op(LV_MEMBER(AdsManager, OnShowBannerbottomLeft))
        .op(LV_MEMBER(AdsManager, OnbannerhidebottomLeft))
        .op(LV_MEMBER(AdsManager, Onbannerhidebottom))
        .op(LV_MEMBER(AdsManager, OnShowBannerRectanagleLeft))
        .op(LV_MEMBER(AdsManager, Onbannerrectanglehideleftright))
        .op(LV_MEMBER(AdsManager, OnShowBannerTopLeft))
        .op(LV_MEMBER(AdsManager, HideBannerTopLeft))
        .op(LV_MEMBER(AdsManager, RequestAdaptiveBannerTop))
        .op(LV_MEMBER(AdsManager, ShowAdaptiveBanner))
        .op(LV_MEMBER(AdsManager, HideAdaptiveBanner))
        .op(LV_MEMBER(AdsManager, RequestInterstitial))
        .op(LV_MEMBER(AdsManager, RequestInterstitialthree))
        .op(LV_MEMBER(AdsManager, RequestInterstitialFour))
        .op(LV_MEMBER(AdsManager, Onloadinggame))
        .op(LV_MEMBER(AdsManager, OnHomeButton))
        .op(LV_MEMBER(AdsManager, OnShowInterstitialtwo))
        .op(LV_MEMBER(AdsManager, Onlevelcomplete))
        .op(LV_MEMBER(AdsManager, OnlevelFail))
        .op(LV_MEMBER(AdsManager, Onlevelpause))
        .op(LV_MEMBER(AdsManager, Onlevelquit))
        .op(LV_MEMBER(AdsManager, ShowRewardedWithFallback))
        .op(LV_MEMBER(AdsManager, DelayAllAds))
        .op(LV_MEMBER(AdsManager, OnShowInterstitial))
        .op(LV_MEMBER(AdsManager, OnShowInterstitialthree))
        .op(LV_MEMBER(AdsManager, OnShowInterstitialFour))
        .op(LV_MEMBER(AdsManager, Onloadingsplash))
        .op(LV_MEMBER(AdsManager, CheckInterstial))
        .op(LV_MEMBER(AdsManager, OnShowBannerRectanagleRight))
        .op(LV_MEMBER(AdsManager, OnShowBannerbottom))
        .op(LV_MEMBER(AdsManager, InitilizeBannerTOP))
        .op(LV_MEMBER(AdsManager, InitilizeOnShowBannerbottom))
        .op(LV_MEMBER(AdsManager, InitilizeOnShowBannerbottomLeft))
        .op(LV_MEMBER(AdsManager, InitilizeBannerOnShowBannerRectanagleLeft))
        .op(LV_MEMBER(AdsManager, OnShowBannerTopLeftRequest))
        .op(LV_MEMBER(AdsManager, RequestInterstitialtwo))
        .op(LV_MEMBER(AdsManager, RequestRewardBasedVideo))
        .op(LV_MEMBER(AdsManager, ShowPrimaryRewardedVideo))
        .op(LV_MEMBER(AdsManager, ShowFallbackRewardedVideo))
        .op(LV_MEMBER(AdsManager, HandleRewardBasedVideoRewarded))
        .op(LV_MEMBER(AdsManager, DelaysAdInitilize))
        .op(LV_MEMBER(AdsManager, DelayOfInterstialSplash));
}

AdsManager::AdsManager() : flow_(sharedVideoConfig()) {}

// Copies the configured fields and flow_ but not the ad slots, kept_ or the call depth. A clone
// therefore neither shares the banners of its source nor passes for the kept manager; its own
// awake() binds the copied flow_ to it.
AdsManager::AdsManager(const AdsManager& other)
    : Component(other),
      NoButton(other.NoButton),
      SkyboxesRandom(other.SkyboxesRandom),
      MusicSource(other.MusicSource),
      flow_(other.flow_) {}

AdsManager::~AdsManager() {
    // Clears the kept pointer before instance falls back to it; the other way round, a kept
    // manager would leave instance pointing at itself after its destruction.
    if (keptManager_ == this) keptManager_ = nullptr;
    if (instance == this) instance = keptManager_;
}

AdRequest AdsManager::CreateAdRequest() {
    AdRequest r;
    r.testDevices = {"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"};
    r.keywords = {"game"};
    r.gender = AdRequest::Gender::Male;
    r.birthday = AdRequest::Date{1985, 1, 1};
    r.tagForChildDirectedTreatment = false;
    r.extras["color_bg"] = "9B30FF";
    return r;
}

// Returns false when there is no journal to write to. The Call guard ignores the result, so
// operations run the same without one.
bool AdsManager::recordCall(const char* op) {
    Platform* p = Platform::find(engine());
    if (!p || !p->journal) return false;
    p->journal->record("adcalls", op);
    return true;
}

// Without a platform or its settings the answer is an empty string, so callers need no check of
// their own.
std::string AdsManager::setting(const char* key) const {
    Platform* p = Platform::find(engine());
    return p && p->settings ? p->settings->getString(key) : std::string();
}

void AdsManager::awake() {
    // Done even when a kept manager exists: a scene that brings its own manager uses that one for
    // as long as it lives.
    instance = this;
    // The two endings differ in what they grant: a primary reward arrives as rewardInLevel(false),
    // a finished fallback video as rewardInLevel(true). Both callbacks capture this manager, so a
    // copied flow_ has to be bound again here.
    flow_.bind(*this, TempString,
               {.earned = [this] { HandleRewardBasedVideoRewarded(); },
                .fallbackFinished = [this] { rewardInLevel(true); }});
    Platform* p = Platform::find(engine());
    if (p && p->ads) {
        FallbackAdsSdk& fallback = p->ads->fallback();
        // The SDK belongs to the platform and is shared between managers, so a later manager
        // usually finds it initialized by an earlier one.
        if (!fallback.IsInitialized()) fallback.Initialize(setting(kFallbackGameId), false);
    } else {
        Log::warn("no ads service: the ad manager shows nothing");
    }
    if (!created) {
        // Only a root object is kept. A nested manager works in its scene but leaves created
        // false, so a root manager that awakes later can still be the kept one.
        if (gameObject().transform().parent() != nullptr) {
            Log::warn("the ad manager is not a root object and cannot be kept across scenes");
        } else {
            engine().dontDestroyOnLoad(gameObject());
            created = true;
            kept_ = true;
            keptManager_ = this;
        }
    }
}

void AdsManager::start() {
    Platform* p = Platform::find(engine());
    if (p && p->ads) {
        PrimaryAdsSdk& sdk = p->ads->primary();
        sdk.SetAppPauseOnBackground(true);
        sdk.Initialize(setting(kAppId));
        // Points at the single video object owned by the SDK, which is why it is a plain pointer
        // and not a slot that gets destroyed and replaced.
        rewardBasedVideo = &sdk.RewardBasedVideo();
        // Comes after Initialize(), so the flow meets a primary SDK that has been given its app
        // id.
        flow_.prepare();
    }
    // By their delays the three run in another order than written: banners at 0.5, the splash
    // interstitial at 2 and the rewarded video at 9. They are scheduled without an ads service as
    // well; the banner and interstitial requests then return early.
    invoke("RequestRewardBasedVideo", 9.0f);
    invoke("DelaysAdInitilize", 0.5f);
    invoke("DelayOfInterstialSplash", 2.0f);
}

void AdsManager::onDestroy() {
    // The kept manager goes only when the run (or a test's engine) ends; the next run keeps its
    // own.
    if (kept_) {
        created = false;
        keptManager_ = nullptr;
    }
    // If a level's manager B took over from the kept manager A, destroying B makes A current
    // again. If A itself goes, keptManager_ is already null here, and so instance becomes null.
    if (instance == this) instance = keptManager_;
}

// ---- banners -------------------------------------------------------------------------------

void AdsManager::createBanner(std::shared_ptr<BannerView>& slot, const char* unitKey, AdSize size,
                              AdPosition position, bool logHandlers) {
    Platform* p = Platform::find(engine());
    // Without an ads service the slot keeps what it held, and show() and hide() cope with an empty
    // one.
    if (!p || !p->ads) return;
    // The old banner is told to go before the slot lets go of it; dropping the pointer alone would
    // not end it if something else still held a reference.
    if (slot) slot->Destroy();
    slot = p->ads->primary().CreateBanner(setting(unitKey), size, position);
    if (logHandlers) {
        // The handlers capture this text instead of the slot. Capturing the shared pointer would
        // make the banner own itself through its own handlers.
        const std::string label = slot->label();
        slot->OnAdLoaded.add([label] { Log::info(label + " loaded"); });
        slot->OnAdFailedToLoad.add(
            [label](const std::string& why) { Log::info(label + " failed to load: " + why); });
        slot->OnAdOpening.add([label] { Log::info(label + " opening"); });
        slot->OnAdClosed.add([label] { Log::info(label + " closed"); });
        slot->OnAdLeavingApplication.add([label] { Log::info(label + " left the application"); });
    }
    // Last, so that the handlers are attached before loading can report a result.
    slot->LoadAd(CreateAdRequest());
}

void AdsManager::show(const std::shared_ptr<BannerView>& slot) {
    // A slot is empty until its first request, and screens may ask before that.
    if (slot) slot->Show();
}

void AdsManager::hide(const std::shared_ptr<BannerView>& slot) {
    if (slot) slot->Hide();
}

void AdsManager::InitilizeBannerTOP() {
    Call c(*this, "InitilizeBannerTOP");
    createBanner(bannerView, kBannerTop, AdSize::banner(), AdPosition::Top, true);
}

void AdsManager::InitilizeOnShowBannerbottom() {
    Call c(*this, "InitilizeOnShowBannerbottom");
    createBanner(bannerViewtwo, kBannerBottom, AdSize::banner(), AdPosition::Bottom, true);
}

void AdsManager::InitilizeOnShowBannerbottomLeft() {
    Call c(*this, "InitilizeOnShowBannerbottomLeft");
    createBanner(bannerViewBottomTwo, kBannerBottomLeft, AdSize::banner(), AdPosition::BottomLeft,
                 true);
}

void AdsManager::InitilizeBannerOnShowBannerRectanagleLeft() {
    Call c(*this, "InitilizeBannerOnShowBannerRectanagleLeft");
    createBanner(bannerViewrectangle, kRectangleLeft, AdSize::mediumRectangle(),
                 AdPosition::BottomLeft, true);
}

// Requests and loads a new banner instead of showing an existing one. It replaces whatever the
// rectangle slot holds, so a left rectangle is destroyed by this call, and the other way round.
void AdsManager::OnShowBannerRectanagleRight() {
    Call c(*this, "OnShowBannerRectanagleRight");
    createBanner(bannerViewrectangle, kRectangleRight, AdSize::mediumRectangle(),
                 AdPosition::BottomRight, true);
}

void AdsManager::OnShowBannerTopLeftRequest() {
    Call c(*this, "OnShowBannerTopLeftRequest");
    createBanner(bannerViewTopLeft, kBannerTopLeft, AdSize::banner(), AdPosition::TopLeft, false);
}

// Not among the banners that DelaysAdInitilize() loads, so this has to be called before
// ShowAdaptiveBanner() has anything to show.
void AdsManager::RequestAdaptiveBannerTop() {
    Call c(*this, "RequestAdaptiveBannerTop");
    createBanner(bannerViewAdaptive, kBannerAdaptive, AdSize::fullWidth(kAdaptiveHeight),
                 AdPosition::Top, false);
}

void AdsManager::HidingAllBanner() {
    Call c(*this, "HidingAllBanner");
    // The loading screen's adaptive banner is left as it is.
    hide(bannerViewtwo);
    hide(bannerViewBottomTwo);
    hide(bannerView);
    // One call covers the left and the right rectangle, since they share the slot.
    hide(bannerViewrectangle);
    hide(bannerViewTopLeft);
}

void AdsManager::DelaysAdInitilize() {
    // start() schedules this method. The null guard raises the depth, so the five requests below
    // stay out of the journal.
    Call own(*this, nullptr);
    InitilizeBannerOnShowBannerRectanagleLeft();
    InitilizeOnShowBannerbottom();
    InitilizeOnShowBannerbottomLeft();
    InitilizeBannerTOP();
    OnShowBannerTopLeftRequest();
    // Loaded early, shown only when a screen asks.
    hide(bannerViewtwo);
    // Hiding follows the requests at once, without waiting for them to load. It has to come after
    // them, because each request puts a new banner into its slot.
    hide(bannerViewBottomTwo);
    hide(bannerView);
    hide(bannerViewrectangle);
    hide(bannerViewTopLeft);
    keepScreenAwake();
}

void AdsManager::DelaysAdInitilizeMainMenu() {
    Call c(*this, "DelaysAdInitilizeMainMenu");
    // Only the top and bottom left banners are requested again, which destroys the ones loaded
    // before. The bottom and rectangle banners are kept and merely hidden, and the top left and
    // adaptive ones are left as they are.
    InitilizeBannerTOP();
    InitilizeOnShowBannerbottomLeft();
    hide(bannerViewBottomTwo);
    hide(bannerViewtwo);
    hide(bannerViewBottomTwo);
    hide(bannerView);
    hide(bannerViewrectangle);
    keepScreenAwake();
}

// Writes to the journal directly and not through a Call guard, so the entry appears even when
// DelaysAdInitilize() has silenced the operations it calls. Without a journal it does nothing.
void AdsManager::keepScreenAwake() {
    Platform* p = Platform::find(engine());
    if (p && p->journal) p->journal->record("screen", "sleep never");
}

// From here to HideAdaptiveBanner() the operations only change the visibility of a banner
// requested earlier; none of them creates or loads one.
void AdsManager::OnShowBannerTop() {
    Call c(*this, "OnShowBannerTop");
    show(bannerView);
}
void AdsManager::Onbannerhidetop() {
    Call c(*this, "Onbannerhidetop");
    hide(bannerView);
}
void AdsManager::OnShowBannerbottomLeft() {
    Call c(*this, "OnShowBannerbottomLeft");
    show(bannerViewBottomTwo);
}
void AdsManager::OnbannerhidebottomLeft() {
    Call c(*this, "OnbannerhidebottomLeft");
    hide(bannerViewBottomTwo);
}
void AdsManager::OnShowBannerbottom() {
    Call c(*this, "OnShowBannerbottom");
    show(bannerViewtwo);
}
void AdsManager::Onbannerhidebottom() {
    Call c(*this, "Onbannerhidebottom");
    hide(bannerViewtwo);
}
// Shows the rectangle requested last, which is the right one if OnShowBannerRectanagleRight() ran
// after the left request.
void AdsManager::OnShowBannerRectanagleLeft() {
    Call c(*this, "OnShowBannerRectanagleLeft");
    show(bannerViewrectangle);
}
// Hides the rectangle on either side.
void AdsManager::Onbannerrectanglehideleftright() {
    Call c(*this, "Onbannerrectanglehideleftright");
    hide(bannerViewrectangle);
}
void AdsManager::OnShowBannerTopLeft() {
    Call c(*this, "OnShowBannerTopLeft");
    show(bannerViewTopLeft);
}
void AdsManager::HideBannerTopLeft() {
    Call c(*this, "HideBannerTopLeft");
    hide(bannerViewTopLeft);
}
void AdsManager::ShowAdaptiveBanner() {
    Call c(*this, "ShowAdaptiveBanner");
    show(bannerViewAdaptive);
}
void AdsManager::HideAdaptiveBanner() {
    Call c(*this, "HideAdaptiveBanner");
    hide(bannerViewAdaptive);
}

// ---- interstitials -------------------------------------------------------------------------

void AdsManager::requestInterstitial(std::shared_ptr<InterstitialAd>& slot, const char* unitKey,
                                     bool logHandlers) {
    Platform* p = Platform::find(engine());
    if (!p || !p->ads) return;
    // The slot holds one ad, so a new request gives up the previous one, whether it was loaded,
    // still loading or failed.
    if (slot) slot->Destroy();
    slot = p->ads->primary().CreateInterstitial(setting(unitKey));
    if (logHandlers) {
        const std::string label = slot->label();
        slot->OnAdLoaded.add([label] { Log::info(label + " loaded"); });
        slot->OnAdFailedToLoad.add(
            [label](const std::string& why) { Log::info(label + " failed to load: " + why); });
        slot->OnAdOpening.add([label] { Log::info(label + " opening"); });
        slot->OnAdClosed.add([label] { Log::info(label + " closed"); });
        slot->OnAdLeavingApplication.add([label] { Log::info(label + " left the application"); });
    }
    // Starts after the handlers are in place, as in createBanner().
    slot->LoadAd(CreateAdRequest());
}

bool AdsManager::loaded(const std::shared_ptr<InterstitialAd>& slot) {
    // An empty slot counts as not loaded, which sends the callers down their request or fallback
    // path.
    return slot && slot->IsLoaded();
}

void AdsManager::show(const std::shared_ptr<InterstitialAd>& slot) {
    if (slot) slot->Show();
}

// If the placement is not ready, nothing is shown and nothing is remembered for later.
void AdsManager::showFallbackPlacement(const char* placement) {
    Platform* p = Platform::find(engine());
    if (!p || !p->ads) return;
    FallbackAdsSdk& fallback = p->ads->fallback();
    // Shown without a result callback: these placements grant nothing.
    if (fallback.IsReady(placement)) fallback.Show(placement);
}

void AdsManager::RequestInterstitial() {
    Call c(*this, "RequestInterstitial");
    requestInterstitial(interstitial, kInterstitialMenu, true);
}
void AdsManager::RequestInterstitialtwo() {
    Call c(*this, "RequestInterstitialtwo");
    requestInterstitial(interstitialtwoo, kInterstitialSplash, true);
}
// Loads the ad used by both Onlevelpause() and Onlevelquit(); unlike the menu and splash requests
// it attaches no log handlers.
void AdsManager::RequestInterstitialthree() {
    Call c(*this, "RequestInterstitialthree");
    requestInterstitial(interstitialthree, kInterstitialPause, false);
}
void AdsManager::RequestInterstitialFour() {
    Call c(*this, "RequestInterstitialFour");
    requestInterstitial(interstitialFour, kInterstitialLevelEnd, false);
}

void AdsManager::DelayOfInterstialSplash() {
    // Also scheduled by start() and therefore silent in the journal, although the request it makes
    // records itself when a screen calls it directly.
    Call own(*this, nullptr);
    RequestInterstitialtwo();
}

void AdsManager::Onloadinggame() {
    Call c(*this, "Onloadinggame");
    // Shows first and requests afterwards: the request replaces the slot's content, so the other
    // order would give up a loaded ad before it was seen.
    if (loaded(interstitial)) show(interstitial);
    RequestInterstitial();
}

void AdsManager::OnHomeButton() {
    Call c(*this, "OnHomeButton");
    if (loaded(interstitial)) show(interstitial);
    RequestInterstitial();
}

// Does not refill the slot. Another menu ad needs RequestInterstitial(), or Onloadinggame() or
// OnHomeButton(), which call it.
void AdsManager::OnShowInterstitial() {
    Call c(*this, "OnShowInterstitial");
    if (loaded(interstitial)) show(interstitial);
}

void AdsManager::OnShowInterstitialtwo() {
    Call c(*this, "OnShowInterstitialtwo");
    if (loaded(interstitialtwoo)) show(interstitialtwoo);
}

// Differs from OnShowInterstitialtwo() by requesting the next splash ad, whether or not one was
// shown.
void AdsManager::Onloadingsplash() {
    Call c(*this, "Onloadingsplash");
    if (loaded(interstitialtwoo)) show(interstitialtwoo);
    RequestInterstitialtwo();
}

// Does one or the other per call: an ad that is shown is not followed by a request, so the next
// one is asked for by a later call that finds the slot not loaded. An ad still loading also counts
// as not loaded and is replaced by the new request.
void AdsManager::showIfLoadedElseRequest(std::shared_ptr<InterstitialAd>& slot,
                                         void (AdsManager::*request)()) {
    if (loaded(slot)) {
        show(slot);
    } else {
        (this->*request)();
    }
}

void AdsManager::OnShowInterstitialthree() {
    Call c(*this, "OnShowInterstitialthree");
    showIfLoadedElseRequest(interstitialthree, &AdsManager::RequestInterstitialthree);
}

void AdsManager::OnShowInterstitialFour() {
    Call c(*this, "OnShowInterstitialFour");
    showIfLoadedElseRequest(interstitialFour, &AdsManager::RequestInterstitialFour);
}

// Shared by level complete, pause and quit. A loaded primary ad is shown, otherwise the fallback
// placement gets its chance, and a new primary ad is requested in both cases. For instance, a
// pause with an empty slot requests interstitialthree and then tries "backup_video".
void AdsManager::levelEndOrPause(std::shared_ptr<InterstitialAd>& slot,
                                 void (AdsManager::*request)(), const char* placement) {
    if (loaded(slot)) {
        show(slot);
        (this->*request)();
        // Keeps the fallback from being shown on top of a primary ad.
        return;
    }
    (this->*request)();
    showFallbackPlacement(placement);
}

void AdsManager::Onlevelcomplete() {
    Call c(*this, "Onlevelcomplete");
    levelEndOrPause(interstitialFour, &AdsManager::RequestInterstitialFour, "video");
}

// Behaves as Onlevelcomplete() does, but the journal names this operation because the inner guard
// finds the depth already raised.
void AdsManager::CheckInterstial() {
    Call c(*this, "CheckInterstial");
    Onlevelcomplete();
}

// Uses the same slot and placement as Onlevelcomplete(), but tries the fallback before it requests
// the next primary ad.
void AdsManager::OnlevelFail() {
    Call c(*this, "OnlevelFail");
    if (loaded(interstitialFour)) {
        show(interstitialFour);
    } else {
        showFallbackPlacement("video");
    }
    RequestInterstitialFour();
}

void AdsManager::Onlevelpause() {
    Call c(*this, "Onlevelpause");
    levelEndOrPause(interstitialthree, &AdsManager::RequestInterstitialthree, "backup_video");
}

// Draws on the same slot as Onlevelpause(), so an ad requested during a pause can be the one shown
// on quitting.
void AdsManager::Onlevelquit() {
    Call c(*this, "Onlevelquit");
    levelEndOrPause(interstitialthree, &AdsManager::RequestInterstitialthree, "backup_video");
}

void AdsManager::DelayAllAds() {
    Call c(*this, "DelayAllAds");
}

// ---- rewarded video ------------------------------------------------------------------------

void AdsManager::ShowRewardedWithFallback() {
    Call c(*this, "ShowRewardedWithFallback");
    // The outcome does not come back from this call; it arrives later through the callbacks bound
    // in awake().
    flow_.ShowRewardedWithFallback();
}

void AdsManager::RequestRewardBasedVideo() {
    // With a null name even a direct call from another component leaves no journal entry.
    Call own(*this, nullptr);
    flow_.CreateAndLoadRewardedAd();
}

void AdsManager::ShowPrimaryRewardedVideo() {
    Call c(*this, "ShowPrimaryRewardedVideo");
    flow_.ShowPrimaryRewardedVideo();
}

void AdsManager::ShowFallbackRewardedVideo() {
    Call c(*this, "ShowFallbackRewardedVideo");
    flow_.ShowFallbackRewardedVideo();
}

// Passes the result on without a Call guard, so it is not journalled as an operation.
void AdsManager::HandleShowResult(ShowResult result) {
    flow_.HandleShowResult(result);
}

// The callback for an earned primary reward. It is registered as an operation too, so the reward
// can be triggered by name without a video.
void AdsManager::HandleRewardBasedVideoRewarded() {
    rewardInLevel(false);
}

void AdsManager::rewardInLevel(bool fromFallback) {
    // Every ad manager of the run listens to the one shared video; only the current one rewards,
    // so one earned event continues the level once.
    if (instance != this) return;
    const std::string sceneName = engine().activeSceneName();
    // A fallback video that ends in one of these two scenes is dropped silently. A primary reward
    // there goes on to the search below, which logs if it finds no level.
    if (fromFallback && (sceneName == "MainMenu" || sceneName == "CarSelection")) return;
    Scene* open = engine().activeScene();
    // The level is found and called by name, so this code does not depend on its class. No active
    // scene is treated like a scene without a level.
    Component* level = open ? open->findObjectOfType("GameLogic") : nullptr;
    if (!level) {
        Log::info("a rewarded video ended outside a level: nothing to continue");
        return;
    }
    level->call("BackToGame");
    // A fallback video only resumes the level; the stored WatchAgain mark below is set for primary
    // rewards alone.
    if (fromFallback) return;
    Platform::storeOf(*this).setInt(ProgressKeys::WatchAgain, 1);
}

// ---- state for the driver ------------------------------------------------------------------

std::string AdsManager::slotState(const std::shared_ptr<BannerView>& slot) {
    if (!slot) return "empty";
    std::string where = positionName(slot->position());
    switch (slot->state()) {
        case AdObject::State::Loaded:
            return (slot->visible() ? "shown " : "hidden ") + where;
        case AdObject::State::Loading:
            // Visibility is tracked apart from loading, so a banner that is not visible reads
            // "loading hidden" first and "hidden" once loaded, each followed by its position.
            return (slot->visible() ? "loading " : "loading hidden ") + where;
        case AdObject::State::FailedToLoad:
            return "failed " + where;
        case AdObject::State::Destroyed:
            return "destroyed";
        default:
            return "idle " + where;
    }
}

// Interstitials have no position, but they tell an ad on screen ("showing") from one that is over
// ("shown").
std::string AdsManager::slotState(const std::shared_ptr<InterstitialAd>& slot) {
    if (!slot) return "empty";
    switch (slot->state()) {
        case AdObject::State::Loaded:
            return "loaded";
        case AdObject::State::Loading:
            return "loading";
        case AdObject::State::Showing:
            return "showing";
        case AdObject::State::Shown:
            return "shown";
        case AdObject::State::FailedToLoad:
            return "failed";
        case AdObject::State::Destroyed:
            return "destroyed";
        default:
            return "idle";
    }
}

}  // namespace lv
