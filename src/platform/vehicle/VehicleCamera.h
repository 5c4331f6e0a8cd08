#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"

namespace lv {

class GameObject;

// The third-person driving camera: it trails its target at `distance` behind and `height` above,
// raised on its orbit by `pitchAngle` degrees, and looks at the target. A negative distance puts
// it in front, looking back. It eases towards that place each frame (damping per second) and
// snaps there for a new target. Without a target it follows the player's vehicle, if any.
class VehicleCamera : public Component {
    LV_COMPONENT(VehicleCamera)
public:
    GameObject* target = nullptr;
    float distance = 7.0f;
    float height = 2.0f;
    float pitchAngle = 5.0f;
    float targetHeight = 1.0f;  // looks at this point above the target's origin
    float positionDamping = 6.0f;
    float rotationDamping = 4.0f;
    bool followPlayerVehicle = true;

    void setTarget(GameObject* newTarget);
    // Jumps to the wanted place at the next frame instead of easing there.
    void snap() { placed_ = false; }

    void lateUpdate() override;

private:
    GameObject* currentTarget();

    GameObject* seenTarget_ = nullptr;
    ObjectHandle targetHandle_;
    ObjectHandle lastFollowed_;
    float heading_ = 0.0f;
    bool placed_ = false;
};

}  // namespace lv
