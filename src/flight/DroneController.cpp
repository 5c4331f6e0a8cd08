/*
 * Turns six button calls into force on the object's Rigidbody: each passes a unit direction to
 * push(), which scales it by speed. awake() prepares the body beforehand so that it neither falls
 * nor spins.
 */
#include "flight/DroneController.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"

namespace lv {

LV_REFLECT(DroneController)

void DroneController::reflect(TypeBuilder<DroneController>& t) {
    t.field(LV_MEMBER(DroneController, speed))
        .op(LV_MEMBER(DroneController, UPMovUP))
        .op(LV_MEMBER(DroneController, DownMovUp))
        .op(LV_MEMBER(DroneController, LeftMovUP))
        .op(LV_MEMBER(DroneController, RightMovUp))
        .op(LV_MEMBER(DroneController, forwardUP))
        .op(LV_MEMBER(DroneController, ReverseUP));
}

// Looks the body up on every call and returns null after a warning; both callers test for that.
Rigidbody* DroneController::body() {
    Rigidbody* rb = gameObject().getComponent<Rigidbody>();
    if (!rb) Log::warn("DroneController: no Rigidbody on " + gameObject().name());
    return rb;
}

void DroneController::awake() {
    // The drone hovers where the last push left it: no tumbling from collisions, no falling.
    if (Rigidbody* rb = body()) {
        // Or-ing the flag in keeps constraints the body already has.
        rb->constraints |= RigidbodyConstraints::FreezeRotation;
        rb->useGravity = false;
    }
}

void DroneController::push(float x, float y, float z) {
    // With speed 10, UPMovUP() adds a force of (0, 10, 0).
    if (Rigidbody* rb = body()) rb->AddForce(Vec3{x, y, z} * speed);
}

void DroneController::UPMovUP() {
    push(0, 1, 0);
}
void DroneController::DownMovUp() {
    push(0, -1, 0);
}
void DroneController::LeftMovUP() {
    push(-1, 0, 0);
}
void DroneController::RightMovUp() {
    push(1, 0, 0);
}
void DroneController::forwardUP() {
    push(0, 0, 1);
}
void DroneController::ReverseUP() {
    push(0, 0, -1);
}

}  // namespace lv
