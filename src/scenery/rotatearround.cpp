/*
 * Turns to the target, then steps sideways by kSpeed times the frame time: 0.1 units for a 0.02
 * second frame. Without a target it stands still.
 */
#include "scenery/rotatearround.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(rotatearround)

void rotatearround::reflect(TypeBuilder<rotatearround>& t) {
    t.field(LV_MEMBER(rotatearround, tractorpos));
}

void rotatearround::update() {
    if (!tractorpos) return;
    transform().lookAt(tractorpos->transform().position());
    transform().translate(Vec3::right() * (kSpeed * engine().time().deltaTime));
}

}  // namespace lv
