// The screens over a running level: pause, settings, the rating prompt and the vehicle offer.
#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundations/VehicleNumbers.h"
#include "foundations/VehicleOfferTexts.h"
#include "level/GameLogic.h"
#include "level/LevelTexts.h"
#include "platform/Platform.h"
#include "platform/browser/Browser.h"
#include "platform/localization/LocalizedText.h"
#include "platform/settings/Settings.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/ControlMode.h"

namespace lv {

namespace {

// Settings key under which openStorePage looks up the address at each call.
constexpr char kStorePageSetting[] = "links.store_page";

// Missing images are skipped, so a scene without one of the buttons or icons still runs the rest
// of the caller.
void showSprite(Image* image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

// Gives up with a warning when the platform, its settings or its browser is missing, or when the
// setting is empty, so both rating buttons can call it without checks of their own.
void openStorePage(Platform* p) {
    if (!p || !p->settings || !p->browser) {
        Log::warn("GameLogic: no browser or settings; the store page is not opened");
        return;
    }
    const std::string address = p->settings->getString(kStorePageSetting);
    if (address.empty()) {
        Log::warn("GameLogic: no store page address in the settings");
        return;
    }
    p->browser->open(address);
}

// A panel the scene doesn't have counts as inactive, so a null pointer in OpenRateUsPanel doesn't
// block the prompt.
bool inactive(const GameObject* object) {
    return !object || !object->activeSelf();
}

// Switches the root canvas above the object on or off and leaves the object's own active flag
// alone. TractorRecomandation hides the driving controls this way and TractorRecomandationClose
// brings them back, so the two calls have to stay paired.
void setRootCanvasEnabled(GameObject* object, bool enabled) {
    if (!object) {
        Log::warn("GameLogic: no VehicleControlsCanvas");
        return;
    }
    if (Canvas* root = Canvas::rootCanvas(*object)) {
        root->setEnabled(enabled);
    } else {
        Log::warn("GameLogic: VehicleControlsCanvas is under no canvas");
    }
}

}  // namespace

void GameLogic::pause() {
    // The clip has to be in place before Play below, since Play starts the clip the source holds
    // at that moment.
    if (AudioSrce) AudioSrce->clip = UiSound;
    setImgAnimatorSpeed(0.0f);
    if (AudioSrce) AudioSrce->Play();
    setActive(MainCanvas, false, "MainCanvas");
    setActive(FailedCanvas, false, "FailedCanvas");
    setActive(ClearCanvas, false, "ClearCanvas");
    setActive(PauseCanvas, true, "PauseCanvas");
    // Scaled time stands still from here on, so anything timed on it waits until some other method
    // sets the scale back.
    engine().time().timeScale = 0.0f;
    if (AdsManager* a = ads()) {
        a->Onlevelpause();
        a->Onbannerhidetop();
        a->OnShowBannerRectanagleLeft();
        a->OnShowBannerTopLeft();
        a->Onbannerhidetop();
    }
}

// Freezes the level behind the settings panel. SettingClose is the counterpart that restores the
// vehicle, the animator speed and the time scale, so a new step added here usually needs its
// reverse there.
void GameLogic::SettingOpen() {
    // Parks the vehicle by remembering its handle before switching it off. SettingClose relies on
    // that handle, because a switched-off vehicle may no longer be reported as the active one.
    setVehicleObjectActive(false);
    // Runs once time flows again, so the chosen view survives the panel.
    invoke("cameraChangeResume", 0.1f);
    setImgAnimatorSpeed(0.0f);
    setActive(SettingPanel, true, "SettingPanel");
    engine().time().timeScale = 0.0f;
    if (AdsManager* a = ads()) {
        a->Onbannerhidetop();
        a->OnShowBannerRectanagleLeft();
        a->OnShowBannerTopLeft();
        a->Onbannerhidetop();
    }
}

void GameLogic::SettingClose() {
    // Brings back the vehicle parked by SettingOpen, before the delayed camera call is scheduled,
    // so the vehicle is on again by the time that call runs.
    setVehicleObjectActive(true);
    setImgAnimatorSpeed(1.0f);
    invoke("cameraChangeResume", 0.1f);
    playOneShot(UiSound);
    setActive(SettingPanel, false, "SettingPanel");
    // Sets the scale to exactly 1 rather than to the value it had when the panel opened.
    engine().time().timeScale = 1.0f;
    if (AdsManager* a = ads()) {
        a->Onbannerrectanglehideleftright();
        a->HideBannerTopLeft();
        a->OnShowBannerTop();
    }
}

// The name must match one of the three strings exactly, including case and the space in "Button
// Touch". Any other name only logs a warning and leaves the mode as it was.
void GameLogic::ChangeControls(std::string ControlName) {
    playOneShot(UiSound);
    if (ControlName == "tilt") {
        setControlMode(ControlMode::Tilt);
        showSprite(TiltButton, TiltYellowSprite);
        showSprite(TouchButton, TouchORignal);
        showSprite(SteerButton, SteerORignal);
    } else if (ControlName == "Button Touch") {
        setControlMode(ControlMode::Buttons);
        showSprite(TiltButton, TiltORignal);
        showSprite(TouchButton, TouchYellowSprite);
        showSprite(SteerButton, SteerORignal);
    } else if (ControlName == "Steering") {
        setControlMode(ControlMode::SteeringWheel);
        showSprite(TiltButton, TiltORignal);
        showSprite(TouchButton, TouchORignal);
        showSprite(SteerButton, SteerYellowSprite);
    } else {
        Log::warn("GameLogic: unknown control mode " + ControlName);
    }
    // Repaints the three buttons from the mode the service reports, so after an unknown name the
    // highlight still matches the mode in force.
    ChecCurrentControl();
}

// Highlights the button of the current mode and resets the other two. Without a vehicle service
// there is no mode to read, and the sprites stay as they are.
void GameLogic::ChecCurrentControl() {
    ControlMode mode{};
    if (!currentControlMode(mode)) return;
    switch (mode) {
        case ControlMode::Tilt:
            showSprite(TiltButton, TiltYellowSprite);
            showSprite(TouchButton, TouchORignal);
            showSprite(SteerButton, SteerORignal);
            break;
        case ControlMode::SteeringWheel:
            showSprite(TiltButton, TiltORignal);
            showSprite(TouchButton, TouchORignal);
            showSprite(SteerButton, SteerYellowSprite);
            break;
        case ControlMode::Buttons:
            showSprite(TiltButton, TiltORignal);
            showSprite(TouchButton, TouchYellowSprite);
            showSprite(SteerButton, SteerORignal);
            break;
    }
}

// Brings the audio source, icon and switch in line with the stored setting. A stored value that is
// neither on nor off changes none of them.
void GameLogic::applySoundSetting() {
    ProgressStore& store = Platform::storeOf(*this);
    // A missing key is first written as on and then read back below, so a first visit takes the
    // same path as later ones.
    if (!store.hasKey(ProgressKeys::Sound))
        store.setInt(ProgressKeys::Sound, ProgressCodes::Sound::on);
    const int sound = store.getInt(ProgressKeys::Sound);
    if (sound == ProgressCodes::Sound::on) {
        if (AudioSrce) AudioSrce->setVolume(1.0f);
        showSprite(SoundImage, OnSOUNDSprite);
    } else if (sound == ProgressCodes::Sound::off) {
        if (AudioSrce) AudioSrce->setVolume(0.0f);
        showSprite(SoundImage, OffSOUNDSprite);
    }
    // The switch shows the stored setting, so the first tap on it changes something.
    if (SoundToggle && (sound == ProgressCodes::Sound::on || sound == ProgressCodes::Sound::off))
        SoundToggle->setIsOnWithoutNotify(sound == ProgressCodes::Sound::on);
}

// The music source hangs on the ad manager and not on this level, so both the manager and its
// source are checked before the volume is set.
void GameLogic::setMusicVolume(float volume) {
    AdsManager* a = AdsCalls::current("GameLogic");
    if (a && a->MusicSource) {
        a->MusicSource->setVolume(volume);
    } else {
        Log::warn("GameLogic: no music source on the ad manager");
    }
}

// Does for music what applySoundSetting does for sound, with 0.75 as the full music volume.
// MusicSpriteChecfFun uses the same figure, so change both together.
void GameLogic::applyMusicSetting() {
    ProgressStore& store = Platform::storeOf(*this);
    // Shared by the first-visit branch and the stored-on branch. The switch is set without
    // notifying, so showing the setting doesn't count as a tap on it.
    auto on = [this] {
        if (MusicToggle) MusicToggle->setIsOnWithoutNotify(true);
        setMusicVolume(0.75f);
        showSprite(MusicImage, OnMUSICSprite);
    };
    if (!store.hasKey(ProgressKeys::MusicOnOff)) {
        store.setInt(ProgressKeys::MusicOnOff, ProgressCodes::MusicOnOff::on);
        on();
    }
    const int music = store.getInt(ProgressKeys::MusicOnOff);
    if (music == ProgressCodes::MusicOnOff::on) {
        on();
    } else if (music == ProgressCodes::MusicOnOff::off) {
        if (MusicToggle) MusicToggle->setIsOnWithoutNotify(false);
        setMusicVolume(0.0f);
        showSprite(MusicImage, OFFMUSICSprite);
    }
}

// Here the switch is the source and the store follows it, the opposite direction to
// applySoundSetting.
void GameLogic::SoundSpriteChecfFun() {
    if (!SoundToggle) {
        Log::warn("GameLogic: no SoundToggle");
        return;
    }
    const bool on = SoundToggle->isOn();
    // Must be written before applySoundSetting runs, because that method takes the volume from the
    // store and would otherwise apply the previous choice.
    Platform::storeOf(*this).setInt(ProgressKeys::Sound,
                                    on ? ProgressCodes::Sound::on : ProgressCodes::Sound::off);
    showSprite(SoundImage, on ? OnSOUNDSprite : OffSOUNDSprite);
    applySoundSetting();
}

// Stores the switch's new state and sets volume and icon directly, without going through
// applyMusicSetting.
void GameLogic::MusicSpriteChecfFun() {
    if (!MusicToggle) {
        Log::warn("GameLogic: no MusicToggle");
        return;
    }
    const bool on = MusicToggle->isOn();
    Platform::storeOf(*this).setInt(ProgressKeys::MusicOnOff, on ? ProgressCodes::MusicOnOff::on
                                                                 : ProgressCodes::MusicOnOff::off);
    setMusicVolume(on ? 0.75f : 0.0f);
    showSprite(MusicImage, on ? OnMUSICSprite : OFFMUSICSprite);
}

void GameLogic::OpenRateUsPanel() {
    // Never over another panel: the prompt is dropped for this visit instead.
    if (!RatePanel) return;
    if (inactive(objectivePanel) && inactive(PanelOfAttachDeAttach) &&
        inactive(PanelOfProgressBosster)) {
        RatePanel->setActive(true);
    }
}

void GameLogic::CloseRateUsPanel() {
    if (RatePanel) RatePanel->setActive(false);
}

// Stores the answer first, so it is kept even when openStorePage finds no address or browser, and
// closes the prompt in either case.
void GameLogic::RateUsLink() {
    Platform* p = platform();
    Platform::storeOf(*this).setInt(ProgressKeys::Rate_us, ProgressCodes::yes);
    openStorePage(p);
    CloseRateUsPanel();
}

// Opens the page without storing an answer or touching the prompt, unlike RateUsLink.
void GameLogic::AAAAAAAAAAAARateUSButtonClick() {
    openStorePage(platform());
}

// Puts the offer in place of the driving controls, shows the model for RecomendedIndex and notes
// whether the player already owns that vehicle. The offer stays up until
// TractorRecomandationClose.
void GameLogic::TractorRecomandation() {
    setRootCanvasEnabled(VehicleControlsCanvas, false);
    setActive(TractorObjects, true, "TractorObjects");
    // The sign is tested before the cast, since a negative index turned into an unsigned size
    // would become a huge number. An empty list entry is treated like an index out of range.
    if (RecomendedIndex >= 0 &&
        static_cast<std::size_t>(RecomendedIndex) < RecomandationTractor.size() &&
        RecomandationTractor[static_cast<std::size_t>(RecomendedIndex)]) {
        RecomandationTractor[static_cast<std::size_t>(RecomendedIndex)]->setActive(true);
    } else {
        Log::warn("GameLogic: no model for the recommended vehicle " +
                  std::to_string(RecomendedIndex));
    }
    Platform* p = platform();
    // Ownership is stored under one key per vehicle, built from the recommended number.
    if (Platform::storeOf(*this).getInt(numberedKey(ProgressKeys::gadi, RecomendedIndex)) ==
        ProgressCodes::yes) {
        if (TexTOfRecomendation && p && p->localization && p->shaper) {
            LocalizedText::choose(*p->localization, *p->shaper,
                                  VehicleOfferTexts::alreadyPurchased(), TexTOfRecomendation->text);
        }
        // Set even when the label could not be changed for want of localization, because
        // REcomendedFunYes depends on this flag and not on the text.
        RecomendedOwned = true;
    }
}

// Does nothing for a vehicle not marked as owned. Otherwise it makes the recommended vehicle the
// current one first, because LoadingAndNext picks the vehicle from CurrentIndex.
void GameLogic::REcomendedFunYes() {
    if (!RecomendedOwned) return;
    CurrentIndex = RecomendedIndex;
    LoadingAndNext();
}

void GameLogic::LoadingAndNext() {
    // In a helicopter level no vehicle is switched on, and the call just closes the offer.
    if (!HelicopterBool) {
        // The vehicle number is not itself a list position, so it is translated first and the
        // resulting slot is then checked against the scene's list.
        const int slot = VehicleNumbers::tractorSlot(CurrentIndex);
        if (slot >= 0 && static_cast<std::size_t>(slot) < AllTractor.size() &&
            AllTractor[static_cast<std::size_t>(slot)]) {
            AllTractor[static_cast<std::size_t>(slot)]->setActive(true);
        } else {
            Log::warn("GameLogic: the scene has no vehicle " + std::to_string(slot));
        }
    }
    TractorRecomandationClose();
}

// Reverses the first two steps of TractorRecomandation.
void GameLogic::TractorRecomandationClose() {
    setActive(TractorObjects, false, "TractorObjects");
    setRootCanvasEnabled(VehicleControlsCanvas, true);
}

}  // namespace lv
