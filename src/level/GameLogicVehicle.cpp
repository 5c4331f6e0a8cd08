// How the level controller reaches the player's vehicle, its camera and the control mode
// through the vehicle service, and the level's animators.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/vehicle/ControlMode.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

// Prefers the service held by the platform and falls back to the one found through the engine. The
// callers here test the result for null.
VehicleService* GameLogic::vehicles() const {
    Platform* p = platform();
    if (p && p->vehicles) return p->vehicles;
    return VehicleService::of(engine());
}

GameObject* GameLogic::activeVehicleObject() const {
    VehicleService* service = vehicles();
    VehicleController* vehicle = service ? service->activePlayerVehicle() : nullptr;
    return vehicle ? &vehicle->gameObject() : nullptr;
}

// Switching off remembers the vehicle by handle, and switching on finds it again. A second
// switch-off with no active vehicle returns early and keeps the handle from the first, so the
// parked vehicle isn't lost.
void GameLogic::setVehicleObjectActive(bool active) {
    if (!active) {
        GameObject* object = activeVehicleObject();
        if (!object) return;
        parkedVehicle_ = object->handle();
        object->setActive(false);
        return;
    }
    GameObject* object = activeVehicleObject();
    // A vehicle the service reports takes precedence; the parked handle is used when it reports
    // none.
    if (!object && parkedVehicle_.valid()) object = engine().resolve(parkedVehicle_);
    // Cleared on each switch-on, found or not, so a later call can't bring back a vehicle parked
    // long before.
    parkedVehicle_ = {};
    if (object) object->setActive(true);
}

void GameLogic::setVehicleEngine(bool on) {
    VehicleService* service = vehicles();
    if (service) service->setEngineOn(on);
}

void GameLogic::activateVehicle() {
    VehicleService* service = vehicles();
    VehicleController* vehicle = service ? service->activePlayerVehicle() : nullptr;
    if (vehicle) service->activate(*vehicle);
}

// Fills the pointer that setCamera works on. Until this has found a camera, setCamera silently
// does nothing, so call it first.
void GameLogic::findVehicleCamera() {
    VehicleService* service = vehicles();
    vehicle_camera = service ? service->findCamera() : nullptr;
}

void GameLogic::setCamera(float distance, float height, float angle) {
    if (!vehicle_camera) return;
    vehicle_camera->distance = distance;
    vehicle_camera->height = height;
    vehicle_camera->pitchAngle = angle;
}

// Returns false and leaves the argument untouched when there is no service, so callers must test
// the result before using the mode.
bool GameLogic::currentControlMode(ControlMode& out) const {
    VehicleService* service = vehicles();
    if (!service) return false;
    out = service->controlMode();
    return true;
}

void GameLogic::setControlMode(ControlMode mode) {
    if (VehicleService* service = vehicles()) {
        service->setControlMode(mode);
    } else {
        Log::warn("GameLogic: no vehicle service; the control mode stays");
    }
}

void GameLogic::setFuelGaugeSpeed(float speed) {
    if (FuelAnim) FuelAnim->speed = speed;
}

// Zero freezes the animator on its current frame and 1 runs it at normal speed, as the pause and
// settings screens use it.
void GameLogic::setImgAnimatorSpeed(float speed) {
    if (ImgAnimator) ImgAnimator->speed = speed;
}

void GameLogic::setCanvasAnimatorEnabled(bool enabled) {
    if (CanvasAnimator) CanvasAnimator->setEnabled(enabled);
}

void GameLogic::DelayOfKenmaticOfheli() {
    // The helicopter is the drone in play: hand its body over to the physics.
    GameObject* heli = nullptr;
    // The first vehicle active in the hierarchy wins, so list order decides if several are on.
    for (GameObject* vehicle : AllTractor) {
        if (vehicle && vehicle->activeInHierarchy()) {
            heli = vehicle;
            break;
        }
    }
    // The body may sit on a child of the vehicle object, hence the search through its children.
    Rigidbody* body = heli ? heli->getComponentInChildren<Rigidbody>() : nullptr;
    if (!body) {
        Log::warn("GameLogic: no helicopter body to release");
        return;
    }
    body->isKinematic = false;
}

}  // namespace lv
