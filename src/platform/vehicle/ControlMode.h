#pragma once

#include <string_view>

namespace lv {

// How the player steers on a phone: on-screen buttons, tilting the device, or an on-screen
// steering wheel.
enum class ControlMode { Buttons, Tilt, SteeringWheel };

// "buttons", "tilt", "steering": the words the settings file and the driver use.
const char* controlModeName(ControlMode mode);
bool parseControlMode(std::string_view name, ControlMode& out);

}  // namespace lv
