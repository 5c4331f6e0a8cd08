#pragma once

#include "engine/physics/Collider.h"

namespace lv {

class SphereCollider : public Collider {
    LV_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;  // scaled by the largest axis of the object's scale

    ShapeDesc shape() const override;

protected:
    bool ownShapeIs(const ShapeDesc& d) const override;
};

}  // namespace lv
