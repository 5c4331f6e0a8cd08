#pragma once

#include "engine/core/Component.h"

namespace lv {

// Keeps an object at a vehicle's position (a light or a marker riding along), leaving its own
// rotation alone.
class WithtractorTransfom : public Component {
    LV_COMPONENT(WithtractorTransfom)
public:
    GameObject* Tractor = nullptr;

    void update() override;
};

}  // namespace lv
