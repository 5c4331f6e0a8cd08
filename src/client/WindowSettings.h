#pragma once

namespace lv {

class Settings;

// The window as the player set it in settings.json ("window.width", "window.height",
// "window.fullscreen", "window.vsync"). A size outside what any desktop shows (a typo, 2^31-1)
// is refused with a log line and the default taken, and the window never outgrows the desktop
// it opens on, so the file cannot ask for a window of zero or a million pixels.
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
    // The same, no larger than the desktop (a size of 0 means not known: left as it is).
    WindowSettings fittedTo(int desktopWidth, int desktopHeight) const;
};

}  // namespace lv
