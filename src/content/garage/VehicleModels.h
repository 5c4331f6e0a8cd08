#pragma once

#include <string>

#include "engine/math/Vec3.h"
#include "engine/render/Color.h"

namespace lv {

class GameObject;
class Scene;
struct GarageVehicle;

// The garage vehicles' models, the same in the showroom and in the levels, drawn with the
// client's models by name. Each model's root stands on
// the ground at its own origin and faces +z.
struct VehicleModels {
    struct Tractor {
        GameObject* root = nullptr;
        GameObject* smoke = nullptr;  // the exhaust smoke, switched off
    };

    static Tractor tractor(Scene& scene, GameObject* parent, const GarageVehicle& vehicle,
                           const std::string& name);
    // A drone with `vehicle.rotors` rotors on arms around its body, standing on its skids.
    static GameObject& drone(Scene& scene, GameObject* parent, const GarageVehicle& vehicle,
                             const std::string& name);
    // A lorry with its load bed, standing on the ground at the root's origin; `load` names the
    // load's model ("load.grain", "load.logs") or is empty. Returns the load (null without one).
    static GameObject* truck(Scene& scene, GameObject& parent, Color paint, const std::string& load,
                             Vec3 rootAt);
    // The combine's body, cab, grain tank and wheels (header, reel and auger are its moving
    // parts, added by the harvest layout), the root at `rootAt` from `parent`.
    static void combine(Scene& scene, GameObject& parent, Color paint, Vec3 rootAt);
    // The forestry machine's body and wheels.
    static void forwarder(Scene& scene, GameObject& parent, Color paint, Vec3 rootAt);
    // Either kind, by the vehicle's parity.
    static GameObject& model(Scene& scene, GameObject* parent, const GarageVehicle& vehicle,
                             const std::string& name);
};

}  // namespace lv
