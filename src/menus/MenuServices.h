#pragma once

#include <chrono>
#include <string_view>

namespace lv {

class Component;

// The device's date and time as the reward timers see it: the daily-rewards timer's clock (which
// tests and QA can move), else the system clock.
std::chrono::system_clock::time_point menuNow(const Component& screen);

}  // namespace lv
