/*
 * Fixed driving numbers for each kind of machine, written in the order VehiclePreset declares its
 * fields.
 */
#include "platform/vehicle/VehiclePreset.h"

namespace lv {

VehiclePreset VehiclePreset::of(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::Tractor:
            return {4500.0f, 40.0f, 12.0f, 2.6f, 6.0f, 5.5f};
        case VehicleKind::Combine:
            return {14000.0f, 25.0f, 8.0f, 1.5f, 4.5f, 8.0f};
        case VehicleKind::Forestry:
            return {11000.0f, 20.0f, 8.0f, 1.6f, 4.5f, 7.0f};
        case VehicleKind::Truck:
            return {12000.0f, 80.0f, 15.0f, 2.0f, 6.5f, 10.0f};
    }
    // A value outside the enumerators, such as a cast integer, gets the Tractor numbers.
    return {4500.0f, 40.0f, 12.0f, 2.6f, 6.0f, 5.5f};
}

}  // namespace lv
