#include "client/Window.h"

#include <SDL.h>

#include <string_view>

#include "client/Gl.h"
#include "client/RenderQuality.h"
#include "engine/core/Log.h"

namespace lv {

#ifndef __EMSCRIPTEN__
namespace {

// Mesa's llvmpipe and softpipe, or SwiftShader: the GL in use draws on the CPU.
bool drawsOnTheCpu() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) return false;
    const std::string_view renderer(name);
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("SwiftShader") != std::string_view::npos;
}

}  // namespace
#endif

std::unique_ptr<Window> Window::open(const WindowSettings& asked, bool hidden, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // A shown window never outgrows the desktop. A hidden one, or one on SDL's offscreen driver
    // (screenshots, tests), draws into its own buffer at the size asked: that driver's "desktop"
    // is a made-up 1024x768.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver != nullptr && std::string_view(driver) == "offscreen";
    SDL_DisplayMode desktop{};
    const bool known = !hidden && !offscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0;
    const WindowSettings settings = asked.fittedTo(known ? desktop.w : 0, known ? desktop.h : 0);
#ifdef __EMSCRIPTEN__
    // WebGL 2, on a canvas the page lays out: the window follows its size, in device pixels.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    constexpr Uint32 pageFlags = SDL_WINDOW_ALLOW_HIGHDPI;
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    constexpr Uint32 pageFlags = 0;
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Four samples a pixel smooth the edges of fences, wires and rotor blades in the player's
    // window; a GL without them gets a plain window instead (below). Hidden windows (tests,
    // screenshots' checks) draw without, which keeps software GL quick.
    const int samples = hidden ? 0 : RenderQuality::current().samples;

    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | pageFlags;
    flags |= hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.fullscreen && !hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->fullscreen_ = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The window and its context with `wanted` samples a pixel, or without where that fails.
    auto create = [&](int wanted) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, wanted > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, wanted);
        w->window_ = SDL_CreateWindow("Loamvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height, flags);
        if (!w->window_ && wanted > 0) {
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
            w->window_ =
                SDL_CreateWindow("Loamvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 settings.width, settings.height, flags);
        }
        if (!w->window_) {
            error = SDL_GetError();
            return false;
        }
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (!w->context_ && wanted > 0) {
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
            w->context_ = SDL_GL_CreateContext(w->window_);
        }
        if (!w->context_) {
            error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
            return false;
        }
        SDL_GL_MakeCurrent(w->window_, w->context_);
        return true;
    };
    // On failure the destructor closes what was opened, and SDL.
    if (!create(samples)) return nullptr;
#ifndef __EMSCRIPTEN__
    // A renderer on the CPU pays for every sample of every pixel, the UI's included: there the
    // window goes without (the 3D view steps down its own pixels when it must, see
    // QualityGovernor), as the page does for software WebGL. The window's pixel format is
    // chosen with it: a new window, not only a new context.
    w->onCpu_ = drawsOnTheCpu();
    if (samples > 0 && w->onCpu_) {
        SDL_GL_DeleteContext(w->context_);
        SDL_DestroyWindow(w->window_);
        w->context_ = nullptr;
        w->window_ = nullptr;
        if (!create(0)) return nullptr;
        Log::info("software OpenGL: the window draws without multisampling");
    }
#endif
    // Adaptive sync first (smoother when a frame is late), then plain vsync.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

float Window::pointScale() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w > 0 ? static_cast<float>(width()) / static_cast<float>(w) : 1.0f;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warn(std::string("fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
}

}  // namespace lv
