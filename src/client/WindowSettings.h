#pragma once

namespace lv {

class Settings;

// The window as the player set it in settings.json ("window.width", "window.height",
// "window.fullscreen", "window.vsync"). Sizes are kept within what a desktop can show, so a
// typo in the file cannot ask for a window of zero or a million pixels.
struct WindowSettings {
    static constexpr int referenceWidth = 1280;
    static constexpr int referenceHeight = 720;
    static constexpr int minSize = 320;
    static constexpr int maxSize = 16384;

    int width = referenceWidth;
    int height = referenceHeight;
    bool fullscreen = false;
    bool vsync = true;

    static WindowSettings from(const Settings& settings);
};

}  // namespace lv
