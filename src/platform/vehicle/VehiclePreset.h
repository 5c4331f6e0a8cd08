#pragma once

namespace lv {

enum class VehicleKind { Tractor, Combine, Forestry, Truck };

// Driving numbers of one kind of machine on flat farmland.
struct VehiclePreset {
    float mass = 0.0f;  // kilograms
    float maxSpeedKmh = 0.0f;
    float reverseSpeedKmh = 0.0f;
    float acceleration = 0.0f;       // metres per second squared at full throttle
    float brakeDeceleration = 0.0f;  // metres per second squared at full brake
    float turnRadius = 0.0f;         // metres, full lock at walking pace

    static VehiclePreset of(VehicleKind kind);
};

}  // namespace lv
