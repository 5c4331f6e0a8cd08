#pragma once

#include "engine/core/Component.h"

namespace lv {

class GameObject;

// Swings a part about its own up axis while another object is active, and back when it is
// not: the combine's unloading auger folds out over the truck while the grain runs.
class SwingWhileActive : public Component {
    LV_COMPONENT(SwingWhileActive)
public:
    GameObject* watch = nullptr;
    float restYaw = 90.0f;   // degrees, while `watch` is inactive
    float activeYaw = 0.0f;  // while it is active
    float degreesPerSecond = 45.0f;

    void update() override;
    float yaw() const { return yaw_; }

private:
    float yaw_ = 90.0f;
    bool placed_ = false;
};

}  // namespace lv
