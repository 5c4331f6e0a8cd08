/*
 * Moves a camera around a target from touch input. start() records the offset from the target,
 * lateUpdate() picks a gesture by the number of fingers, and orbit() turns that offset and eases
 * the camera towards it. pinch() leaves the position alone and changes only the field of view.
 */
#include "scenery/CameraRotation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"

namespace lv {

LV_REFLECT(CameraRotation)

void CameraRotation::reflect(TypeBuilder<CameraRotation>& t) {
    t.field(LV_MEMBER(CameraRotation, target))
        .field(LV_MEMBER(CameraRotation, enableRotation))
        .field(LV_MEMBER(CameraRotation, _smoothness))
        .field(LV_MEMBER(CameraRotation, _cameraOffset))
        .field(LV_MEMBER(CameraRotation, rotationSpeedTouch))
        .field(LV_MEMBER(CameraRotation, zoomSpeedTouch));
}

void CameraRotation::start() {
    if (!target) {
        Log::warn("CameraRotation: no target on " + gameObject().name());
        // Shared with orbit(), so a missing target is logged once and not on every dragged frame.
        warnedNoTarget_ = true;
        return;
    }
    // With a target present, the placement in the scene decides the offset and replaces a value
    // loaded into the field.
    _cameraOffset = transform().position() - target->transform().position();
    transform().lookAt(target->transform().position());
}

void CameraRotation::lateUpdate() {
    const Input& input = engine().input();
    // enableRotation blocks only the one-finger orbit; pinching works either way.
    if (enableRotation && input.touchCount() == 1) {
        orbit(input.getTouch(0).deltaPosition.x);
    } else if (input.touchCount() == 2) {
        pinch();
    }
}

void CameraRotation::orbit(float dragX) {
    if (!target) {
        if (!warnedNoTarget_) Log::warn("CameraRotation: no target on " + gameObject().name());
        warnedNoTarget_ = true;
        return;
    }
    // However fast the finger moves, one frame turns the orbit by at most rotationSpeedTouch.
    const Quat turn =
        Quat::angleAxis(Mathf::clamp(dragX, -1.0f, 1.0f) * rotationSpeedTouch, Vec3::up());
    // Taken before the offset is turned, so this frame's turn shows in the camera's position from
    // the next orbit call on.
    const Vec3 wanted = target->transform().position() + _cameraOffset;
    _cameraOffset = turn * _cameraOffset;
    // With _smoothness at 0.5 the camera goes half of the way on each call, and it stops easing
    // when the drag ends.
    transform().setPosition(Vec3::slerp(transform().position(), wanted, _smoothness));
    transform().lookAt(target->transform().position());
}

void CameraRotation::pinch() {
    Camera* camera = gameObject().getComponent<Camera>();
    if (!camera) return;
    const Input& input = engine().input();
    const Touch& a = input.getTouch(0);
    const Touch& b = input.getTouch(1);
    // Stepping each finger back by its own movement gives last frame's gap without storing it.
    // With zoomSpeedTouch at 0.5, a gap growing from 100 to 120 changes the field of view by -10,
    // say from 60 to 50.
    const Vec2 aBefore = a.position - a.deltaPosition;
    const Vec2 bBefore = b.position - b.deltaPosition;
    const float gapBefore = (aBefore - bBefore).length();
    const float gapNow = (a.position - b.position).length();
    // Spreading the fingers widens the gap and so narrows the view: a zoom in.
    camera->fieldOfView = Mathf::clamp(camera->fieldOfView + (gapBefore - gapNow) * zoomSpeedTouch,
                                       kMinFieldOfView, kMaxFieldOfView);
}

}  // namespace lv
