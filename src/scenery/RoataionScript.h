#pragma once

#include "engine/core/Component.h"

namespace lv {

// Spins a prop about its own axes by a fixed number of degrees each frame.
class RoataionScript : public Component {
    LV_COMPONENT(RoataionScript)
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    void update() override;
};

}  // namespace lv
