#include "platform/vehicle/TouchDrivingControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "platform/Platform.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

LV_REFLECT(TouchDrivingControls)
void TouchDrivingControls::reflect(TypeBuilder<TouchDrivingControls>& t) {
    using T = TouchDrivingControls;
    t.field(LV_MEMBER(T, AccelerateButton))
        .field(LV_MEMBER(T, BrakeButton))
        .field(LV_MEMBER(T, LeftButton))
        .field(LV_MEMBER(T, RightButton))
        .field(LV_MEMBER(T, SteeringWheel))
        .field(LV_MEMBER(T, TiltMarker));
}

void TouchDrivingControls::start() {
    placed_ = false;
    update();
}

void TouchDrivingControls::update() {
    const VehicleService* vehicles = Platform::of(*this).vehicles;
    const ControlMode mode = vehicles ? vehicles->controlMode() : ControlMode::Buttons;
    // Only on a change: the game may hide a single control for a while (a tutorial step), and
    // that must hold until the mode changes.
    if (placed_ && mode == shown_) return;
    show(mode);
}

void TouchDrivingControls::show(ControlMode mode) {
    shown_ = mode;
    placed_ = true;
    auto set = [](GameObject* o, bool on) {
        if (o) o->setActive(on);
    };
    set(LeftButton, mode == ControlMode::Buttons);
    set(RightButton, mode == ControlMode::Buttons);
    set(SteeringWheel, mode == ControlMode::SteeringWheel);
    set(TiltMarker, mode == ControlMode::Tilt);
}

}  // namespace lv
