#pragma once

#include "engine/core/Component.h"

namespace lv {

class Rigidbody;
class VehicleController;

// The player on foot in the tractor level: an upright capsule on the physics, walked forward and
// back and turned by the walking joystick, the arrow keys or the driving controls (whatever
// feeds the vehicle service while no vehicle is driven yet). Those driving controls would move
// the tractor too, so while the player walks the tractor takes no input; it gets its controls
// back when the walker goes away at the driver's seat.
class WalkingCharacter : public Component {
    LV_COMPONENT(WalkingCharacter)
public:
    float moveSpeed = 3.5f;    // metres per second at full stick
    float turnSpeed = 120.0f;  // degrees per second at full stick
    // The on-screen joystick, -1..1: forward and turn right.
    float joystickForward = 0.0f;
    float joystickTurn = 0.0f;

    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    VehicleController* playerVehicle() const;

    Rigidbody* body_ = nullptr;
    bool heldVehicle_ = false;
};

}  // namespace lv
