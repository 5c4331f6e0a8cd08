/*
 * Registers camera settings, picks the main camera and builds the matrices for drawing through it.
 * The choice depends on scene order and component order, not on depth.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT(Camera)

void Camera::reflect(TypeBuilder<Camera>& t) {
    t.field(LV_MEMBER(Camera, fieldOfView))
        .field(LV_MEMBER(Camera, nearClipPlane))
        .field(LV_MEMBER(Camera, farClipPlane))
        .field(LV_MEMBER(Camera, depth))
        .field(LV_MEMBER(Camera, backgroundColor));
    enumField(t, "clearFlags", &Camera::clearFlags, kCameraClearCount);
}

namespace {

// Walks the scene's component list directly: this runs every frame and must not allocate.
Camera* firstCamera(const Scene* scene, bool mainTagOnly) {
    // There may be no active scene; the search then moves on to the kept one.
    if (!scene) return nullptr;
    for (Component* c : scene->components()) {
        auto* camera = dynamic_cast<Camera*>(c);
        if (!camera || !camera->isActiveAndEnabled()) continue;
        if (!mainTagOnly || camera->gameObject().compareTag("MainCamera")) return camera;
    }
    return nullptr;
}

}  // namespace

Camera* Camera::main(Engine& engine) {
    // Both scenes are searched for the tag before any untagged camera is accepted, so a tagged
    // camera among the kept objects beats an untagged one in the active scene.
    const Scene* scenes[] = {engine.activeScene(), &engine.keptScene()};
    for (const Scene* s : scenes) {
        if (Camera* c = firstCamera(s, true)) return c;
    }
    for (const Scene* s : scenes) {
        if (Camera* c = firstCamera(s, false)) return c;
    }
    return nullptr;
}

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Unit scale replaces the object's own, so scaling the camera's object does not stretch the
    // view.
    return Mat4::trs(t.position(), t.rotation(), Vec3::one()).inverseAffine();
}

Mat4 Camera::projectionMatrix(float aspect) const {
    return Mat4::perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

}  // namespace lv
