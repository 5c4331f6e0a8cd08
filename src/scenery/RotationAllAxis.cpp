#include "scenery/RotationAllAxis.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(RotationAllAxis)

void RotationAllAxis::reflect(TypeBuilder<RotationAllAxis>& t) {
    t.field("xAxis", &RotationAllAxis::xAxis)
        .field("yAxis", &RotationAllAxis::yAxis)
        .field("zAxis", &RotationAllAxis::zAxis)
        .field("speed", &RotationAllAxis::speed);
}

void RotationAllAxis::update() {
    transform().rotate(Vec3{xAxis, yAxis, zAxis} * speed);
}

}  // namespace lv
