#pragma once

#include <chrono>
#include <string_view>

namespace lv {

class AdsManager;
class Component;

// The menus reach the ad manager and the analytics service through these, so that a screen
// opened without either (a test, a scene opened on its own) just skips the call.
void menuAds(void (AdsManager::*op)());
void menuEvent(const Component& screen, std::string_view name);
// The device's date and time as the reward timers see it: the daily-rewards timer's clock (which
// tests and QA can move), else the system clock.
std::chrono::system_clock::time_point menuNow(const Component& screen);

}  // namespace lv
