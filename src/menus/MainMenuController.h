/*
 * Holds the main menu's panels, settings and helpers for one screen. Button handlers switch panels
 * and ask the ads code to swap banners to suit. Settings handlers write the choice first and then
 * redraw the icons from what was stored or set. Some handlers finish later through steps scheduled
 * by name, such as Quit with DelayQuit half a second on. The prize wheel calls back into this
 * class: TimeCheck once a spin's moment is stored, ShowCoinsText once a prize is written.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ads/RewardedVideoScreen.h"
#include "engine/core/Component.h"

namespace lv {

// Only named here, since plain pointers and a shared_ptr member need no complete type; code that
// uses these types includes their headers.
struct AudioClip;
class AudioSource;
class Canvas;
class DailyRewardsInterface;
class Image;
class IntegrationDailyRewards;
class Text;
class Toggle;

// The main menu ("MainMenu"): coins, the audio and control settings, the menu's panels, free
// coins for a rewarded video, the prize wheel's twelve-hour lock with its countdown, sharing the
// store address, and the way into the level map.
class MainMenuController : public Component, public RewardedVideoScreen {
    LV_COMPONENT(MainMenuController)
public:
    MainMenuController();

    Text* coins = nullptr;
    int coinvar = 0;
    Canvas* MainCanvas = nullptr;
    GameObject* MenuPanel = nullptr;
    GameObject* Setings = nullptr;
    GameObject* QuitPanel = nullptr;
    GameObject* LanguagePanel = nullptr;
    GameObject* ShopPanel = nullptr;
    GameObject* PrivacyPanel = nullptr;
    GameObject* RateUSPanel = nullptr;
    GameObject* MorePanel = nullptr;
    // Shown and hidden together with RateUSPanel, while MainCanvas and Environmnet go the other
    // way.
    GameObject* NativeAdsRAteCanvas = nullptr;
    GameObject* Environmnet = nullptr;
    GameObject* DailyReward = nullptr;  // its first child carries the window's own canvas
    GameObject* SpinWheel = nullptr;
    IntegrationDailyRewards* DailyreardIntegrate = nullptr;
    DailyRewardsInterface* dailyRewardInt = nullptr;
    GameObject* SpinButtonRoarttion = nullptr;
    GameObject* SpinButtonInside = nullptr;
    Image* SpinWheelBtn1 = nullptr;
    std::string SpinWheelBtnImg;
    float SpeedOfSpinWheelButton = 0.0f;  // degrees per frame
    Text* TimerLabel = nullptr;
    std::vector<GameObject*> CoinsBundle;
    Image* TiltButton = nullptr;
    Image* TouchButton = nullptr;
    Image* SteerButton = nullptr;
    // In each pair the Yellow sprite marks the control mode in use and the other one marks a mode
    // not in use.
    std::string TiltYellowSprite;
    std::string TiltORignal;
    std::string TouchYellowSprite;
    std::string TouchORignal;
    std::string SteerYellowSprite;
    std::string SteerORignal;
    Toggle* SoundToggle = nullptr;
    Toggle* MusicToggle = nullptr;
    Image* SoundImage = nullptr;
    Image* MusicImage = nullptr;
    // Doubles as state: the sound button compares the icon with this name to learn whether sound
    // is on, so the on and off names must differ.
    std::string soundOnSprite;
    std::string soundOffSprite;
    std::string musicOnSprite;
    std::string musicOffSprite;
    // Its volume follows the stored sound setting, 1 for on and 0 for off, while clicks play
    // through SoundSource.
    AudioSource* AudioSrce = nullptr;
    AudioSource* SoundSource = nullptr;
    std::shared_ptr<AudioClip> ClickSound;
    std::string subject;
    std::string body;
    std::string TempString;
    bool toast_show = false;

    void StartGame();
    void Quit();
    void QuitYes();
    void QuitNo();
    void SettingPanel();
    void LanguagePanelOpen();
    void LanguagePanelClose();
    void DailyRewardCanvasOpen();
    void DailyRewardCanvasClose();
    void SpinWheelOpen();
    void SpinWheelClose();
    void ShopOpen();
    void ShopOpenClose();
    void PrivacyOpen();
    void PrivacyOpenClose();
    void OPenPanel(std::string panelname);
    void ClosePanel(std::string panelname);
    void Rate_us();
    void MoreGames();
    void PrivacyPolicy();
    void shareText();
    void ChangeControls(std::string ControlName);
    void ChecCurrentControl();
    void SoundSpriteChecfFun();
    void MusicSpriteChecfFun();
    void SoundSpriteChecK();
    void SoundChangeButtonClick();
    void WatchRewardedVideo();
    void ShowCoinsText();
    void TimeCheck();
    void MusicChangeButtonClick();
    void PlayerPrefDElletAll();
    void FinishResultOfRewardMainMenu();

    // Scheduled steps.
    void RewardDleay();
    void onshownativeads();
    // Second half of Quit, run by name, so a rename must also reach the string given to invoke.
    void DelayQuit();
    void DailyRewardCanvasDelay();
    void CoinsBundleInteractable();

    // The rewarded video with fallback (rewarded unit B, no reload after a no-video notice).
    void HandleUserEarnedReward();
    void HandleShowResult(ShowResult result);

    void awake() override;
    void update() override;

private:
    void click();
    // The first argument is only a label for the log; the address itself is read from the settings
    // under settingKey.
    void open(const char* address, const char* settingKey);
    void addVideoCoins();
    void setWheelButtonsInteractable(bool on);
    void setCoinsBundleInteractable(bool on);
    void applyMusic(bool on);
    AudioSource* musicSource() const;

    void readSpinMoment();
    void showWheelLock();

    enum class SpinMoment { None, Unreadable, At };
    SpinMoment spin_ = SpinMoment::None;
    std::chrono::system_clock::time_point spunAt_{};
    long long lastCheckedSecond_ = -1;
    std::string badHelloLogged_;
    bool farFutureLogged_ = false;
};

}  // namespace lv
