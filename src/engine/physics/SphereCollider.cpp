/*
 * Describes the sphere to the physics world and checks whether a description still matches the
 * collider's radius.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT_DERIVED(SphereCollider, Collider)
void SphereCollider::reflect(TypeBuilder<SphereCollider>& t) {
    t.field(LV_MEMBER(SphereCollider, radius));
}

ShapeDesc SphereCollider::shape() const {
    ShapeDesc d = baseShape(ShapeKind::Sphere);
    d.radius = radius;
    return d;
}

// Radii are compared exactly, so even a tiny change counts.
bool SphereCollider::ownShapeIs(const ShapeDesc& d) const {
    return d.kind == ShapeKind::Sphere && d.radius == radius;
}

}  // namespace lv
