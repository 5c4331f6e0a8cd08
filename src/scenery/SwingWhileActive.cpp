/*
 * Steps a stored yaw toward one of two angles at a limited rate and writes it as the whole local
 * rotation, so pitch and roll are held at zero.
 */
#include "scenery/SwingWhileActive.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Quat.h"

namespace lv {

LV_REFLECT(SwingWhileActive)

void SwingWhileActive::reflect(TypeBuilder<SwingWhileActive>& t) {
    t.field(LV_MEMBER(SwingWhileActive, watch))
        .field(LV_MEMBER(SwingWhileActive, restYaw))
        .field(LV_MEMBER(SwingWhileActive, activeYaw))
        .field(LV_MEMBER(SwingWhileActive, degreesPerSecond));
}

void SwingWhileActive::update() {
    // Taken here because `restYaw` may differ from the default `yaw_` was built with.
    if (!placed_) {
        yaw_ = restYaw;
        placed_ = true;
    }
    const float target = watch && watch->activeInHierarchy() ? activeYaw : restYaw;
    const float step = degreesPerSecond * engine().time().deltaTime;
    // The clamp stops it exactly on target.
    yaw_ = yaw_ < target ? std::min(target, yaw_ + step) : std::max(target, yaw_ - step);
    transform().setLocalRotation(Quat::fromEuler(0.0f, yaw_, 0.0f));
}

}  // namespace lv
