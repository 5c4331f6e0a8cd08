#pragma once

#include <string_view>

namespace lv {

class AdsManager;

// The one way a screen reaches the ad manager: the current one (`AdsManager::instance`), or none
// when the screen runs without it (a test, a scene opened on its own), in which case the step is
// skipped with a debug line naming the screen. Analytics events go through `AnalyticsEvents::log`
// the same way.
class AdsCalls {
public:
    static AdsManager* current(std::string_view screen);
    static void call(std::string_view screen, void (AdsManager::*op)());
};

}  // namespace lv
