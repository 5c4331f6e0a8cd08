#pragma once

#include "engine/physics/Collider.h"

namespace lv {

// An endless flat ground through the object's origin (plus center), facing the object's up.
// Ground is static: on an object under a Rigidbody it is ignored with a warning.
class GroundCollider : public Collider {
    LV_COMPONENT(GroundCollider)
public:
    ShapeDesc shape() const override;

protected:
    bool ownShapeIs(const ShapeDesc& d) const override;
};

}  // namespace lv
