/*
 * Derives the position from the game clock instead of adding steps, so no error builds up.
 */
#include "scenery/UpDownMovment.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"

namespace lv {

LV_REFLECT(UpDownMovment)

void UpDownMovment::reflect(TypeBuilder<UpDownMovment>& t) {
    t.field(LV_MEMBER(UpDownMovment, pos1))
        .field(LV_MEMBER(UpDownMovment, pos2))
        .field(LV_MEMBER(UpDownMovment, speed));
}

void UpDownMovment::update() {
    // One crossing takes 1 / speed seconds; a phase of 1.25 folds back to 0.75 of the way.
    const float phase = static_cast<float>(engine().time().time) * speed;
    transform().setPosition(Vec3::lerp(pos1, pos2, Mathf::pingPong(phase, 1.0f)));
}

}  // namespace lv
