/*
 * Describes a box collider to the physics by adding its edge lengths to the common shape
 * description.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT_DERIVED(BoxCollider, Collider)
void BoxCollider::reflect(TypeBuilder<BoxCollider>& t) {
    t.field(LV_MEMBER(BoxCollider, size));
}

ShapeDesc BoxCollider::shape() const {
    ShapeDesc d = baseShape(ShapeKind::Box);
    d.size = size;
    return d;
}

// Compares exactly, so even the smallest change of size counts as a different shape.
bool BoxCollider::ownShapeIs(const ShapeDesc& d) const {
    return d.kind == ShapeKind::Box && d.size == size;
}

}  // namespace lv
