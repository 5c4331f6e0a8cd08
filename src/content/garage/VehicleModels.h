#pragma once

#include <string>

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
    // Either kind, by the vehicle's parity.
    static GameObject& model(Scene& scene, GameObject* parent, const GarageVehicle& vehicle,
                             const std::string& name);
};

}  // namespace lv
