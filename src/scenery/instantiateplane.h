#pragma once

#include "engine/core/Component.h"

namespace lv {

// Lays copies of a field plane in a row behind its own position, one plane length apart.
class instantiateplane : public Component {
    LV_COMPONENT(instantiateplane)
public:
    // More copies than this are a scene mistake, not a field: the row stops there.
    static constexpr int kMaxCopies = 1000;

    GameObject* PlaneOfField = nullptr;
    int loopcounter = 0;
    float counter = 0.0f;

    void FieldPlaneInstantiate();
};

}  // namespace lv
