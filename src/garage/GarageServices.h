#pragma once

#include <string_view>

namespace lv {

class AdsManager;
class Component;

// The garage and level-map screens ask the ad manager and log their analytics events through
// these, so that a screen opened without either (a test, a scene opened on its own) just skips
// the call.
void garageAds(void (AdsManager::*op)());
void garageEvent(const Component& screen, std::string_view name);

}  // namespace lv
