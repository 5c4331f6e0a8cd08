/*
 * Gives the host its physics world and vehicle service, then two callbacks through which it drives
 * or finds the player's vehicle. Both hold the service by reference, so it has to outlive them.
 */
#include "app/GameHost.h"
#include "app/install/Installers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

void installPhysicsAndVehicles(GameHost& host) {
    Engine& engine = host.engine();
    host.adoptPhysics(std::make_unique<BulletPhysicsWorld>(engine));
    VehicleService& vehicles = host.keep(std::make_shared<VehicleService>(engine));
    host.platform().vehicles = &vehicles;
    engine.services().provide(&vehicles);
    host.driveVehicle = [&vehicles](float throttle, float steer) {
        // False tells the caller that no vehicle took the input.
        if (!vehicles.activePlayerVehicle()) return false;
        vehicles.setInputs(throttle, steer);
        return true;
    };
    host.playerVehicle = [&vehicles]() -> GameObject* {
        VehicleController* v = vehicles.activePlayerVehicle();
        return v ? &v->gameObject() : nullptr;
    };
}

}  // namespace lv
