/*
 * Places a camera behind a moving object after the frame's updates. lateUpdate asks currentTarget
 * whom to follow, eases a heading towards the target's, builds the wanted position from it and
 * eases there too. placed_ links the steps: while it is false, both easings are skipped and the
 * wanted values are taken as they are.
 */
#include "platform/vehicle/VehicleCamera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

LV_REFLECT(VehicleCamera)
void VehicleCamera::reflect(TypeBuilder<VehicleCamera>& t) {
    t.field(LV_MEMBER(VehicleCamera, target))
        .field(LV_MEMBER(VehicleCamera, distance))
        .field(LV_MEMBER(VehicleCamera, height))
        .field(LV_MEMBER(VehicleCamera, pitchAngle))
        .field(LV_MEMBER(VehicleCamera, targetHeight))
        .field(LV_MEMBER(VehicleCamera, positionDamping))
        .field(LV_MEMBER(VehicleCamera, rotationDamping))
        .field(LV_MEMBER(VehicleCamera, followPlayerVehicle));
}

void VehicleCamera::setTarget(GameObject* newTarget) {
    target = newTarget;
    placed_ = false;
}

GameObject* VehicleCamera::currentTarget() {
    if (target != seenTarget_) {
        // Read the handle only when the field changes, so that a destroyed target is never
        // touched again: it simply stops resolving.
        seenTarget_ = target;
        targetHandle_ = target ? target->handle() : ObjectHandle{};
    }
    // A set target wins even after its object is gone: the result is then null and the camera
    // stays put, without turning to the player's vehicle.
    if (target) return engine().resolve(targetHandle_);
    if (!followPlayerVehicle) return nullptr;
    VehicleService* service = engine().services().get<VehicleService>();
    VehicleController* vehicle = service ? service->activePlayerVehicle() : nullptr;
    return vehicle ? &vehicle->gameObject() : nullptr;
}

void VehicleCamera::lateUpdate() {
    GameObject* followed = currentTarget();
    if (!followed) return;
    if (!(followed->handle() == lastFollowed_)) {
        lastFollowed_ = followed->handle();
        placed_ = false;
    }
    const Transform& t = followed->transform();
    const Vec3 focus = t.position();
    const Vec3 forward = t.forward();
    const float wantedHeading = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
    const float dt = engine().time().deltaTime;

    // The exponential makes the easing independent of frame rate: with damping 4 and dt 0.02 it
    // covers 1 - exp(-0.08), about 7.7 % of the remaining angle.
    heading_ =
        placed_ ? Mathf::lerpAngle(heading_, wantedHeading, 1.0f - std::exp(-rotationDamping * dt))
                : wantedHeading;
    const Quat orbit = Quat::fromEuler(pitchAngle, heading_, 0.0f);
    // The height is added after the rotation, so pitch does not tilt it.
    const Vec3 wanted = focus + orbit * Vec3{0.0f, 0.0f, -distance} + Vec3{0.0f, height, 0.0f};
    const Vec3 position =
        placed_ ? Vec3::lerp(transform().position(), wanted, 1.0f - std::exp(-positionDamping * dt))
                : wanted;
    transform().setPosition(position);
    const Vec3 look = focus + Vec3{0.0f, targetHeight, 0.0f} - position;
    // A look vector near zero has no direction, so the old rotation stays.
    if (look.sqrLength() > 1e-6f) transform().setRotation(Quat::lookRotation(look));
    placed_ = true;
}

}  // namespace lv
