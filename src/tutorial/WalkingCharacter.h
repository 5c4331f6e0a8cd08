#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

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
    // Where the walk starts from the machine the player chose (the machines stand in a row, so
    // a fixed start would make the walk to a far one long). Off: the walk starts where it stands.
    bool startBesideVehicle = false;
    Vec3 offsetFromVehicle{};

    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    VehicleController* playerVehicle() const;

    Rigidbody* body_ = nullptr;
    bool heldVehicle_ = false;
    int placingSteps_ = 0;  // physics steps spent looking for the machine to start beside
};

}  // namespace lv
