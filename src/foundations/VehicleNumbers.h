#pragma once

namespace lv {

// The garage numbers its vehicles 0, 1, 2 ... alternately: even numbers are tractors, odd ones
// drones. A tractor's place among the tractors (its model in a level scene) is number / 2; a
// drone's model, counted from 1, is (number + 1) / 2.
class VehicleNumbers {
public:
    static constexpr bool isDrone(int number) { return number % 2 != 0; }
    static constexpr int tractorSlot(int number) { return number / 2; }
    static constexpr int droneModel(int number) { return (number + 1) / 2; }
};

}  // namespace lv
