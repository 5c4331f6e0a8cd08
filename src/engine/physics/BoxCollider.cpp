#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT_DERIVED(BoxCollider, Collider)
void BoxCollider::reflect(TypeBuilder<BoxCollider>& t) {
    t.field("size", &BoxCollider::size);
}

ShapeDesc BoxCollider::shape() const {
    ShapeDesc d = baseShape(ShapeKind::Box);
    d.size = size;
    return d;
}

}  // namespace lv
