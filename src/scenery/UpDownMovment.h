#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace lv {

// Bobs an object back and forth between two points, in step with game time.
class UpDownMovment : public Component {
    LV_COMPONENT(UpDownMovment)
public:
    Vec3 pos1{};
    Vec3 pos2{};
    float speed = 0.0f;

    void update() override;
};

}  // namespace lv
