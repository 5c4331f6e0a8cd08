#pragma once

#include "engine/core/Component.h"

namespace lv {

// Circles a tractor while facing it: look at it, then step sideways.
class rotatearround : public Component {
    LV_COMPONENT(rotatearround)
public:
    static constexpr float kSpeed = 5.0f;  // units per second along the circle

    GameObject* tractorpos = nullptr;

    void update() override;
};

}  // namespace lv
