/*
 * Turns the view once per call to face where the vehicle is at that moment, without moving it.
 * `lastDirection` remembers that this view was chosen, so calling again keeps the orbit values.
 */
#include "scenery/OrbitCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(OrbitCamera)

void OrbitCamera::reflect(TypeBuilder<OrbitCamera>& t) {
    t.field(LV_MEMBER(OrbitCamera, playerCar))
        .field(LV_MEMBER(OrbitCamera, direction))
        .field(LV_MEMBER(OrbitCamera, lastDirection))
        .field(LV_MEMBER(OrbitCamera, orbitX))
        .field(LV_MEMBER(OrbitCamera, orbitY))
        .op(LV_MEMBER(OrbitCamera, TPSOne));
}

void OrbitCamera::TPSOne() {
    // Coming from another view, the orbit starts over from straight behind.
    if (lastDirection != 1) {
        direction = 1;
        orbitX = 0.0f;
        orbitY = 0.0f;
    }
    // Set before the vehicle check, so the view counts as entered even when there is nothing to
    // face.
    lastDirection = 1;
    if (!playerCar) {
        Log::warn("OrbitCamera: no playerCar on " + gameObject().name());
        return;
    }
    transform().lookAt(playerCar->transform().position());
}

}  // namespace lv
