// The taught steps of both tutorials: driving, the implement, flying and spraying.
#include "engine/core/GameObject.h"
#include "fieldwork/combinerScript.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "tutorial/Tutorial.h"

namespace lv {

// Index 0 (the accelerator) stays usable through the driving steps; `open` is the control taught
// next, the others of 1-4 are locked.
void Tutorial::driveButtons(std::size_t open) {
    setUsable(0, true);
    // With `open` at 2, index 2 is usable and 1, 3 and 4 are locked.
    for (std::size_t i = 1; i <= 4; ++i) setUsable(i, i == open);
}

// --- driving (tractor) ---

void Tutorial::RAceButtonClicked() {
    // The speed test comes before the flag is set, so a press made too slowly does not use up the
    // step and a later one can still teach it.
    if (!IsItTutorial || onetime[0] || !drivingFastEnough()) return;
    onetime[0] = true;
    driveButtons(1);
    hint(1);
    CheckITBanner();
}

void Tutorial::LeftButtonClickedRace() {
    // The steps use flags 0, 2, 3 and 1 in turn, so a flag's number is not its place in the order.
    // No step looks at the flag of the one before; the order rests on `driveButtons` leaving only
    // the next control usable.
    if (!IsItTutorial || onetime[2] || !drivingFastEnough()) return;
    onetime[2] = true;
    driveButtons(2);
    hint(2);
    CheckITBanner();
}

void Tutorial::RightButtonClickedRace() {
    if (!IsItTutorial || onetime[3] || !drivingFastEnough()) return;
    onetime[3] = true;
    driveButtons(3);
    hint(3);
    CheckITBanner();
}

void Tutorial::BrakeButtonClicked() {
    if (!IsItTutorial || onetime[1] || !drivingFastEnough()) return;
    onetime[1] = true;
    // The last lock of the driving steps: control 4 opens, and `CameraButtonClicked` then frees
    // them all.
    driveButtons(4);
    hint(4);
    CheckITBanner();
}

void Tutorial::CameraButtonClicked() {
    // No flag guards this step, so it runs again on each call while the tractor tutorial is on.
    if (!IsItTutorial) return;
    for (std::size_t i = 0; i <= 4; ++i) setUsable(i, true);
    hint(5);
    if (ArrowObj) ArrowObj->setActive(true);
    showVehicleGuideArrow();
    CheckITBanner();
}

void Tutorial::showVehicleGuideArrow() {
    VehicleService* vehicles = Platform::of(*this).vehicles;
    VehicleController* vehicle = vehicles ? vehicles->activePlayerVehicle() : nullptr;
    // The arrow hangs on the implement under the active vehicle; without a service, vehicle,
    // implement or arrow nothing is shown.
    combinerScript* implement =
        vehicle ? vehicle->gameObject().getComponentInChildren<combinerScript>(true) : nullptr;
    if (implement && implement->ArrowguideScript)
        implement->ArrowguideScript->gameObject().setActive(true);
}

// --- the implement (tractor) ---

void Tutorial::PressAttachButton() {
    // Meant to be called in pairs: the first call opens the panel and pauses, the next resumes and
    // closes it. Once `PressAttachButtonClick` has set `isAttached`, further calls do nothing.
    if (isAttached || !IsItTutorial) return;
    if (!oncetutIn1) {
        oncetutIn1 = true;
        if (TutorialCultivatorAttachy) TutorialCultivatorAttachy->setActive(false);
        showPanel(6, 6);
        setPaused(true);
    } else {
        setPaused(false);
        setPanelShown(false);
    }
    CheckITBanner();
}

void Tutorial::PressAttachButtonClick() {
    if (!IsItTutorial) return;
    // Adds one to the stored count, so 0 becomes 1. There is no once-only flag here; a second call
    // would count again.
    Platform::storeOf(*this).setInt(
        ProgressKeys::TutorialPref,
        Platform::storeOf(*this).getInt(ProgressKeys::TutorialPref) + 1);
    isAttached = true;
    // Index 5 is freed along with the driving controls 0 to 4.
    for (std::size_t i = 0; i <= 5; ++i) setUsable(i, true);
    hint(9);
    CheckITBanner();
}

void Tutorial::PressDettachButton() {
    if (!IsItTutorial) return;
    // `oncetutOut1` separates the call that opens the panel from later ones, which close it.
    if (!oncetutOut1) {
        oncetutOut1 = true;
        if (TutorialCultivatorAttachy) TutorialCultivatorAttachy->setActive(false);
        showPanel(7, 7);
        setPaused(true);
        if (TutorialCultivatorDEAttachy) TutorialCultivatorDEAttachy->setActive(false);
    } else {
        setPanelShown(false);
    }
    CheckITBanner();
}

void Tutorial::PressDEAttachButtonClick() {
    if (!IsItTutorial) return;
    isDeAttached = true;
    for (std::size_t i = 0; i <= 5; ++i) setUsable(i, true);
    hint(8);
    CheckITBanner();
}

void Tutorial::filedWorkDoneInTutorial() {
    if (TutorialCultivatorDEAttachy) TutorialCultivatorDEAttachy->setActive(true);
}

void Tutorial::NowDeattachTrtactorMsg() {
    hint(10);
}

// --- flying (drone) ---

void Tutorial::PauseDelayDrone() {
    scriptedStretch_ = false;
    setPaused(true);
    setPanelShown(true);
    // The stored value is tested before it is raised. Starting from 0 the tutorial stays on and 2
    // is written; the next time 2 > 0 turns it off, and 4 is written. Swapping the two steps would
    // turn the tutorial off on its first run.
    if (Platform::storeOf(*this).getInt(ProgressKeys::TutorialPrefdRONE) > 0)
        IsItTutorialforDrone = false;
    Platform::storeOf(*this).setInt(
        ProgressKeys::TutorialPrefdRONE,
        Platform::storeOf(*this).getInt(ProgressKeys::TutorialPrefdRONE) + 2);
    CheckITBanner();
}

// Whether a flight step may teach now; when the drone is not up (or not high enough) the hint
// says so instead.
bool Tutorial::flightStepAllowed(std::size_t flag, bool needsHeight) {
    // A step already taught returns before the height test, so it does not bring the hint back.
    if (!IsItTutorialforDrone || onetime[flag]) return false;
    if (needsHeight ? !airborne() : !takenOff()) {
        hint(6);
        return false;
    }
    // Set only once the height test has passed, so a refused press leaves the step to be taught
    // later. The caller must go on to teach it, as the next call with this flag returns false.
    onetime[flag] = true;
    return true;
}

void Tutorial::UpButtonClicked() {
    // The one flight step that asks only for take-off; the ones that follow need `airborne`.
    if (!flightStepAllowed(0, false)) return;
    setUsable(1, true);
    for (std::size_t i = 2; i <= 4; ++i) setUsable(i, false);
    hint(1);
    CheckITBanner();
}

void Tutorial::LeftButtonClicked() {
    if (!flightStepAllowed(1, true)) return;
    // Index 0 is left out of the loop and keeps its state, while of 1 to 5 only the next control
    // taught stays usable.
    for (std::size_t i = 1; i <= 5; ++i) setUsable(i, i == 2);
    hint(2);
    CheckITBanner();
}

void Tutorial::RightButtonClicked() {
    if (!flightStepAllowed(2, true)) return;
    for (std::size_t i = 1; i <= 5; ++i) setUsable(i, i == 3);
    hint(3);
    CheckITBanner();
}

void Tutorial::BottomButtonClicked() {
    if (!flightStepAllowed(3, true)) return;
    for (std::size_t i = 1; i <= 5; ++i) setUsable(i, i == 4);
    hint(4);
    CheckITBanner();
}

void Tutorial::ForwardButtonClicked() {
    if (!flightStepAllowed(4, true)) return;
    for (std::size_t i = 1; i <= 5; ++i) setUsable(i, i == 5);
    hint(5);
    CheckITBanner();
}

void Tutorial::BackButtonClicked() {
    if (!IsItTutorialforDrone) return;
    // Tested here rather than through `flightStepAllowed`, since this step has no flag and may run
    // again. It ends the locking by freeing 1 to 5.
    if (!airborne()) {
        hint(6);
        return;
    }
    for (std::size_t i = 1; i <= 5; ++i) setUsable(i, true);
    if (ArrowTutorial) ArrowTutorial->setActive(true);
    hint(9);
    CheckITBanner();
}

// --- spraying (drone) ---

void Tutorial::TurnOnSprayButton() {
    // The first call explains and pauses, later ones resume and close the panel. The swap of items
    // 6 and 7 below happens either way.
    if (!oncetutIn) {
        oncetutIn = true;
        showPanel(7, 7);
        setPaused(true);
    } else {
        setPaused(false);
        setPanelShown(false);
    }
    setShown(6, true);
    setShown(7, false);
    CheckITBanner();
}

void Tutorial::TurnffnSprayButton() {
    // Also covers the delayed call from `DelayTurnOffSpray`: if spraying has ended within that
    // second, nothing happens.
    if (!spraying()) return;
    if (!oncetutOut) {
        oncetutOut = true;
        showPanel(8, 8);
        setPaused(true);
    } else {
        setPaused(false);
        setPanelShown(false);
    }
    setShown(6, false);
    setShown(7, true);
    CheckITBanner();
}

void Tutorial::DelayTurnOffSpray() {
    // The method is called by name, so renaming it means changing this string too.
    if (spraying()) invoke("TurnffnSprayButton", 1.0f);
}

void Tutorial::StartSprayFunction() {
    setUsable(7, true);
    hint(7);
}

void Tutorial::StopSprayFunction() {
    hint(8);
}

void Tutorial::SprayStartButton() {
    // Hint 7 needs both height and the field's start; failing either gives hint 6.
    hint(airborne() && inFieldStart() ? 7 : 6);
}

void Tutorial::SprayStopButton() {
    if (airborne()) {
        setUsable(7, true);
        hint(7);
    } else {
        hint(6);
    }
}

}  // namespace lv
