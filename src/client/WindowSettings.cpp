/*
 * Turns stored settings into a window size and flags that can be opened. Reading checks each size
 * against fixed limits and falls back to the default; fitting to the desktop is a separate step
 * that returns a copy, so the player's own values stay unchanged.
 */
#include "client/WindowSettings.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "platform/settings/Settings.h"

namespace lv {

namespace {

int sizeOf(const Settings& settings, const char* key, int def) {
    const int asked = settings.getInt(key, def);
    if (asked >= WindowSettings::minSize && asked <= WindowSettings::maxSize) return asked;
    Log::warn(std::string("settings: '") + key + "' of " + std::to_string(asked) +
              " is no window size (" + std::to_string(WindowSettings::minSize) + " to " +
              std::to_string(WindowSettings::maxSize) + "); using " + std::to_string(def));
    return def;
}

}  // namespace

WindowSettings WindowSettings::from(const Settings& settings) {
    WindowSettings w;
    w.width = sizeOf(settings, "window.width", w.width);
    w.height = sizeOf(settings, "window.height", w.height);
    w.fullscreen = settings.getBool("window.fullscreen", w.fullscreen);
    w.vsync = settings.getBool("window.vsync", w.vsync);
    return w;
}

WindowSettings WindowSettings::fittedTo(int desktopWidth, int desktopHeight) const {
    WindowSettings w = *this;
    // The inner max keeps the upper bound from dropping below the lower, which std::clamp
    // requires: 1280 on a 1024 desktop gives 1024, on a 200 one 320.
    if (desktopWidth > 0) w.width = std::clamp(w.width, minSize, std::max(minSize, desktopWidth));
    if (desktopHeight > 0)
        w.height = std::clamp(w.height, minSize, std::max(minSize, desktopHeight));
    return w;
}

}  // namespace lv
