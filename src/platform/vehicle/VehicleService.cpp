/*
 * Keeps track of which vehicle the player drives and passes engine and input commands to it.
 * Vehicles are remembered as handles and resolved again on each use, so no vehicle pointer is held
 * between calls. The commands go through activePlayerVehicle(), which falls back to searching the
 * scenes when the remembered vehicle no longer qualifies.
 */
#include "platform/vehicle/VehicleService.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace lv {

namespace {

bool isLivePlayerVehicle(const VehicleController& v) {
    return v.isPlayerVehicle && v.isActiveAndEnabled();
}

template <class T, class Pred>
T* firstInScenes(Engine& engine, Pred pred) {
    // The active scene may be null; the kept scene is searched second, so it only supplies a match
    // when the active one has none.
    for (Scene* scene : {engine.activeScene(), &engine.keptScene()}) {
        if (!scene) continue;
        if (T* t = scene->firstOfType<T>(pred)) return t;
    }
    return nullptr;
}

}  // namespace

VehicleService::VehicleService(Engine& engine) : engine_(engine) {}

VehicleService* VehicleService::of(Engine& engine) {
    return engine.services().get<VehicleService>();
}

VehicleController* VehicleService::activePlayerVehicle() const {
    if (GameObject* o = engine_.resolve(active_)) {
        if (auto* v = o->getComponent<VehicleController>(); v && isLivePlayerVehicle(*v)) return v;
    }
    return firstInScenes<VehicleController>(engine_, isLivePlayerVehicle);
}

void VehicleService::activate(VehicleController& vehicle) {
    // Looked up before the new vehicle is marked; afterwards the search could return the new one
    // and leave the old one marked.
    VehicleController* previous = activePlayerVehicle();
    if (previous && previous != &vehicle) {
        previous->isPlayerVehicle = false;
        previous->canControl = false;
        previous->inputThrottle = 0.0f;
        previous->inputSteer = 0.0f;
    }
    vehicle.isPlayerVehicle = true;
    vehicle.canControl = true;
    vehicle.gameObject().setActive(true);
    active_ = vehicle.gameObject().handle();
}

bool VehicleService::setEngineOn(bool on) {
    VehicleController* v = activePlayerVehicle();
    if (!v) return false;
    v->engineRunning = on;
    return true;
}

void VehicleService::setInputs(float throttle, float steer) {
    throttle_ = Mathf::clamp(throttle, -1.0f, 1.0f);
    steer_ = Mathf::clamp(steer, -1.0f, 1.0f);
    VehicleController* v = activePlayerVehicle();
    // When the player's vehicle has changed or gone, the one that got the last inputs is zeroed,
    // or it would keep its old throttle and steering.
    if (GameObject* o = engine_.resolve(inputTarget_); o && (!v || o != &v->gameObject())) {
        if (auto* old = o->getComponent<VehicleController>()) {
            old->inputThrottle = 0.0f;
            old->inputSteer = 0.0f;
        }
    }
    inputTarget_ = v ? v->gameObject().handle() : ObjectHandle{};
    if (!v) return;
    v->inputThrottle = throttle_;
    v->inputSteer = steer_;
}

VehicleCamera* VehicleService::findCamera() const {
    return firstInScenes<VehicleCamera>(
        engine_, [](const VehicleCamera& c) { return c.gameObject().activeInHierarchy(); });
}

}  // namespace lv
