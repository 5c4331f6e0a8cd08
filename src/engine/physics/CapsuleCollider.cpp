/*
 * Describes a capsule's size and axis for the physics world and checks an earlier description
 * against the current fields. Both methods must cover the same fields, or an edited one would
 * still compare as equal.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT_DERIVED(CapsuleCollider, Collider)
void CapsuleCollider::reflect(TypeBuilder<CapsuleCollider>& t) {
    t.field(LV_MEMBER(CapsuleCollider, radius))
        .field(LV_MEMBER(CapsuleCollider, height))
        .field(LV_MEMBER(CapsuleCollider, direction));
}

ShapeDesc CapsuleCollider::shape() const {
    ShapeDesc d = baseShape(ShapeKind::Capsule);
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return d;
}

bool CapsuleCollider::ownShapeIs(const ShapeDesc& d) const {
    return d.kind == ShapeKind::Capsule && d.radius == radius && d.height == height &&
           d.direction == direction;
}

}  // namespace lv
