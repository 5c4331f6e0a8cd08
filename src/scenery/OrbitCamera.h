#pragma once

#include "engine/core/Component.h"

namespace lv {

// The camera button that turns a view back onto the player's vehicle.
class OrbitCamera : public Component {
    LV_COMPONENT(OrbitCamera)
public:
    GameObject* playerCar = nullptr;
    int direction = 1;
    int lastDirection = 1;
    float orbitX = 0.0f;
    float orbitY = 0.0f;

    void TPSOne();
};

}  // namespace lv
