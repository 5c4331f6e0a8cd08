#pragma once

#include "engine/core/Component.h"

namespace lv {

// Spins a prop about its own axes: the axis weights times one speed, in degrees per frame.
class RotationAllAxis : public Component {
    LV_COMPONENT(RotationAllAxis)
public:
    float xAxis = 0.0f;
    float yAxis = 0.0f;
    float zAxis = 0.0f;
    float speed = 0.0f;

    void update() override;
};

}  // namespace lv
