/*
 * Runs the main menu: its start-up, the free-coins video, the music setting and the twelve-hour
 * lock on the prize wheel. awake binds the video flow, schedules later steps by method name and
 * brings labels and switches in line with the progress store. After that, update turns the wheel
 * button, refreshes the lock when the second changes and shows a pending reward notice. Coins are
 * written to the store first and the label is then redrawn from it. The wheel keeps its last spin
 * in memory, so TimeCheck must be called after the stored moment changes.
 */
#include "menus/MainMenuController.h"

#include <cstdio>

#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "ads/AnalyticsEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/IntegrationDailyRewards.h"
#include "menus/MenuServices.h"
#include "menus/WheelMoment.h"
#include "platform/Platform.h"
#include "platform/dailyrewards/DailyRewardsInterface.h"
#include "platform/settings/Settings.h"
#include "platform/store/CoinSum.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/store/StoredText.h"

namespace lv {

namespace {

constexpr int kVideoCoins = 250;
constexpr float kMusicOnVolume = 0.75f;
constexpr auto kWheelLock = std::chrono::hours(12);

// Creation and reload both use unit B here, the default placement is checked, and a reload raises
// no notice.
RewardedVideoFlow::Config menuVideo() {
    RewardedVideoFlow::Config c;
    c.createUnitKey = RewardedVideoFlow::kRewardedUnitB;
    c.reloadUnitKey = RewardedVideoFlow::kRewardedUnitB;
    c.checkDefaultPlacement = true;
    c.noticeReload = RewardedVideoFlow::NoticeReload::None;
    c.noVideoText = RewardedVideoFlow::standardNoVideoText();
    return c;
}

// The store listing without its scheme: what the share sends when the scene gives no text.
std::string withoutScheme(const std::string& address) {
    const auto at = address.find("://");
    return at == std::string::npos ? address : address.substr(at + 3);
}

}  // namespace

LV_REFLECT(MainMenuController)

void MainMenuController::reflect(TypeBuilder<MainMenuController>& t) {
    using M = MainMenuController;
    // The ops below include the methods that awake passes to invoke as strings, such as
    // "RewardDleay". The compiler does not compare the two spellings, so a rename has to change
    // both.
    t.field(LV_MEMBER(M, coins))
        .field(LV_MEMBER(M, coinvar))
        .field(LV_MEMBER(M, MainCanvas))
        .field(LV_MEMBER(M, MenuPanel))
        .field(LV_MEMBER(M, Setings))
        .field(LV_MEMBER(M, QuitPanel))
        .field(LV_MEMBER(M, LanguagePanel))
        .field(LV_MEMBER(M, ShopPanel))
        .field(LV_MEMBER(M, PrivacyPanel))
        .field(LV_MEMBER(M, RateUSPanel))
        .field(LV_MEMBER(M, MorePanel))
        .field(LV_MEMBER(M, NativeAdsRAteCanvas))
        .field(LV_MEMBER(M, Environmnet))
        .field(LV_MEMBER(M, DailyReward))
        .field(LV_MEMBER(M, SpinWheel))
        .field(LV_MEMBER(M, DailyreardIntegrate))
        .field(LV_MEMBER(M, dailyRewardInt))
        .field(LV_MEMBER(M, SpinButtonRoarttion))
        .field(LV_MEMBER(M, SpinButtonInside))
        .field(LV_MEMBER(M, SpinWheelBtn1))
        .field(LV_MEMBER(M, SpinWheelBtnImg))
        .field(LV_MEMBER(M, SpeedOfSpinWheelButton))
        .field(LV_MEMBER(M, TimerLabel))
        .field(LV_MEMBER(M, CoinsBundle))
        .field(LV_MEMBER(M, TiltButton))
        .field(LV_MEMBER(M, TouchButton))
        .field(LV_MEMBER(M, SteerButton))
        .field(LV_MEMBER(M, TiltYellowSprite))
        .field(LV_MEMBER(M, TiltORignal))
        .field(LV_MEMBER(M, TouchYellowSprite))
        .field(LV_MEMBER(M, TouchORignal))
        .field(LV_MEMBER(M, SteerYellowSprite))
        .field(LV_MEMBER(M, SteerORignal))
        .field(LV_MEMBER(M, SoundToggle))
        .field(LV_MEMBER(M, MusicToggle))
        .field(LV_MEMBER(M, SoundImage))
        .field(LV_MEMBER(M, MusicImage))
        .field(LV_MEMBER(M, soundOnSprite))
        .field(LV_MEMBER(M, soundOffSprite))
        .field(LV_MEMBER(M, musicOnSprite))
        .field(LV_MEMBER(M, musicOffSprite))
        .field(LV_MEMBER(M, AudioSrce))
        .field(LV_MEMBER(M, SoundSource))
        // A clip crosses the driver by its name.
        .property(
            "ClickSound",
            [](const M& m) { return m.ClickSound ? m.ClickSound->name : std::string(); },
            [](M& m, const Value& v) {
                // A value that cannot be read as text is refused and the old clip stays. An empty
                // name removes the clip.
                std::string name;
                if (!valueToString(v, name)) return false;
                m.ClickSound = name.empty() ? nullptr : AudioClip::make(name, 0.2f);
                return true;
            })
        .field(LV_MEMBER(M, subject))
        .field(LV_MEMBER(M, body))
        .field(LV_MEMBER(M, TempString))
        .field(LV_MEMBER(M, toast_show))
        // The ad object itself cannot cross the driver; its state can.
        .property(
            "rewardedAd",
            [](const M& m) {
                // The flow's state as a word: "none", "loading" or "loaded". Writing it is
                // refused, since only the flow changes it.
                return std::string(!m.flow_.rewardedAd()     ? "none"
                                   : m.flow_.primaryLoaded() ? "loaded"
                                                             : "loading");
            },
            [](M&, const Value&) { return false; })
        .op(LV_MEMBER(M, StartGame))
        .op(LV_MEMBER(M, Quit))
        .op(LV_MEMBER(M, QuitYes))
        .op(LV_MEMBER(M, QuitNo))
        .op(LV_MEMBER(M, SettingPanel))
        .op(LV_MEMBER(M, LanguagePanelOpen))
        .op(LV_MEMBER(M, LanguagePanelClose))
        .op(LV_MEMBER(M, DailyRewardCanvasOpen))
        .op(LV_MEMBER(M, DailyRewardCanvasClose))
        .op(LV_MEMBER(M, SpinWheelOpen))
        .op(LV_MEMBER(M, SpinWheelClose))
        .op(LV_MEMBER(M, ShopOpen))
        .op(LV_MEMBER(M, ShopOpenClose))
        .op(LV_MEMBER(M, PrivacyOpen))
        .op(LV_MEMBER(M, PrivacyOpenClose))
        .op(LV_MEMBER(M, OPenPanel))
        .op(LV_MEMBER(M, ClosePanel))
        .op(LV_MEMBER(M, Rate_us))
        .op(LV_MEMBER(M, MoreGames))
        .op(LV_MEMBER(M, PrivacyPolicy))
        .op(LV_MEMBER(M, shareText))
        .op(LV_MEMBER(M, ChangeControls))
        .op(LV_MEMBER(M, ChecCurrentControl))
        .op(LV_MEMBER(M, SoundSpriteChecfFun))
        .op(LV_MEMBER(M, MusicSpriteChecfFun))
        .op(LV_MEMBER(M, SoundSpriteChecK))
        .op(LV_MEMBER(M, SoundChangeButtonClick))
        .op(LV_MEMBER(M, WatchRewardedVideo))
        .op(LV_MEMBER(M, ShowCoinsText))
        .op(LV_MEMBER(M, TimeCheck))
        .op(LV_MEMBER(M, MusicChangeButtonClick))
        .op(LV_MEMBER(M, PlayerPrefDElletAll))
        .op(LV_MEMBER(M, FinishResultOfRewardMainMenu))
        .op(LV_MEMBER(M, RewardDleay))
        .op(LV_MEMBER(M, onshownativeads))
        .op(LV_MEMBER(M, DelayQuit))
        .op(LV_MEMBER(M, DailyRewardCanvasDelay))
        .op(LV_MEMBER(M, CoinsBundleInteractable))
        .op(LV_MEMBER(M, ShowRewardedWithFallback))
        .op(LV_MEMBER(M, CreateAndLoadRewardedAd))
        .op(LV_MEMBER(M, ShowPrimaryRewardedVideo))
        .op(LV_MEMBER(M, ShowFallbackRewardedVideo))
        .op(LV_MEMBER(M, HandleUserEarnedReward));
}

MainMenuController::MainMenuController() : RewardedVideoScreen(menuVideo()), subject("Loamvale") {}

void MainMenuController::awake() {
    ProgressStore& store = Platform::storeOf(*this);
    // A text set in the scene wins. Otherwise the "share.text" setting is used, with the store
    // page's address as its default, and without settings the body stays empty.
    if (body.empty()) {
        const Settings* settings = Platform::of(*this).settings;
        body = settings ? settings->getString(
                              "share.text", withoutScheme(settings->getString("links.store_page")))
                        : std::string();
    }
    // The two endings confirm differently. The primary ad goes through HandleUserEarnedReward,
    // which leaves the notice to the next update, while the fallback video pays and shows the
    // notice at once through DailyreardIntegrate. Both pay the same 250 coins.
    flow_.bind(
        *this, TempString,
        {.earned = [this] { HandleUserEarnedReward(); },
         .fallbackFinished =
             [this] {
                 addVideoCoins();
                 if (DailyreardIntegrate) {
                     DailyreardIntegrate->IntegratingOutside();
                 } else {
                     Log::warn("main menu has no daily-reward integration for the reward notice");
                 }
             }});

    invoke("RewardDleay", 0.2f);
    flow_.prepare();
    invoke("onshownativeads", 3.0f);
    TimeCheck();
    AdsCalls::call("menu", &AdsManager::HidingAllBanner);
    AdsCalls::call("menu", &AdsManager::RequestInterstitialthree);
    AdsCalls::call("menu", &AdsManager::RequestInterstitial);
    AdsCalls::call("menu", &AdsManager::DelaysAdInitilizeMainMenu);
    // The value 2 is a one-time request to open the shop as the menu starts. Writing 1 straight
    // away uses it up, so the next visit does not open the shop again.
    if (store.getInt(ProgressKeys::toshop) == 2) {
        invoke("ShopOpen", 0.1f);
        store.setInt(ProgressKeys::toshop, 1);
    }
    AdsCalls::call("menu", &AdsManager::OnShowBannerTop);
    setCoinsBundleInteractable(true);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTop);
    AdsCalls::call("menu", &AdsManager::Onbannerrectanglehideleftright);
    store.setInt(ProgressKeys::Respawn, 4);
    SoundSpriteChecK();
    ChecCurrentControl();
    // Time runs at normal speed in the menu whatever scale was set before it opened.
    engine().time().timeScale = 1.0f;
    coinvar = store.getInt(ProgressKeys::coins);
    if (coins) coins->text = std::to_string(coinvar);
    // Replaces whatever the scene put into this field with the source on the menu's own object, or
    // null if there is none.
    SoundSource = gameObject().getComponent<AudioSource>();
    AdsCalls::call("menu", &AdsManager::OnbannerhidebottomLeft);
    AdsCalls::call("menu", &AdsManager::DelayAllAds);

    // On a first run the missing setting is stored as on, so the read below finds a real choice
    // and not the default of an absent key.
    if (!store.hasKey(ProgressKeys::MusicOnOff)) {
        store.setInt(ProgressKeys::MusicOnOff, ProgressCodes::MusicOnOff::on);
        applyMusic(true);
    }
    const int music = store.getInt(ProgressKeys::MusicOnOff);
    // A stored value that is neither on nor off changes nothing, and the toggle, volume and
    // picture stay as the scene set them.
    if (music == ProgressCodes::MusicOnOff::on) applyMusic(true);
    if (music == ProgressCodes::MusicOnOff::off) applyMusic(false);
}

void MainMenuController::applyMusic(bool on) {
    // Sets the switch without its change event, since this shows a stored choice and is not the
    // player flipping it.
    if (MusicToggle) MusicToggle->setIsOnWithoutNotify(on);
    // Off means volume 0, not a stopped source. Without a source only the volume step is skipped,
    // and the toggle and picture still change.
    if (AudioSource* music = musicSource()) music->setVolume(on ? kMusicOnVolume : 0.0f);
    if (MusicImage) MusicImage->sprite = on ? musicOnSprite : musicOffSprite;
}

// The music belongs to the ad manager, not to the menu. Null means that there is no manager or
// that it has no source, so callers must check.
AudioSource* MainMenuController::musicSource() const {
    AdsManager* ads = AdsCalls::current("menu");
    if (!ads || !ads->MusicSource) {
        Log::debug("main menu: no music source on the ad manager");
        return nullptr;
    }
    return ads->MusicSource;
}

void MainMenuController::update() {
    // The angle is added once per update and not scaled by elapsed time, so the speed is a step
    // per frame.
    if (SpinButtonRoarttion)
        SpinButtonRoarttion->transform().rotate(Vec3{0.0f, 0.0f, SpeedOfSpinWheelButton});

    // The lock and its countdown move in whole seconds. The stored moment is read when the menu
    // opens and whenever TimeCheck is asked for (the wheel asks as it spins, the only writer);
    // the frames in between only count down, so they allocate nothing.
    const long long second =
        std::chrono::duration_cast<std::chrono::seconds>(menuNow(*this).time_since_epoch()).count();
    // Compared for inequality and not for greater, so a clock that is set back also refreshes the
    // lock.
    if (second != lastCheckedSecond_) showWheelLock();

    // Raised by HandleUserEarnedReward. It is lowered even when no integration is found, so a
    // missing one is logged once per reward and not in every frame.
    if (toast_show) {
        if (IntegrationDailyRewards* integration =
                engine().findObjectOfType<IntegrationDailyRewards>(true)) {
            integration->IntegratingOutside();
        } else {
            Log::warn("main menu: no daily-reward integration to show the reward notice");
        }
        toast_show = false;
    }
}

// Both wheel objects are switched together; an unset object or one without a Button is skipped.
void MainMenuController::setWheelButtonsInteractable(bool on) {
    for (GameObject* o : {SpinButtonRoarttion, SpinButtonInside}) {
        if (!o) continue;
        if (Button* b = o->getComponent<Button>()) b->interactable = on;
    }
}

void MainMenuController::setCoinsBundleInteractable(bool on) {
    // Only the first two entries are switched, and a shorter list is accepted.
    for (std::size_t i = 0; i < CoinsBundle.size() && i < 2; ++i) {
        if (!CoinsBundle[i]) continue;
        if (Button* b = CoinsBundle[i]->getComponent<Button>()) b->interactable = on;
    }
}

// The order matters: the lock is worked out from spin_ and spunAt_, which the first call refreshes
// from the store.
void MainMenuController::TimeCheck() {
    readSpinMoment();
    showWheelLock();
}

// Sorts the stored moment into three states: None when the key is absent, Unreadable when the text
// does not parse, At when it does. spunAt_ is set only for At and must not be relied on in the
// other two.
void MainMenuController::readSpinMoment() {
    ProgressStore& store = Platform::storeOf(*this);
    // A fresh read may bring a different moment, so the warning about a far-future spin is allowed
    // once more.
    farFutureLogged_ = false;
    if (!store.hasKey(ProgressKeys::HELLO)) {
        spin_ = SpinMoment::None;
        return;
    }
    const std::string stored = store.getString(ProgressKeys::HELLO);
    const auto spun = WheelMoment::parse(stored);
    if (!spun) {
        // A moment we cannot read must not keep the wheel shut for good.
        if (badHelloLogged_ != stored) {
            Log::warn("main menu: the last spin's moment " + StoredText::forLog(stored) +
                      " is not in the form " + WheelMoment::kFormatDescription +
                      "; the wheel is unlocked");
            badHelloLogged_ = stored;
        }
        spin_ = SpinMoment::Unreadable;
        return;
    }
    spin_ = SpinMoment::At;
    spunAt_ = *spun;
}

// Decides between open and locked from the moment held in memory, without touching the store. An
// absent or unreadable moment opens the wheel, as does one at least 12 hours old or more than 12
// hours ahead; anything between keeps it shut with a countdown.
void MainMenuController::showWheelLock() {
    const auto now = menuNow(*this);
    // Recorded here and not in update, so a direct TimeCheck also counts as this second's refresh.
    lastCheckedSecond_ =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    if (spin_ == SpinMoment::None) {
        setWheelButtonsInteractable(true);  // the label is left as it is
        return;
    }
    const auto elapsed = now - spunAt_;
    // With the lock at 12 hours, a spin 13 hours ahead opens the wheel, while one 5 hours ahead
    // falls through to the locked branch. Unreadable is tested first, so the elapsed time has no
    // say in that state.
    if (spin_ == SpinMoment::Unreadable || elapsed < -kWheelLock) {
        // More than a whole lock period ahead, no spin under this clock wrote it (the clock was
        // wrong then, or is now). Keeping the wheel shut until that date could last for years;
        // winding the clock forward already opens it, so opening it here gives nothing away.
        if (spin_ == SpinMoment::At && !farFutureLogged_) {
            Log::warn(
                "main menu: the last spin lies more than 12 hours ahead; the wheel is unlocked");
            farFutureLogged_ = true;
        }
        if (TimerLabel) TimerLabel->text.clear();
        setWheelButtonsInteractable(true);
        return;
    }
    // At exactly 12 hours the test fails and the wheel opens.
    if (elapsed < kWheelLock) {
        if (SpinWheelBtn1) SpinWheelBtn1->sprite = SpinWheelBtnImg;
        setWheelButtonsInteractable(false);
        // A moment in the future (the clock was set back) keeps the lock; the countdown then
        // shows the full wait rather than numbers past the dial.
        const long long seconds =
            elapsed.count() < 0 ? 0
                                : std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
        // For a spin 3 h 20 min 15 s ago, seconds is 12015, which gives 3 hours, 200 % 60 = 20
        // minutes and 15 seconds. Each part is then taken from 11, 59 and 59, so the label reads
        // "08 : 39 : 44". It starts at "11 : 59 : 59" and ends at "00 : 00 : 00"; as seconds stays
        // between 0 and 43199 here, no part goes negative.
        const long long hours = seconds / 3600;
        const long long minutes = seconds / 60 % 60;
        if (TimerLabel) {
            char text[64];
            std::snprintf(text, sizeof text, "%02lld : %02lld : %02lld", 11 - hours, 59 - minutes,
                          59 - seconds % 60);
            TimerLabel->text.assign(text);
        }
    } else {
        if (TimerLabel) TimerLabel->text.clear();
        setWheelButtonsInteractable(true);
    }
}

void MainMenuController::ShowCoinsText() {
    // Reads the store and not coinvar, which awake fills when the menu starts and the payouts here
    // do not update.
    if (coins) coins->text = std::to_string(Platform::storeOf(*this).getInt(ProgressKeys::coins));
}

// Pays and redraws but shows no notice; each caller arranges its own.
void MainMenuController::addVideoCoins() {
    ProgressStore& store = Platform::storeOf(*this);
    store.setInt(ProgressKeys::coins, CoinSum::add(store.getInt(ProgressKeys::coins), kVideoCoins));
    ShowCoinsText();
}

void MainMenuController::HandleUserEarnedReward() {
    // Only marks the notice as due, and the next update shows it.
    toast_show = true;
    addVideoCoins();
}

void MainMenuController::HandleShowResult(ShowResult result) {
    flow_.HandleShowResult(result);
}

void MainMenuController::WatchRewardedVideo() {
    ShowRewardedWithFallback();
    // Logged after each request, whether or not a video is then shown or a reward earned.
    AnalyticsEvents::log(*this, AnalyticsEvents::FreeCash);
}

// Pays at once, without going through the video flow. The bundle buttons are then disabled for two
// seconds, so a quick second press cannot set off another payout.
void MainMenuController::FinishResultOfRewardMainMenu() {
    if (DailyreardIntegrate) DailyreardIntegrate->IntegratingOutside();
    addVideoCoins();
    setCoinsBundleInteractable(false);
    invoke("CoinsBundleInteractable", 2.0f);
}

void MainMenuController::CoinsBundleInteractable() {
    setCoinsBundleInteractable(true);
}

// What this starts is the loading of the rewarded ad, which awake schedules for three seconds
// after the menu opens.
void MainMenuController::onshownativeads() {
    CreateAndLoadRewardedAd();
}

void MainMenuController::RewardDleay() {
    if (!dailyRewardInt) {
        Log::warn("main menu has no daily-rewards window to ask");
        return;
    }
    // The window is told to check its button only when no daily reward is ready; with one ready it
    // is left alone.
    if (!dailyRewardInt->isReady()) dailyRewardInt->CheckItButtonGrey();
}

}  // namespace lv
