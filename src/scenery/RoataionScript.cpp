/*
 * Adds the same turn on every update without scaling by frame time: y at 2 makes 120 degrees in 60
 * frames.
 */
#include "scenery/RoataionScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(RoataionScript)

void RoataionScript::reflect(TypeBuilder<RoataionScript>& t) {
    t.field(LV_MEMBER(RoataionScript, x))
        .field(LV_MEMBER(RoataionScript, y))
        .field(LV_MEMBER(RoataionScript, z));
}

void RoataionScript::update() {
    transform().rotate(Vec3{x, y, z});
}

}  // namespace lv
