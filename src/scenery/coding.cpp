#include "scenery/coding.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Quat.h"

namespace lv {

LV_REFLECT(coding)

void coding::reflect(TypeBuilder<coding>& t) {
    t.field(LV_MEMBER(coding, target));
}

void coding::update() {
    if (!target) return;
    const Vec3 look = target->transform().position() - transform().position();
    // Standing on the target there is no direction to face: keep the last one.
    if (look.sqrLength() < 1e-12f) return;
    transform().setRotation(Quat::lookRotation(look));
}

}  // namespace lv
