#pragma once

#include "engine/physics/Collider.h"

namespace lv {

class CapsuleCollider : public Collider {
    LV_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included; never less than the diameter
    int direction = 1;    // the long axis in the object's space: 0 x, 1 y, 2 z

    ShapeDesc shape() const override;

protected:
    bool ownShapeIs(const ShapeDesc& d) const override;
};

}  // namespace lv
