/*
 * Turns control modes into words and back; parsing compares with controlModeName, so both
 * directions share one set of words.
 */
#include "platform/vehicle/ControlMode.h"

namespace lv {

const char* controlModeName(ControlMode mode) {
    switch (mode) {
        case ControlMode::Buttons:
            return "buttons";
        case ControlMode::Tilt:
            return "tilt";
        case ControlMode::SteeringWheel:
            return "steering";
    }
    return "buttons";
}

bool parseControlMode(std::string_view name, ControlMode& out) {
    for (ControlMode m : {ControlMode::Buttons, ControlMode::Tilt, ControlMode::SteeringWheel}) {
        if (name == controlModeName(m)) {
            out = m;
            return true;
        }
    }
    // The match is exact, and an unknown name leaves `out` untouched.
    return false;
}

}  // namespace lv
