/*
 * Describes ground to the physics code by its shape kind alone, adding no reflected fields or
 * sizes of its own.
 */
#include "engine/physics/GroundCollider.h"

#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT_DERIVED(GroundCollider, Collider)
void GroundCollider::reflect(TypeBuilder<GroundCollider>&) {}

ShapeDesc GroundCollider::shape() const {
    return baseShape(ShapeKind::Ground);
}

bool GroundCollider::ownShapeIs(const ShapeDesc& d) const {
    return d.kind == ShapeKind::Ground;
}

}  // namespace lv
