#include "app/client/DroneKeys.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "flight/HeliController.h"
#include "flight/HeliControllerButton.h"

namespace lv {

namespace {

// The flight controller's press operations, by control.
constexpr std::string_view kDown[] = {"UP_Down",         "Down_Down",           "LeftButton_Down",
                                      "RightButton_Down", "ForwardMovementDown", "BackMovementDown"};

}  // namespace

bool DroneKeys::update(Engine& engine, float climb, float turn, bool forward, bool back) {
    HeliController* heli = engine.findObjectOfType<HeliController>();
    if (!heli || !heli->gameObject().activeInHierarchy()) {
        for (bool& h : held_) h = false;
        throttled_ = false;
        return false;
    }
    buttons_.clear();
    engine.findObjectsOfType<HeliControllerButton>(buttons_);
    const bool want[Count] = {climb > 0.0f, climb < 0.0f, turn < 0.0f, turn > 0.0f, forward, back};
    for (int c = 0; c < Count; ++c) {
        if (want[c] != held_[c]) set(static_cast<Control>(c), want[c]);
    }
    // The throttle follows the keys while they are down and goes back to the middle once.
    Slider* slider = heli->slidval;
    if (slider && (climb != 0.0f || throttled_)) slider->slideTo(climb);
    throttled_ = climb != 0.0f;
    return true;
}

void DroneKeys::set(Control c, bool down) {
    held_[c] = down;
    for (HeliControllerButton* b : buttons_) {
        if (b->DownOperation != kDown[c]) continue;
        Button* button = b->gameObject().getComponent<Button>();
        if (down) {
            // A button the game has locked (a tutorial step) cannot be pressed by key either.
            if (!button || button->canInteract()) b->PointerDown();
        } else {
            // A release on the button clicks it first, as the pointer's does.
            if (button) button->click();
            b->PointerUp();
        }
    }
}

}  // namespace lv
