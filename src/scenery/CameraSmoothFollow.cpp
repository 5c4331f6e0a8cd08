/*
 * Follows a target from behind, easing the camera's heading and height while keeping a set
 * horizontal distance. lateUpdate() does this each frame from distance and height, and
 * cameraChange() swaps those two values through a fixed cycle of presets.
 */
#include "scenery/CameraSmoothFollow.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace lv {

LV_REFLECT(CameraSmoothFollow)

void CameraSmoothFollow::reflect(TypeBuilder<CameraSmoothFollow>& t) {
    t.field(LV_MEMBER(CameraSmoothFollow, target))
        .field(LV_MEMBER(CameraSmoothFollow, distance))
        .field(LV_MEMBER(CameraSmoothFollow, height))
        .field(LV_MEMBER(CameraSmoothFollow, heightDamping))
        .field(LV_MEMBER(CameraSmoothFollow, rotationDamping))
        .field(LV_MEMBER(CameraSmoothFollow, CameraCounter))
        .op(LV_MEMBER(CameraSmoothFollow, cameraChange));
}

namespace {
struct Preset {
    float distance;
    float height;
};
// The second entry has no distance, which puts the camera straight above the target.
constexpr std::array<Preset, 4> kPresets{{{5.0f, 0.0f}, {0.0f, 5.0f}, {10.0f, 5.0f}, {5.4f, 2.0f}}};
}  // namespace

void CameraSmoothFollow::cameraChange() {
    // A counter the scene or the driver set out of range starts the cycle over instead of
    // reading past the presets.
    const int count = static_cast<int>(kPresets.size());
    // A counter of 3 applies the last preset and wraps to 0; a counter of 7 is out of range, so it
    // applies the first and becomes 1.
    const int index = CameraCounter >= 0 && CameraCounter < count ? CameraCounter : 0;
    distance = kPresets[static_cast<std::size_t>(index)].distance;
    height = kPresets[static_cast<std::size_t>(index)].height;
    CameraCounter = (index + 1) % count;
}

void CameraSmoothFollow::lateUpdate() {
    if (!target) return;
    const Transform& followed = target->transform();
    const float dt = engine().time().deltaTime;
    const Vec3 targetPosition = followed.position();
    const float wantedHeading = followed.eulerAngles().y;
    const float wantedHeight = targetPosition.y + height;

    Transform& self = transform();
    // The share of the gap closed grows with the frame time: a damping of 3 over 0.02 seconds
    // closes 6 percent.
    const float heading =
        Mathf::lerpAngle(self.eulerAngles().y, wantedHeading, rotationDamping * dt);
    const float cameraHeight = Mathf::lerp(self.position().y, wantedHeight, heightDamping * dt);

    Vec3 position =
        targetPosition - (Quat::angleAxis(heading, Vec3::up()) * Vec3::forward()) * distance;
    // Height is eased separately, so it replaces the value the offset calculation left in y.
    position.y = cameraHeight;
    self.setPosition(position);
    // Done after the move, because the view direction depends on the new position.
    self.lookAt(targetPosition);
}

}  // namespace lv
