#pragma once

#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace lv {

// One vehicle of the showroom as the garage data describes it.
struct GarageVehicle {
    int number = 0;
    bool drone = false;
    std::string name;
    int price = 0;
    Color color;
    int power = 0;   // tractors
    int fuel = 0;    // tractors
    int tank = 0;    // drones, litres of spray
    int rotors = 4;  // drones
    int speed = 0;
};

// The garage's vehicles and the recommended vehicle per level number, read from
// data/garage/vehicles.json. A missing or broken file is logged and replaced by plain defaults,
// so the garage still opens.
struct GarageVehicles {
    std::vector<GarageVehicle> vehicles;  // twelve, by vehicle number
    std::vector<int> recommendedByLevel;  // entries 0 to 50

    static const GarageVehicles& shipped();
    static GarageVehicles parse(const std::string& json, const std::string& origin);
    static GarageVehicles defaults();
};

}  // namespace lv
