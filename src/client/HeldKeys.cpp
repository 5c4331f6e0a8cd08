#include "client/HeldKeys.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "fieldwork/CutterControllerHold.h"
#include "flight/HeliController.h"
#include "flight/HeliControllerButton.h"

namespace lv {

namespace {

// The flight controller's press operations and the arm's step operations, by control.
constexpr std::string_view kFlight[] = {
    "UP_Down",          "Down_Down",           "LeftButton_Down",
    "RightButton_Down", "ForwardMovementDown", "BackMovementDown"};
constexpr std::string_view kArm[] = {
    "UpRotation", "DownRotation", "LeftRoatation", "Rightoatation", "", ""};

// Holds or lets go of one held control. A button the game has locked (a tutorial step) cannot
// be pressed by key either; a release clicks the button first, as the pointer's does.
template <typename Hold>
void work(Hold& hold, bool down) {
    Button* button = hold.gameObject().template getComponent<Button>();
    if (down) {
        if (!button || button->canInteract()) hold.PointerDown();
        return;
    }
    if (button) button->click();
    hold.PointerUp();
}

}  // namespace

bool HeldKeys::update(Engine& engine, float climb, float turn, bool forward, bool back) {
    const bool want[Count] = {climb > 0.0f, climb < 0.0f, turn<0.0f, turn> 0.0f, forward, back};
    if (fly(engine, want, climb) || workArm(engine, want)) return true;
    letGoAll();
    return false;
}

bool HeldKeys::fly(Engine& engine, const bool (&want)[Count], float climb) {
    HeliController* heli = engine.findObjectOfType<HeliController>();
    if (!heli || !heli->gameObject().activeInHierarchy()) return false;
    flight_.clear();
    engine.findObjectsOfType<HeliControllerButton>(flight_);
    for (int c = 0; c < Count; ++c) {
        if (want[c] == held_[c]) continue;
        held_[c] = want[c];
        for (HeliControllerButton* b : flight_) {
            if (b->DownOperation == kFlight[c]) work(*b, want[c]);
        }
    }
    // The throttle follows the keys while they are down and goes back to the middle once.
    Slider* slider = heli->slidval;
    if (slider && (climb != 0.0f || throttled_)) slider->slideTo(climb);
    throttled_ = climb != 0.0f;
    return true;
}

bool HeldKeys::workArm(Engine& engine, const bool (&want)[Count]) {
    arm_.clear();
    engine.findObjectsOfType<CutterControllerHold>(arm_, true);
    bool shown = false;
    for (const CutterControllerHold* h : arm_) shown = shown || h->gameObject().activeInHierarchy();
    if (!shown) {
        // Hidden while a key held one: it must not carry on by itself when shown again.
        for (CutterControllerHold* h : arm_) {
            if (h->held) h->PointerUp();
        }
        return false;
    }
    for (int c = 0; c < Count; ++c) {
        if (want[c] == held_[c]) continue;
        held_[c] = want[c];
        if (kArm[c].empty()) continue;
        for (CutterControllerHold* h : arm_) {
            if (h->Operation == kArm[c] && h->gameObject().activeInHierarchy()) work(*h, want[c]);
        }
    }
    return true;
}

void HeldKeys::letGoAll() {
    // The scene changed or the controls went away: their own objects are gone or hidden, and
    // what they held ended with them.
    for (bool& h : held_) h = false;
    throttled_ = false;
}

}  // namespace lv
