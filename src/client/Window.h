#pragma once

#include <memory>
#include <string>

#include "client/WindowSettings.h"

struct SDL_Window;

namespace lv {

// The game's window and its OpenGL 3.3 core context. Opening fails softly (no display, no GL):
// the caller gets the reason and tells the player instead of crashing.
class Window {
public:
    static std::unique_ptr<Window> open(const WindowSettings& settings, bool hidden,
                                        std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* sdl() const { return window_; }
    void* glContext() const { return context_; }
    // Size in pixels of what GL draws into (differs from the window size on scaled displays).
    int width() const;
    int height() const;
    // Drawn pixels per window coordinate (the mouse's unit), above 1 on scaled displays.
    float pointScale() const;
    void swap();
    void setFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    // The desktop's GL draws on the CPU (llvmpipe, softpipe, SwiftShader).
    bool drawsOnCpu() const { return onCpu_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool onCpu_ = false;
};

}  // namespace lv
