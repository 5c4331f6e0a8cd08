/*
 * Sets up a level scene and runs its clock, objective messages, camera views and sky. awake
 * switches on the surroundings; start then resets the level's state, picks the message language
 * and the vehicle, and schedules the steps that need a short delay. The clock begins held and the
 * engine is switched off soon after start; ObjectivePanelClose releases both, and holdLevel stops
 * them again between steps of the work. update counts the timer down and fails the level when it
 * runs out.
 */
#include "level/GameLogic.h"

#include <cstddef>

#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "ads/AnalyticsEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelCameraViews.h"
#include "level/LevelClock.h"
#include "level/LevelRules.h"
#include "platform/Platform.h"
#include "platform/analytics/Analytics.h"
#include "platform/localization/ArabicShaper.h"
#include "platform/localization/JoinedText.h"
#include "platform/localization/LanguageNames.h"
#include "platform/localization/Localization.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

Platform* GameLogic::platform() const {
    return Platform::find(engine());
}

AdsManager* GameLogic::ads() const {
    return AdsCalls::current("GameLogic");
}

// The text in what serves only to name the missing object in the log.
void GameLogic::setActive(GameObject* object, bool active, const char* what) {
    if (!object) {
        Log::warn(std::string("GameLogic: ") + what + " is not set; skipped");
        return;
    }
    object->setActive(active);
}

void GameLogic::playOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (AudioSrce && clip) AudioSrce->PlayOneShot(clip);
}

void GameLogic::awake() {
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    // A level without a variant gets just the base surroundings switched on further down.
    if (const auto variant = LevelRules::environmentVariant(level)) {
        const auto index = static_cast<std::size_t>(*variant);
        if (index < farmingEnv.size() && farmingEnv[index]) {
            farmingEnv[index]->setActive(true);
        } else {
            Log::warn("GameLogic: the scene has no surroundings variant " + std::to_string(index));
        }
        if (level == 50) {
            // There is no level after the last one.
            if (nEXTbTN) nEXTbTN->interactable = false;
            setActive(SkipButton, false, "SkipButton");
        }
    }
    // The base is switched on for every level, with the variant on top of it; for variant 0 both
    // are the same object.
    if (!farmingEnv.empty() && farmingEnv[0]) {
        farmingEnv[0]->setActive(true);
    } else {
        Log::warn("GameLogic: the scene has no base surroundings");
    }
}

void GameLogic::applyMessagesOfLanguage() {
    Platform* p = platform();
    if (!p || !p->localization) return;
    // A language without a branch here keeps the messages the scene put in MsgToShow.
    const std::string& language = p->localization->currentLanguage();
    if (language == LanguageNames::Chinese) {
        MsgToShow = MsgToShowChinese;
    } else if (language == LanguageNames::French) {
        MsgToShow = MsgToShowFrench;
    } else if (language == LanguageNames::Portuguese) {
        MsgToShow = MsgToShowPortagese;
    } else if (language == LanguageNames::Russian) {
        MsgToShow = MsgToShowRussian;
    } else if (language == LanguageNames::Hindi) {
        MsgToShow = MsgToShowHindi;
    } else if (language == LanguageNames::Spanish) {
        MsgToShow = MsgToShowSpanish;
    } else if (language == LanguageNames::Arabic) {
        if (p->shaper) {
            // The shaped text replaces the original in place, so a second call would shape it
            // again; start calls this once.
            for (std::string& message : MsgToShowArabic) message = p->shaper->shape(message);
        }
        MsgToShow = MsgToShowArabic;
    } else if (language == LanguageNames::japanese) {
        MsgToShow = MsgToShowJapnese;
    }
}

void GameLogic::showMessage(std::size_t index) {
    if (!GameState) {
        Log::warn("GameLogic: no objective label");
        return;
    }
    if (index >= MsgToShow.size()) {
        Log::warn("GameLogic: the level has no objective message " + std::to_string(index));
        return;
    }
    GameState->text = MsgToShow[index];
}

void GameLogic::start() {
    ProgressStore& store = Platform::storeOf(*this);
    auto getInt = [&store](const std::string& key) { return store.getInt(key); };
    auto setInt = [&store](const std::string& key, int value) { store.setInt(key, value); };
    const int level = getInt(ProgressKeys::LevelReal);

    ReasonOfLevelFailed = 0;
    setFuelGaugeSpeed(0.0f);

    // These two languages arrive as one joined string each and must be split before
    // applyMessagesOfLanguage copies from the lists.
    MsgToShowJapnese = JoinedText::split(JapneseComma);
    MsgToShowArabic = JoinedText::split(ArrabicComma);
    applyMessagesOfLanguage();
    showMessage(0);

    if (AdsManager* a = ads()) {
        a->HidingAllBanner();
        a->RequestInterstitialFour();
    }
    engine().time().timeScale = 1.0f;
    setInt(ProgressKeys::toshop, 1);
    setInt(ProgressKeys::WatchAgain, 1);
    if (DamageImage) DamageImage->setFillAmount(0.0f);

    const int slot = LevelRules::vehicleSlot(HelicopterBool, getInt(ProgressKeys::droneindex),
                                             getInt(ProgressKeys::car));
    // The sign is tested before the cast, because a negative slot would turn into a huge index.
    if (slot >= 0 && static_cast<std::size_t>(slot) < AllTractor.size() && AllTractor[slot]) {
        AllTractor[static_cast<std::size_t>(slot)]->setActive(true);
    } else {
        Log::warn("GameLogic: the scene has no vehicle " + std::to_string(slot));
    }

    // Despite its name, true here means the clock is held; ObjectivePanelClose or DelayOfTimer
    // lets it run.
    OnceTimeOfTimer = true;
    onceTimeComp = false;
    setInt(ProgressKeys::RespawnPref, ProgressCodes::RespawnPref::none);

    if (AdsManager* a = AdsCalls::current("GameLogic")) {
        for (GameObject* panel : {PanelOfAttachDeAttach, PanelOfProgressBosster}) {
            // The decline button is found by position, as the panel's second child, so reordering
            // the children would put the picture on another object.
            GameObject* decline = panel ? panel->child(1) : nullptr;
            Image* image = decline ? decline->getComponent<Image>() : nullptr;
            if (image && !a->NoButton.empty()) {
                image->sprite = a->NoButton;
            }
        }
    }

    if (SceneObjToDEAttach) SceneObjToDEAttach->setActive(false);
    OnceBoolOfReswpawn = false;
    showMessage(0);

    if (LevelRules::offersRating(level) && getInt(ProgressKeys::Rate_us) != ProgressCodes::yes) {
        invoke("OpenRateUsPanel", 19.0f);
    }
    // The attach help is kept per level and applies only in tractor mode; the short delay lets the
    // rest of start finish first.
    if (getInt(numberedKey(ProgressKeys::AttachDettach, level)) == ProgressCodes::yes &&
        getInt(ProgressKeys::OtherThanAttach) == ProgressCodes::OtherThanAttach::tractor) {
        invoke("AttachDeAtachAccept", 0.2f);
    }
    if (getInt(numberedKey(ProgressKeys::ProgressBooster, level)) == ProgressCodes::yes)
        Booster = 4.0f;

    ChecCurrentControl();
    applySoundSetting();

    if (AdsManager* a = ads()) {
        a->Onbannerrectanglehideleftright();
        a->Onbannerrectanglehideleftright();
    }

    // Without a step for this scene and level, the value set in the scene stays.
    if (const auto step = LevelRules::progressStep(scene().name(), level))
        MultiplyForPercentage = *step;

    if (AdsManager* a = ads()) {
        a->Onbannerrectanglehideleftright();
        a->DelayAllAds();
    }

    applyMusicSetting();
    invoke("SoundDelayFun", 1.5f);
    activateVehicle();
    chooseSky();

    if (AdsManager* a = ads()) a->RequestInterstitialFour();
    // Runs after activateVehicle above, so the chosen vehicle stands with its engine off until the
    // objective panel is closed.
    invoke("DelayInvokeFunEngineKill", 0.5f);
}

void GameLogic::update() {
    // Unscaled time keeps the outcome screens moving even when timeScale is 0.
    outcome_.step(engine().time().unscaledDeltaTime);
    // Tried again each frame until a camera turns up.
    if (!vehicle_camera) findVehicleCamera();
    // Taken before this frame's time is subtracted, so the clock text trails timer by one frame.
    minutes = LevelClock::minutesOf(timer);
    second = LevelClock::secondOf(timer);
    // Counting stops once timer drops below zero: 0.01 s left and a 0.02 s frame give -0.01, which
    // the next test catches in the same frame.
    if (timer >= 0.0f && !OnceTimeOfTimer) timer -= engine().time().deltaTime;
    // This test ignores the hold, so a level whose timer starts at 0 fails on the first update
    // unless OnceTimeOfTimerForCheck is already set.
    if (timer <= 0.0f && !OnceTimeOfTimerForCheck) {
        ReasonOfLevelFailed = 1;
        FailedCanvasShow();
        OnceTimeOfTimerForCheck = true;
    }
    if (TimeTextPasue) {
        LevelClock::format(minutes, second, clockText_);
        // The label is written only when its text differs, so an unchanged clock does not touch
        // it.
        if (TimeTextPasue->text != clockText_) TimeTextPasue->text = clockText_;
    }
}

void GameLogic::DelayInvokeFunEngineKill() {
    setVehicleEngine(false);
}

void GameLogic::SoundDelayFun() {
    DelayOfAnalytics();
    activateVehicle();
    if (!TutorialAudio.empty()) playOneShot(TutorialAudio[0]);
    findVehicleCamera();
    // Open-country scenes keep the camera as it is; the others get the standard view once the
    // camera has been found.
    if (!LevelCameraViews::isOpenCountry(scene().name()) && vehicle_camera) {
        const auto& v = LevelCameraViews::standard;
        setCamera(v.distance, v.height, v.angle);
    }
}

void GameLogic::DelayOfAnalytics() {
    AnalyticsEvents::log(*this, AnalyticsEvents::GamePlaySceneloaded);
}

void GameLogic::holdLevel(std::size_t messageIndex) {
    // timeScale is left alone, so only the clock, engine and fuel gauge stop while the rest of the
    // scene runs on.
    OnceTimeOfTimer = true;
    setVehicleEngine(false);
    if (objectivePanel) objectivePanel->setActive(true);
    setFuelGaugeSpeed(0.0f);
    showMessage(messageIndex);
}

void GameLogic::ObjectivePanelClose() {
    if (CanvasAnimator) setCanvasAnimatorEnabled(false);
    if (attachButton) attachButton->setActive(false);
    setActive(objectivePanel, false, "objectivePanel");
    setFuelGaugeSpeed(1.0f);
    OnceTimeOfTimer = false;
    setVehicleEngine(true);
}

void GameLogic::DelayOfTimer() {
    OnceTimeOfTimer = false;
}

void GameLogic::cameraChange() {
    playOneShot(UiSound);
    ++CameraCounter;
    applyCameraView(CameraCounter);
    // Presses go through views 1 up to count; the counter then returns to 0, so the next press
    // shows view 1 again.
    if (CameraCounter >= LevelCameraViews::count) CameraCounter = 0;
}

void GameLogic::cameraChangeResume() {
    playOneShot(UiSound);
    applyCameraView(CameraCounter);
}

void GameLogic::applyCameraView(int number) {
    LevelCameraViews::View v{};
    // When there is no such view, v holds nothing useful and the camera stays where it is.
    if (!vehicle_camera || !LevelCameraViews::view(number, scene().name(), v)) return;
    setCamera(v.distance, v.height, v.angle);
}

void GameLogic::chooseSky() {
    std::shared_ptr<Material> sky;
    const std::string& name = scene().name();
    if (name == "13") {
        sky = NightBox;
    } else if (AdsManager* a = AdsCalls::current("GameLogic"); a && !a->SkyboxesRandom.empty()) {
        std::size_t index = 0;
        // Scene "1" gets the first sky every time; the others draw one at random.
        if (name != "1") index = static_cast<std::size_t>(engine().random().range(0, 3));
        if (index < a->SkyboxesRandom.size()) sky = a->SkyboxesRandom[index];
    }
    // With no sky found, the skybox already in place is kept.
    if (!sky) {
        Log::warn("GameLogic: no sky for scene " + name);
        return;
    }
    RenderSettings::of(engine()).skybox = sky;
}

}  // namespace lv
