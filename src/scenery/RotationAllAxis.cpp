/*
 * Multiplies the three weights by one speed and turns the object by the result on every update:
 * weights 0, 1, 0 at speed 3 give 3 degrees about y.
 */
#include "scenery/RotationAllAxis.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(RotationAllAxis)

void RotationAllAxis::reflect(TypeBuilder<RotationAllAxis>& t) {
    t.field(LV_MEMBER(RotationAllAxis, xAxis))
        .field(LV_MEMBER(RotationAllAxis, yAxis))
        .field(LV_MEMBER(RotationAllAxis, zAxis))
        .field(LV_MEMBER(RotationAllAxis, speed));
}

void RotationAllAxis::update() {
    transform().rotate(Vec3{xAxis, yAxis, zAxis} * speed);
}

}  // namespace lv
