#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace lv {

class GameObject;
class VehicleController;

// Turns a wheel as its machine rolls: the spin follows the ground speed along the machine's
// heading (so a reversing tractor's wheels turn back), and a steering wheel also swings with
// the driver's steering. Only the wheel's own rotation changes; the machine's physics never
// sees it.
class WheelSpin : public Component {
    LV_COMPONENT(WheelSpin)
public:
    GameObject* machine = nullptr;  // whose motion turns the wheel; null: the wheel's parent
    float radius = 0.5f;            // metres, for the spin per metre rolled
    bool steers = false;
    float maxSteer = 28.0f;  // degrees at full lock

    void start() override;
    void lateUpdate() override;

    float spinDegrees() const { return spin_; }
    float steerDegrees() const { return steer_; }

private:
    GameObject* machine_ = nullptr;
    VehicleController* controller_ = nullptr;
    Vec3 last_{};
    bool known_ = false;
    float spin_ = 0.0f;
    float steer_ = 0.0f;
};

}  // namespace lv
