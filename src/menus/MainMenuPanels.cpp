// The main menu's panels, links, share, controls and audio switches.
#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "ads/AnalyticsEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "menus/ApplicationQuit.h"
#include "menus/MainMenuController.h"
#include "menus/MenuServices.h"
#include "platform/Platform.h"
#include "platform/browser/Browser.h"
#include "platform/journal/Journal.h"
#include "platform/settings/Settings.h"
#include "platform/share/ShareService.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

namespace {

// A null panel is skipped, so a handler still reaches its ad and analytics calls when the scene
// lacks that panel.
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Switches only the canvas component and leaves its object active, unlike show, which switches the
// whole object.
void enable(Canvas* c, bool on) {
    if (c) c->setEnabled(on);
}

// The platform's own service wins and the engine's is the fallback. The result can still be null,
// so both callers test it.
VehicleService* vehiclesOf(const Component& c) {
    if (VehicleService* v = Platform::of(c).vehicles) return v;
    return VehicleService::of(c.engine());
}

}  // namespace

// Silent unless both the source and the clip are set; handlers call it without checking either.
void MainMenuController::click() {
    if (SoundSource && ClickSound) SoundSource->PlayOneShot(ClickSound);
}

// The load is only requested here, so the ad call and the analytics event below still run from
// this menu.
void MainMenuController::StartGame() {
    click();
    show(QuitPanel, false);
    engine().loadSceneAsync("LevelSelect");
    AdsCalls::call("menu", &AdsManager::OnHomeButton);
    AnalyticsEvents::log(*this, AnalyticsEvents::PlayBtn);
}

// Lies over the menu: MainCanvas stays enabled. LanguagePanelClose makes the matching banner calls
// on the way back.
void MainMenuController::LanguagePanelOpen() {
    show(LanguagePanel, true);
    AdsCalls::call("menu", &AdsManager::Onbannerrectanglehideleftright);
    AdsCalls::call("menu", &AdsManager::HideBannerTopLeft);
    AdsCalls::call("menu", &AdsManager::Onbannerhidetop);
}

void MainMenuController::LanguagePanelClose() {
    show(LanguagePanel, false);
    AdsCalls::call("menu", &AdsManager::Onbannerhidebottom);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTop);
    AdsCalls::call("menu", &AdsManager::HideBannerTopLeft);
}

// Opens in two stages. The main canvas goes off and the window's object comes on at once, but the
// window's own canvas is enabled only 0.2 s later by DailyRewardCanvasDelay.
void MainMenuController::DailyRewardCanvasOpen() {
    enable(MainCanvas, false);
    show(DailyReward, true);
    invoke("DailyRewardCanvasDelay", 0.2f);
    invoke("RewardDleay", 0.2f);
    AdsCalls::call("menu", &AdsManager::HideBannerTopLeft);
    AdsCalls::call("menu", &AdsManager::Onbannerhidetop);
    AnalyticsEvents::log(*this, AnalyticsEvents::DailyRewards);
}

// The child count is tested before child(0) is taken. A missing window or an empty one only logs a
// warning, and by then MainCanvas is already off.
void MainMenuController::DailyRewardCanvasDelay() {
    if (DailyReward && DailyReward->childCount() > 0) {
        enable(DailyReward->child(0)->getComponent<Canvas>(), true);
    } else {
        Log::warn("main menu: the daily-reward window has no canvas to show");
    }
}

// Undoes the opening by canvas alone. On the next opening the object is therefore already active,
// and it is the delayed canvas step that makes the window visible again.
void MainMenuController::DailyRewardCanvasClose() {
    enable(MainCanvas, true);
    // The window's object stays on, so its claim handler keeps listening.
    if (DailyReward && DailyReward->childCount() > 0)
        enable(DailyReward->child(0)->getComponent<Canvas>(), false);
    invoke("RewardDleay", 0.2f);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTop);
    AdsCalls::call("menu", &AdsManager::HideBannerTopLeft);
}

// TimeCheck runs before the window is shown, so the lock is brought up to date before the player
// sees the wheel.
void MainMenuController::SpinWheelOpen() {
    TimeCheck();
    enable(MainCanvas, false);
    show(SpinWheel, true);
    AdsCalls::call("menu", &AdsManager::HideBannerTopLeft);
    AdsCalls::call("menu", &AdsManager::Onbannerhidetop);
    AnalyticsEvents::log(*this, AnalyticsEvents::SpinWheel);
}

// Deactivates the whole window instead of just its canvas. A spin still turning is cut short by
// this, and SpinWheel hands out its prize when the window is next opened.
void MainMenuController::SpinWheelClose() {
    enable(MainCanvas, true);
    show(SpinWheel, false);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTop);
    AdsCalls::call("menu", &AdsManager::HideBannerTopLeft);
}

// MainCanvas stays enabled beneath the shop, so ShopOpenClose has only the panel and the banners
// to put back.
void MainMenuController::ShopOpen() {
    click();
    show(ShopPanel, true);
    AdsCalls::call("menu", &AdsManager::Onbannerrectanglehideleftright);
    AdsCalls::call("menu", &AdsManager::HideBannerTopLeft);
    AdsCalls::call("menu", &AdsManager::Onbannerhidetop);
    AnalyticsEvents::log(*this, AnalyticsEvents::ShopVisit);
}

void MainMenuController::ShopOpenClose() {
    click();
    show(ShopPanel, false);
    AdsCalls::call("menu", &AdsManager::Onbannerhidebottom);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTop);
    AdsCalls::call("menu", &AdsManager::HideBannerTopLeft);
}

void MainMenuController::PrivacyOpen() {
    click();
    show(PrivacyPanel, true);
    AdsCalls::call("menu", &AdsManager::OnShowBannerRectanagleLeft);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTopLeft);
    AdsCalls::call("menu", &AdsManager::Onbannerhidetop);
}

// Also the last step of QuitNo and PrivacyPolicy, so a change to its banner calls changes those
// paths too. Hiding a panel that is already hidden does no harm to them.
void MainMenuController::PrivacyOpenClose() {
    click();
    show(PrivacyPanel, false);
    AdsCalls::call("menu", &AdsManager::Onbannerrectanglehideleftright);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTop);
    AdsCalls::call("menu", &AdsManager::HideBannerTopLeft);
}

// Only the exact text "rate" opens the rating panel; any other name opens MorePanel. The rating
// panel replaces the menu, so the canvas and Environmnet go off, while MorePanel opens over it.
void MainMenuController::OPenPanel(std::string panelname) {
    if (panelname == "rate") {
        show(RateUSPanel, true);
        show(NativeAdsRAteCanvas, true);
        enable(MainCanvas, false);
        show(Environmnet, false);
        AdsCalls::call("menu", &AdsManager::Onbannerhidetop);
        return;
    }
    show(MorePanel, true);
    AdsCalls::call("menu", &AdsManager::OnShowBannerRectanagleLeft);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTopLeft);
    AdsCalls::call("menu", &AdsManager::Onbannerhidetop);
}

// The default is the other way round from OPenPanel: only the exact text "more" closes MorePanel,
// and any other name closes the rating panel and brings the menu back. Callers should pass exactly
// "rate" or "more" so that opening and closing match.
void MainMenuController::ClosePanel(std::string panelname) {
    if (panelname == "more") {
        show(MorePanel, false);
    } else {
        show(RateUSPanel, false);
        show(NativeAdsRAteCanvas, false);
        enable(MainCanvas, true);
        show(Environmnet, true);
    }
    AdsCalls::call("menu", &AdsManager::Onbannerrectanglehideleftright);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTop);
    AdsCalls::call("menu", &AdsManager::HideBannerTopLeft);
}

// QuitPanel, MenuPanel and Setings take turns on screen. SettingPanel, Quit, DelayQuit and QuitNo
// each set all three, so none of them depends on which was showing before.
void MainMenuController::SettingPanel() {
    click();
    show(QuitPanel, false);
    show(MenuPanel, false);
    show(Setings, true);
    AdsCalls::call("menu", &AdsManager::OnShowBannerRectanagleLeft);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTopLeft);
    AdsCalls::call("menu", &AdsManager::Onbannerhidetop);
    AnalyticsEvents::log(*this, AnalyticsEvents::Setting);
}

// The panels change at once, but the banner calls wait half a second in DelayQuit, after
// Onlevelquit has been asked for.
void MainMenuController::Quit() {
    click();
    AdsCalls::call("menu", &AdsManager::Onlevelquit);
    show(QuitPanel, true);
    show(MenuPanel, false);
    show(Setings, false);
    invoke("DelayQuit", 0.5f);
    AnalyticsEvents::log(*this, AnalyticsEvents::Exit);
}

// Sets the three panels again before the banner calls, so the quit panel is up alongside them
// whatever changed the panels in the half second between.
void MainMenuController::DelayQuit() {
    show(QuitPanel, true);
    show(MenuPanel, false);
    show(Setings, false);
    AdsCalls::call("menu", &AdsManager::OnShowBannerRectanagleLeft);
    AdsCalls::call("menu", &AdsManager::OnShowBannerTopLeft);
    AdsCalls::call("menu", &AdsManager::Onbannerhidetop);
}

// Goes back to MenuPanel, also when the quit question was asked from the settings. The banners are
// put back by PrivacyOpenClose, not here.
void MainMenuController::QuitNo() {
    click();
    show(QuitPanel, false);
    show(MenuPanel, true);
    show(Setings, false);
    PrivacyOpenClose();
}

// The journal entry is written before the quit callback runs, because nothing after that call can
// be counted on to run. Both the service and its callback may be absent, and then the menu simply
// stays open with a log line.
void MainMenuController::QuitYes() {
    click();
    Platform& p = Platform::of(*this);
    if (p.journal) p.journal->record("app", "quit");
    if (ApplicationQuit* quit = engine().services().get<ApplicationQuit>(); quit && quit->quit) {
        quit->quit();
    } else {
        Log::info("main menu: quit asked; this client cannot close itself");
    }
}

// A missing settings service and an empty setting end the same way, with a warning and nothing
// opened. It returns no result, so callers go on to close their panel in either case.
void MainMenuController::open(const char* what, const char* settingKey) {
    Platform& p = Platform::of(*this);
    const std::string address = p.settings ? p.settings->getString(settingKey) : std::string();
    if (address.empty() || !p.browser) {
        Log::warn(std::string("main menu: no ") + what + " address to open");
        return;
    }
    // The browser itself refuses anything but http and https.
    p.browser->open(address);
}

// The mark is stored before the page is opened, so it records that the button was pressed, not
// that a rating was given, and it is kept even when no address is set. ClosePanel then restores
// the main canvas and the banners.
void MainMenuController::Rate_us() {
    Platform::storeOf(*this).setInt(ProgressKeys::Rate_us, ProgressCodes::yes);
    click();
    open("store page", "links.store_page");
    ClosePanel("rate");
    AnalyticsEvents::log(*this, AnalyticsEvents::RateUs);
}

// ClosePanel runs whether or not a page was opened, so the player always lands back on the menu.
void MainMenuController::MoreGames() {
    click();
    open("developer page", "links.developer_page");
    ClosePanel("more");
}

void MainMenuController::PrivacyPolicy() {
    click();
    open("privacy policy", "links.privacy_policy");
    PrivacyOpenClose();
}

// Passes subject and body on exactly as the fields hold them; without a share service the press
// still clicks but only logs.
void MainMenuController::shareText() {
    click();
    ShareService* share = Platform::of(*this).share;
    if (!share) {
        Log::warn("main menu: no share service; nothing shared");
        return;
    }
    share->share(subject, body);
}

// The three names are matched exactly, case and spaces included. Any other name leaves the mode as
// it was. The icons are redrawn afterwards from the service rather than from the argument, so they
// show the mode really in force.
void MainMenuController::ChangeControls(std::string ControlName) {
    click();
    VehicleService* vehicles = vehiclesOf(*this);
    if (!vehicles) {
        Log::warn("main menu: no vehicle service for the control mode");
    } else if (ControlName == "tilt") {
        vehicles->setControlMode(ControlMode::Tilt);
    } else if (ControlName == "Button Touch") {
        vehicles->setControlMode(ControlMode::Buttons);
    } else if (ControlName == "Steering") {
        vehicles->setControlMode(ControlMode::SteeringWheel);
    }
    ChecCurrentControl();
}

// At most one button is highlighted, since each compares itself with the same mode. For
// ControlMode::Buttons, TouchButton gets TouchYellowSprite while tilt and steering get their
// ORignal sprites. Without a vehicle service the sprites stay as they are.
void MainMenuController::ChecCurrentControl() {
    VehicleService* vehicles = vehiclesOf(*this);
    if (!vehicles) return;
    const ControlMode mode = vehicles->controlMode();
    if (TiltButton) TiltButton->sprite = mode == ControlMode::Tilt ? TiltYellowSprite : TiltORignal;
    if (TouchButton)
        TouchButton->sprite = mode == ControlMode::Buttons ? TouchYellowSprite : TouchORignal;
    if (SteerButton)
        SteerButton->sprite = mode == ControlMode::SteeringWheel ? SteerYellowSprite : SteerORignal;
}

// Brings the volume and the icon in line with the stored setting, and is the last step of both
// sound handlers. A stored value that is neither on nor off changes neither of them.
void MainMenuController::SoundSpriteChecK() {
    ProgressStore& store = Platform::storeOf(*this);
    // The key is tested for presence, because reading a missing one would not tell a first run
    // from a real choice. A first run is written down as on.
    if (!store.hasKey(ProgressKeys::Sound))
        store.setInt(ProgressKeys::Sound, ProgressCodes::Sound::on);
    const int sound = store.getInt(ProgressKeys::Sound);
    if (sound == ProgressCodes::Sound::on) {
        if (AudioSrce) AudioSrce->setVolume(1.0f);
        if (SoundImage) SoundImage->sprite = soundOnSprite;
    } else if (sound == ProgressCodes::Sound::off) {
        if (AudioSrce) AudioSrce->setVolume(0.0f);
        if (SoundImage) SoundImage->sprite = soundOffSprite;
    }
}

// The toggle is the source here and the store follows it. The setting must be written before
// SoundSpriteChecK, which reads it back to set the volume.
void MainMenuController::SoundSpriteChecfFun() {
    if (!SoundToggle) {
        Log::warn("main menu has no sound toggle");
        return;
    }
    const bool on = SoundToggle->isOn();
    Platform::storeOf(*this).setInt(ProgressKeys::Sound,
                                    on ? ProgressCodes::Sound::on : ProgressCodes::Sound::off);
    if (SoundImage) SoundImage->sprite = on ? soundOnSprite : soundOffSprite;
    SoundSpriteChecK();
}

// Works out the current state from the icon, not from the store: with soundOnSprite showing, a
// press turns sound off, and with any other sprite it turns sound on. The icon must therefore have
// been set by SoundSpriteChecK beforehand.
void MainMenuController::SoundChangeButtonClick() {
    click();
    // The icon and the setting move together, as the settings toggle does it.
    const bool nowOn = !(SoundImage && SoundImage->sprite == soundOnSprite);
    // Written before the check below, which takes both volume and icon from the store; in the
    // other order the press would show no effect.
    Platform::storeOf(*this).setInt(ProgressKeys::Sound,
                                    nowOn ? ProgressCodes::Sound::on : ProgressCodes::Sound::off);
    SoundSpriteChecK();
}

// Music has its own key, apart from Sound, and the new state is handed straight to applyMusic
// instead of being read back.
void MainMenuController::MusicSpriteChecfFun() {
    if (!MusicToggle) {
        Log::warn("main menu has no music toggle");
        return;
    }
    const bool on = MusicToggle->isOn();
    Platform::storeOf(*this).setInt(ProgressKeys::MusicOnOff, on ? ProgressCodes::MusicOnOff::on
                                                                 : ProgressCodes::MusicOnOff::off);
    applyMusic(on);
}

void MainMenuController::MusicChangeButtonClick() {
    AnalyticsEvents::log(*this, AnalyticsEvents::MainMenuSceneLoaded);
}

// Empties the whole progress store, which holds the coins, the vehicle keys, the wheel's spin
// moment and the sound and music settings together. Nothing on screen is redrawn here; the next
// SoundSpriteChecK writes Sound back as on.
void MainMenuController::PlayerPrefDElletAll() {
    Platform::storeOf(*this).deleteAll();
}

}  // namespace lv
