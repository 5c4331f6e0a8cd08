#pragma once

#include <string>

#include "content/garage/GarageUi.h"

namespace lv {

class GameObject;
class Scene;
struct GarageVehicle;

// The per-vehicle widgets of the garage screens.
struct VehiclePanels {
    // Name and figures of one vehicle, switched off.
    static GameObject& stats(Scene& scene, GameObject& parent, const GarageVehicle& vehicle,
                             const std::string& name, GarageUi::Place place);
    // A tile standing for the vehicle inside an offer panel: its colour and its name, switched off.
    static GameObject& card(Scene& scene, GameObject& parent, const GarageVehicle& vehicle,
                            const std::string& name, GarageUi::Place place);
};

}  // namespace lv
