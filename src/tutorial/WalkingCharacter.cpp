/*
 * Moves a rigid body from summed inputs in the physics step, and keeps the player's vehicle from
 * being driven meanwhile. Each fixed update takes the vehicle's controls, places the walker beside
 * it if asked, then turns and moves the body. `heldVehicle_` links this to `onDisable`, which
 * gives the controls back.
 */
#include "tutorial/WalkingCharacter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "platform/Platform.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

LV_REFLECT(WalkingCharacter)
void WalkingCharacter::reflect(TypeBuilder<WalkingCharacter>& t) {
    using W = WalkingCharacter;
    t.field(LV_MEMBER(W, moveSpeed))
        .field(LV_MEMBER(W, turnSpeed))
        .field(LV_MEMBER(W, joystickForward))
        .field(LV_MEMBER(W, joystickTurn))
        .field(LV_MEMBER(W, startBesideVehicle))
        .field(LV_MEMBER(W, offsetFromVehicle));
}

void WalkingCharacter::awake() {
    body_ = gameObject().getComponent<Rigidbody>();
    if (!body_) {
        Log::warn("WalkingCharacter: no rigid body on " + gameObject().name() + "; it cannot walk");
        return;
    }
    // Walking never tips the capsule over; turning is done here.
    body_->constraints |= RigidbodyConstraints::FreezeRotation;
}

VehicleController* WalkingCharacter::playerVehicle() const {
    VehicleService* vehicles = Platform::of(*this).vehicles;
    return vehicles ? vehicles->activePlayerVehicle() : nullptr;
}

void WalkingCharacter::onDisable() {
    // Controls are returned only if this component took them, so disabling it earlier does not
    // switch a vehicle on.
    if (!heldVehicle_) return;
    heldVehicle_ = false;
    if (VehicleController* vehicle = playerVehicle()) vehicle->canControl = true;
}

void WalkingCharacter::fixedUpdate() {
    // Every step: the level hands the vehicle its controls when it switches it on.
    VehicleController* vehicle = playerVehicle();
    if (vehicle) {
        vehicle->canControl = false;
        heldVehicle_ = true;
    }
    if (!body_) return;
    // The level switches its machine on as it starts; a second is ample to find it.
    constexpr int kPlacingSteps = 50;
    if (startBesideVehicle && placingSteps_ < kPlacingSteps) {
        ++placingSteps_;
        if (vehicle) {
            body_->MovePosition(vehicle->transform().position() + offsetFromVehicle);
            // Ends the search, so the walker is placed once and not pulled back each step. Until a
            // vehicle is found the code falls through and walking already works; after 50 steps
            // without one, the walker stays where it is.
            placingSteps_ = kPlacingSteps;
            return;
        }
    }
    const Input& in = engine().input();
    float forward = joystickForward + in.getAxis("Vertical");
    float turn = joystickTurn + in.getAxis("Horizontal");
    if (VehicleService* vehicles = Platform::of(*this).vehicles) {
        forward += vehicles->throttle();
        turn += vehicles->steer();
    }
    // The sources add up: a stick at 0.7 with a key at 1 makes 1.7, cut to 1, so using both gives
    // no extra speed.
    forward = Mathf::clamp(forward, -1.0f, 1.0f);
    turn = Mathf::clamp(turn, -1.0f, 1.0f);

    const float dt = engine().time().deltaTime;
    if (turn != 0.0f) {
        // At full stick and a step of 0.02 s this is 120 * 0.02 = 2.4 degrees.
        const Quat spin = Quat::fromEuler(Vec3{0.0f, turn * turnSpeed * dt, 0.0f});
        body_->MoveRotation(body_->rotation() * spin);
    }
    const Vec3 heading = transform().forward();
    // Normalised after the height is dropped, so a tilted heading does not slow the walk.
    const Vec3 flat = Vec3{heading.x, 0.0f, heading.z}.normalized();
    const Vec3 v = body_->velocity();
    // The vertical speed is passed through, so falling is not cancelled each step.
    body_->setVelocity(Vec3{flat.x * forward * moveSpeed, v.y, flat.z * forward * moveSpeed});
}

}  // namespace lv
