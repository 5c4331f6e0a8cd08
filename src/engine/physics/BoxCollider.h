#pragma once

#include "engine/physics/Collider.h"

namespace lv {

class BoxCollider : public Collider {
    LV_COMPONENT(BoxCollider)
public:
    Vec3 size{1.0f, 1.0f, 1.0f};  // full edge lengths, scaled by the object

    ShapeDesc shape() const override;

protected:
    bool ownShapeIs(const ShapeDesc& d) const override;
};

}  // namespace lv
