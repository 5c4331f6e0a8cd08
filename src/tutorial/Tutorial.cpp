/*
 * Runs the guided start of two levels, from the choice of texts to the hand-over between walking
 * and driving. start reads the saved progress, then either frees the controls or begins a scripted
 * stretch. A guide panel stops game time through the time scale, and panelStep walks through its
 * steps by CounterOfInt. CheckITBanner derives the button locks each frame from the panel's
 * visibility and scriptedStretch_, so other code changes those two rather than relying on the
 * buttons themselves. Most helpers skip references that are not set.
 */
#include "tutorial/Tutorial.h"

#include <algorithm>

#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/ads/BannerView.h"
#include "platform/localization/ArabicShaper.h"
#include "platform/localization/JoinedText.h"
#include "platform/localization/LanguageNames.h"
#include "platform/localization/Localization.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

namespace {

bool listed(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void show(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void Tutorial::start() {
    // Must come first: the hint(0) calls below read TutorialMsg, which this may replace with
    // another language's list.
    chooseTexts();

    const int tractorDone = Platform::storeOf(*this).getInt(ProgressKeys::TutorialPref);
    const int droneDone = Platform::storeOf(*this).getInt(ProgressKeys::TutorialPrefdRONE);

    if (tractorDone > 0) {
        IsItTutorial = false;
        show(GotItThirdPErsonDialog, false);
        setAllUsable(true);
        // The world hints of the attach and detach steps belong to the guided run only.
        show(TutorialCultivatorAttachy, false);
        show(TutorialCultivatorDEAttachy, false);
    } else if (firstLEvel) {
        if (PauseButton) PauseButton->interactable = false;
        hint(0);
        // Disabling PauseButton alone would last only until the next CheckITBanner. This flag
        // keeps it locked until TurningOnVehicleandTurnOffThirdPErson clears it.
        scriptedStretch_ = true;
        startSequence(FreezeVehicleLater());
    }

    if (droneDone > 0) {
        IsItTutorialforDrone = false;
        setAllUsable(true);
        setPanelShown(false);
        showObjective(true);
        IsItTutorial = false;
    } else if (fourthLEvel) {
        if (PauseButton) PauseButton->interactable = false;
        hint(0);
        scriptedStretch_ = true;
        // The method is looked up by this string, so renaming it means changing the text here too.
        invoke("PauseDelayDrone", 1.0f);
        IsItTutorialforDrone = true;
        IsItTutorial = true;
        setTimerHeld(true);
        setFuelAnimation(0.0f);
        showObjective(false);
    }

    // The drone block above clears IsItTutorial whenever droneDone is positive, even in the
    // tractor level. Setting it again from tractorDone alone corrects that: with droneDone 1 and
    // tractorDone 0 it ends up true.
    if (firstLEvel) {
        IsItTutorial = tractorDone <= 0;
        startSequence(HoldTimerLater());
    }
    if (fourthLEvel) {
        setTimerHeld(false);
        IsItTutorialforDrone = droneDone <= 0;
    }
}

void Tutorial::update() {
    CheckITBanner();
}

// Holds the vehicle in place during the walk; TurningOnVehicleandTurnOffThirdPErson releases it
// when the player reaches the tractor.
Sequence Tutorial::FreezeVehicleLater() {
    co_await waitSeconds(0.5f);
    setVehicleFrozen(true);
}

Sequence Tutorial::HoldTimerLater() {
    co_await waitSeconds(1.5f);
    setTimerHeld(true);
}

void Tutorial::chooseTexts() {
    MsgToShowJapnese = JoinedText::split(JapneseComma);
    MsgToShowArabic = JoinedText::split(ArrabicComma);

    Platform& p = Platform::of(*this);
    const std::string language = p.localization ? p.localization->currentLanguage() : std::string();
    // Stays null for a language without a list of its own, English included; TutorialStrings and
    // TutorialMsg then keep the texts they already hold.
    const std::vector<std::string>* chosen = nullptr;
    if (language == LanguageNames::French)
        chosen = &TutorialStringFrench;
    else if (language == LanguageNames::Chinese)
        chosen = &TutorialStringChinese;
    else if (language == LanguageNames::Portuguese)
        chosen = &TutorialStringPortagese;
    else if (language == LanguageNames::Russian)
        chosen = &TutorialStringRussian;
    else if (language == LanguageNames::Hindi)
        chosen = &TutorialStringHindi;
    else if (language == LanguageNames::Spanish)
        chosen = &TutorialStringSpanish;
    else if (language == LanguageNames::japanese)
        chosen = &MsgToShowJapnese;
    else if (language == LanguageNames::Arabic) {
        if (p.shaper) {
            // Shaped in place before the copy below, so the panel and the hint label both receive
            // the shaped form.
            for (std::string& line : MsgToShowArabic) line = p.shaper->shape(line);
        } else {
            Log::warn("Tutorial: no Arabic shaper; the Arabic lines stay unshaped");
        }
        chosen = &MsgToShowArabic;
    }
    // The other languages hold one list, used for the panel and the hint label alike.
    if (chosen) {
        TutorialStrings = *chosen;
        TutorialMsg = *chosen;
    }
    if (TutorialTextLatest && !TutorialMsg.empty()) TutorialTextLatest->text = TutorialMsg[0];
}

// The walk ends at the tractor: the player's own camera and controls give way to the vehicle's.
void Tutorial::TurningOnVehicleandTurnOffThirdPErson() {
    show(ThirdPErsonController, false);
    show(ThirdPersonCamera, false);
    show(VehiclekaCamera, true);
    playFade();
    setVehicleFrozen(false);
    show(WalkingJoysticks, false);
    scriptedStretch_ = false;
    // The store is written only while the key does not hold 3 yet, so repeated runs do not write
    // the same value again.
    if (Platform::storeOf(*this).getInt(ProgressKeys::TutorialPref) == 1 &&
        Platform::storeOf(*this).getInt(ProgressKeys::WatchTutorialAgain) != 3) {
        Platform::storeOf(*this).setInt(ProgressKeys::WatchTutorialAgain, 3);
    }
    // The two delays are ordered: at 3.0 seconds DealayNewCheck swaps the controls, and at 3.7
    // seconds PauseDelay stops time and opens the panel, with the vehicle's canvas already
    // switched on.
    invoke("DealayNewCheck", 3.0f);
    if (IsItTutorial) {
        invoke("PauseDelay", 3.7f);
    } else {
        // Outside the guided run no panel follows, so the objective appears at once. The timer
        // hold set here ends when DealayNewCheck releases it.
        setEngine(false);
        setTimerHeld(true);
        showObjective(true);
        setFuelAnimation(0.0f);
    }
    VehicleService* vehicles = Platform::of(*this).vehicles;
    VehicleController* vehicle = vehicles ? vehicles->activePlayerVehicle() : nullptr;
    VehicleCamera* camera =
        VehiclekaCamera ? VehiclekaCamera->getComponent<VehicleCamera>() : nullptr;
    if (camera) {
        camera->followPlayerVehicle = true;
        // Without an active vehicle the camera is handed a null target instead of keeping its
        // former one.
        camera->setTarget(vehicle ? &vehicle->gameObject() : nullptr);
    }
    CheckITBanner();
}

void Tutorial::DealayNewCheck() {
    setTimerHeld(false);
    show(VehiclekaCamera, true);
    show(VehicleCanvasTractor, true);
    show(WalkingControlsRig, false);
    show(ThirdPersonCamera, false);
}

void Tutorial::PauseDelay() {
    setPaused(true);
    setPanelShown(true);
    showObjective(false);
    // Read from the store again rather than trusted from start, so progress saved in between is
    // taken into account.
    IsItTutorial = Platform::storeOf(*this).getInt(ProgressKeys::TutorialPref) <= 0;
    // Comes last because it reads the panel's visibility, which was changed just above.
    CheckITBanner();
}

void Tutorial::gotItMessageClick() {
    panelStep(true);
}
void Tutorial::gotItMessageClick2() {
    panelStep(false);
}

// `flippedFacesLeft`: the flipped panel shows the flipped guide character (the second button
// shows the normal one on a flipped panel).
void Tutorial::panelStep(bool flippedFacesLeft) {
    // Counted before use, so the first click shows entry 1. With LengthOfInitialTutorial at 3,
    // clicks one and two show entries 1 and 2, and the third closes the panel. The counter keeps
    // rising, so later clicks take the closing branch as well.
    CounterOfInt += 1;
    Image* panel = tutorialImg;
    if (CounterOfInt < LengthOfInitialTutorial) {
        if (panel) panel->sprite = NormalImg;
        if (listed(forflipindex, CounterOfInt)) {
            if (panel) panel->sprite = FlipImg;
            show(FlippedTutorialImageChar, flippedFacesLeft);
            show(NormalTutorialImageChar, !flippedFacesLeft);
        } else {
            // Back on the normal sprite the guide faces the normal way again, or a step after a
            // flipped one would point at the wrong side of the screen.
            show(FlippedTutorialImageChar, false);
            show(NormalTutorialImageChar, true);
        }
        showPanel(static_cast<std::size_t>(CounterOfInt), static_cast<std::size_t>(CounterOfInt));
        setPaused(true);
    } else {
        setPanelShown(false);
        showObjective(true);
        // Game time runs again after this branch, but with the engine off and the level's timer
        // held.
        setEngine(false);
        setTimerHeld(true);
        setPaused(false);
        if (panel) panel->sprite = NormalImg;
    }
    // Has to follow the branches above, because closing the panel shows the objective. A step in
    // TurnOfObjectiveIndex overrides that and leaves it hidden.
    if (listed(TurnOfObjectiveIndex, CounterOfInt)) showObjective(false);
    CheckITBanner();
}

// Leaves at most one control usable, the one at CounterOfInt. If the counter is past the end of
// the list, setUsable ignores it and all of them stay locked.
void Tutorial::TouchButtonONOFF2(bool /*toOn*/) {
    setAllUsable(false);
    if (CounterOfInt >= 0) setUsable(static_cast<std::size_t>(CounterOfInt), true);
}

void Tutorial::TurnOffObjective(int a) {
    // Only the value 1 closes the panel; other values change nothing.
    if (a != 1) return;
    setPaused(false);
    setPanelShown(false);
    CheckITBanner();
}

void Tutorial::Closingtut() {
    setPanelShown(false);
    setPaused(false);
    CheckITBanner();
}

void Tutorial::PausePAnelOpen() {
    show(PausePanel, true);
    setPaused(true);
    // The banner calls are optional: without an ads manager the pause itself still works.
    if (AdsManager* ads = AdsCalls::current("Tutorial")) {
        ads->Onlevelpause();
        ads->OnShowBannerRectanagleLeft();
        ads->OnShowBannerTopLeft();
        ads->Onbannerhidetop();
    }
}

void Tutorial::Resume() {
    show(PausePanel, false);
    setPaused(false);
    if (AdsManager* ads = AdsCalls::current("Tutorial")) {
        ads->OnShowBannerTop();
        ads->HideBannerTopLeft();
        ads->Onbannerrectanglehideleftright();
    }
}

// Runs every frame: it changes a button or the banner only when they differ from the rule, so
// a quiet frame does no work beyond the checks.
void Tutorial::CheckITBanner() {
    const bool panel = panelShown();
    if (panel) {
        AdsManager* ads = AdsCalls::current("Tutorial");
        // Visibility is tested first, so an open panel does not ask for the banner to be hidden
        // again on every frame.
        if (ads && ads->bannerView && ads->bannerView->visible()) ads->Onbannerhidetop();
    }
    const bool locked = panel || scriptedStretch_;
    // Depends on the panel alone, so the settings stay reachable during a scripted stretch while
    // PauseButton is locked.
    if (SettingButton) SettingButton->interactable = !panel;
    // With no lock but Resawnpanel showing, PauseButton is left exactly as it is, so a state set
    // for the respawn is not overruled on the next frame.
    const bool respawnShown = Resawnpanel && Resawnpanel->activeInHierarchy();
    if (PauseButton) {
        if (locked)
            PauseButton->interactable = false;
        else if (!respawnShown)
            PauseButton->interactable = true;
    }
}

// --- helpers ---

void Tutorial::showPanel(std::size_t textIndex, std::size_t positionIndex) {
    // Text and position are checked separately. A step without a text keeps the old words, one
    // without a position keeps the old place, and the panel is shown either way.
    if (TutorialTextLatest) {
        if (textIndex < TutorialStrings.size())
            TutorialTextLatest->text = TutorialStrings[textIndex];
        else
            Log::warn("Tutorial: no panel text " + std::to_string(textIndex));
    }
    if (tutorialImg && positionIndex < alltutPos.size()) {
        const Vec3& at = alltutPos[positionIndex];
        // A panel with a RectLayout is placed by its anchored position, which has no z; any other
        // panel moves by its local position with all three coordinates.
        if (RectLayout* layout = tutorialImg->gameObject().getComponent<RectLayout>()) {
            layout->anchoredPosition = Vec2{at.x, at.y};
        } else {
            tutorialImg->gameObject().transform().setLocalPosition(at);
        }
    }
    setPanelShown(true);
}

void Tutorial::setPanelShown(bool shown) {
    if (tutorialImg) tutorialImg->gameObject().setActive(shown);
}

bool Tutorial::panelShown() const {
    // Asks for the state in the hierarchy, so a panel under an inactive parent counts as hidden
    // and does not lock the buttons.
    return tutorialImg && tutorialImg->gameObject().activeInHierarchy();
}

void Tutorial::setPaused(bool paused) {
    // Set outright, not counted: one setPaused(false) ends the pause however many calls asked for
    // it, and any other speed is replaced by 1.
    engine().time().timeScale = paused ? 0.0f : 1.0f;
}

void Tutorial::hint(std::size_t index) {
    if (!TutorialText) return;
    // An index past the list leaves the previous hint on screen and logs a warning.
    if (index < TutorialMsg.size())
        TutorialText->text = TutorialMsg[index];
    else
        Log::warn("Tutorial: no hint " + std::to_string(index));
}

void Tutorial::setUsable(std::size_t index, bool usable) {
    if (index < DroneControllerButton.size() && DroneControllerButton[index]) {
        DroneControllerButton[index]->interactable = usable;
    }
}

void Tutorial::setAllUsable(bool usable) {
    for (Selectable* s : DroneControllerButton) {
        if (s) s->interactable = usable;
    }
}

void Tutorial::setShown(std::size_t index, bool shown) {
    if (index < DroneControllerButton.size() && DroneControllerButton[index]) {
        DroneControllerButton[index]->gameObject().setActive(shown);
    }
}

void Tutorial::setFuelAnimation(float speed) {
    if (GameCode && GameCode->FuelAnim) GameCode->FuelAnim->speed = speed;
}

void Tutorial::setTimerHeld(bool held) {
    if (GameCode) GameCode->OnceTimeOfTimer = held;
}

void Tutorial::showObjective(bool shown) {
    show(ObjectivePanel, shown);
}

void Tutorial::setEngine(bool on) {
    if (VehicleService* vehicles = Platform::of(*this).vehicles) vehicles->setEngineOn(on);
}

void Tutorial::setVehicleFrozen(bool frozen) {
    VehicleService* vehicles = Platform::of(*this).vehicles;
    VehicleController* vehicle = vehicles ? vehicles->activePlayerVehicle() : nullptr;
    Rigidbody* body = vehicle ? vehicle->gameObject().getComponent<Rigidbody>() : nullptr;
    // Also reached when there is no vehicle service or no active vehicle, since each lookup above
    // passes its null on.
    if (!body) {
        Log::warn("Tutorial: no player vehicle body to freeze or release");
        return;
    }
    // Only the position bits are added or removed, so a rotation constraint already on the body
    // survives both freezing and release.
    if (frozen)
        body->constraints |= RigidbodyConstraints::FreezePosition;
    else
        body->constraints &= ~RigidbodyConstraints::FreezePosition;
}

float Tutorial::vehicleSpeed() const {
    VehicleService* vehicles = Platform::of(*this).vehicles;
    VehicleController* vehicle = vehicles ? vehicles->activePlayerVehicle() : nullptr;
    // No vehicle reads as standing still, which makes drivingFastEnough false.
    return vehicle ? vehicle->speed() : 0.0f;
}

bool Tutorial::drivingFastEnough() const {
    // The limit itself does not count: 5.0 is too slow, 5.1 is enough.
    return vehicleSpeed() > drivingSpeedKmh;
}

// Reads a bool from the helicopter controller by its registered field name. A missing controller,
// an unknown name, a field without a getter and a value that does not convert all give false
// without a log line, so a renamed field looks like a flag that is never set.
bool Tutorial::heliFlag(const char* field) const {
    if (!HelicoptertcontrollerScreipt) return false;
    const FieldInfo* f = HelicoptertcontrollerScreipt->type().findField(field);
    if (!f || !f->get) return false;
    bool on = false;
    // The conversion fills `on` before the right side reads it, so the order of the two operands
    // matters.
    return valueToBool(f->get(*HelicoptertcontrollerScreipt), on) && on;
}

bool Tutorial::takenOff() const {
    return heliFlag("_takeOff");
}

bool Tutorial::airborne() const {
    // takenOff must be asked first: it is false for a null controller, which protects the
    // dereference after it. The height is the object's y coordinate, not its distance to the
    // ground below, and exactly 6 already counts.
    return takenOff() && HelicoptertcontrollerScreipt->transform().position().y >= airborneHeight;
}

bool Tutorial::spraying() const {
    return heliFlag("IsStarted");
}

bool Tutorial::inFieldStart() const {
    return heliFlag("fieldindication");
}

void Tutorial::playFade() {
    if (!FadeInFadeOut) return;
    // Switched off first because activating an object that is already active would change nothing,
    // and the fade would not begin anew. The speed is then put back to 1 in case the animator had
    // been stopped.
    FadeInFadeOut->setActive(false);
    FadeInFadeOut->setActive(true);
    if (Animator* animator = FadeInFadeOut->getComponent<Animator>()) animator->speed = 1.0f;
}

}  // namespace lv
