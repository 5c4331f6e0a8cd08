#include "client/WindowSettings.h"

#include <algorithm>

#include "platform/settings/Settings.h"

namespace lv {

WindowSettings WindowSettings::from(const Settings& settings) {
    WindowSettings w;
    w.width = std::clamp(settings.getInt("window.width", w.width), minSize, maxSize);
    w.height = std::clamp(settings.getInt("window.height", w.height), minSize, maxSize);
    w.fullscreen = settings.getBool("window.fullscreen", w.fullscreen);
    w.vsync = settings.getBool("window.vsync", w.vsync);
    return w;
}

}  // namespace lv
