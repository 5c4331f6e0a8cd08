/*
 * Looks up the current ad manager for a screen and runs a member function on it, or just logs when
 * there is none.
 */
#include "ads/AdsCalls.h"

#include <string>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"

namespace lv {

AdsManager* AdsCalls::current(std::string_view screen) {
    if (!AdsManager::instance) Log::debug(std::string(screen) + ": no ad manager, ad step skipped");
    return AdsManager::instance;
}

void AdsCalls::call(std::string_view screen, void (AdsManager::*op)()) {
    if (AdsManager* ads = current(screen)) (ads->*op)();
}

}  // namespace lv
