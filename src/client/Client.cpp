#include "client/Client.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/ScriptDriver.h"
#include "client/AdsView.h"
#include "client/AudioMixer.h"
#include "client/EffectsRenderer.h"
#include "client/FontSet.h"
#include "client/Gl.h"
#include "client/HeapTuning.h"
#include "client/LabelCache.h"
#include "client/PlayerInput.h"
#include "client/RenderQuality.h"
#include "client/SceneRenderer.h"
#include "client/Screenshot.h"
#include "client/SoundBank.h"
#include "client/TextShaper.h"
#include "client/TextureLibrary.h"
#include "client/UiRenderer.h"
#include "client/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "flight/HeliController.h"
#include "platform/ads/SimulatedAdsPlatform.h"
#include "platform/notices/ToastQueue.h"
#include "platform/settings/Settings.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;

// The page's address named a drawing tier, to measure it: drawn as asked, as LOAMVALE_QUALITY
// does on the desktop.
bool pageFixesTier() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return Module.loamvaleQuality && Module.loamvaleQuality.fixed ? 1 : 0; }) !=
           0;
#else
    return false;
#endif
}

#ifdef __EMSCRIPTEN__
// The automation driver, and the client for where a widget is, for the page to call between
// frames.
ScriptDriver* pageDriver = nullptr;
Client* pageClient = nullptr;
// What the driver's last line printed.
char pageDriverBuffer[64 * 1024];
std::FILE* pageDriverOut = nullptr;
std::string pageDriverText;
#endif

}  // namespace

Client::Client(GameHost& host) : host_(host) {
    quitHook_.quit = [this] { quit_ = true; };
    host_.engine().services().provide(&quitHook_);
}

Client::~Client() {
    host_.engine().setRenderCallback(nullptr);
    host_.engine().services().provide<ApplicationQuit>(nullptr);
    if (alive_) *alive_ = nullptr;
    input_.reset();  // it points at the UI and the ads view
    mixer_.reset();  // the device stops before the samples it reads go
    sounds_.reset();
    // GL objects go while the context is still there.
    ads_.reset();
    ui_.reset();
    scene_.reset();
    sceneTarget_.release();
    effects_.reset();
    labels_.reset();
    sprites_.reset();
    textures_.reset();
    shaper_.reset();
    fonts_.reset();
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    window_.reset();
}

bool Client::open(bool hidden, std::string& error) {
    HeapTuning::keepFreedMemoryForReuse();
    window_ = Window::open(WindowSettings::from(host_.settings()), hidden, error);
    if (!window_) return false;
    if (const auto* renderer = glGetString(GL_RENDERER)) {
        Log::info(std::string("OpenGL renderer: ") + reinterpret_cast<const char*>(renderer));
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the player's folder holds saves, not debug window layouts
    io.LogFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window_->sdl(), window_->glContext());
    ImGui_ImplOpenGL3_Init(kGlslVersion);
    imgui_ = true;

    const std::filesystem::path data = Settings::shippedDefaults().parent_path();
    fonts_ = std::make_unique<FontSet>(FontSet::defaultFiles());
    shaper_ = std::make_unique<TextShaper>(*fonts_);
    labels_ = std::make_unique<LabelCache>(*shaper_);
    textures_ = std::make_unique<TextureLibrary>(data / "textures");
    sprites_ = std::make_unique<TextureLibrary>(data / "sprites");
    effects_ = std::make_unique<EffectsRenderer>();
    scene_ = std::make_unique<SceneRenderer>(*textures_, *effects_);
    scene_->setLeanShading(RenderQuality::current().lean);
    // Measured on llvmpipe with eight cores: a tenth off the frame at the lowest quality step.
    if (window_->drawsOnCpu()) scene_->setFlushEvery(8000);
    ui_ = std::make_unique<UiRenderer>(*labels_, *sprites_);
    ads_ = std::make_unique<AdsView>(*labels_);
    input_ = std::make_unique<PlayerInput>(host_, ui_->taps(), controls_, *ads_);
    input_->remapKeys(host_.settings());
    sounds_ = std::make_unique<SoundBank>(data / "audio");
    mixer_ = std::make_unique<AudioMixer>(*sounds_);
    mixer_->open();

    host_.engine().setRenderCallback([this] { render(); });
    // The engine outlives this client; the listener must not call into a client that is gone.
    alive_ = std::make_shared<Client*>(this);
    std::weak_ptr<Client*> weak = alive_;
    host_.engine().addSceneListener([weak](Scene&) {
        if (auto p = weak.lock(); p && *p) {
            (*p)->effects_->clear();
            (*p)->scene_->forgetScene();
            (*p)->governor_.sceneChanged();
        }
    });
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

int Client::drawnRenderers() const {
    return scene_ ? scene_->drawnLastFrame() : 0;
}
std::size_t Client::drawnWidgets() const {
    return ui_ ? ui_->widgetsLastFrame() : 0;
}

void Client::frame(float dt) {
    frameStart_ = SDL_GetPerformanceCounter();
    inspector_.apply(host_.engine());
    pollEvents(true);
    input_->beforeFrame();
    host_.frame(dt);
}

void Client::pollEvents(bool feedGame) {
    input_->setScreen(
        Vec2{static_cast<float>(window_->width()), static_cast<float>(window_->height())});
    PlayerInput::EventContext context;
    context.feedGame = feedGame;
    context.pointScale = window_->pointScale();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (imgui_) ImGui_ImplSDL2_ProcessEvent(&e);
        const ImGuiIO& io = ImGui::GetIO();
        context.uiWantsMouse = io.WantCaptureMouse;
        context.uiWantsKeys = io.WantCaptureKeyboard;
        switch (input_->handle(e, context)) {
            case PlayerInput::Command::Quit:
                quit_ = true;
                break;
            case PlayerInput::Command::Inspector:
                inspectorOpen_ = !inspectorOpen_;
                break;
            case PlayerInput::Command::Overlay:
                overlay_ = !overlay_;
                break;
            case PlayerInput::Command::Fullscreen:
                window_->setFullscreen(!window_->fullscreen());
                break;
            case PlayerInput::Command::Screenshot:
                requestScreenshot(Screenshot::nextName(host_.dataDir() / "screenshots"));
                break;
            case PlayerInput::Command::None:
                break;
        }
    }
}

void Client::render() {
    if (!window_) return;
    const std::uint64_t start = SDL_GetPerformanceCounter();
    Engine& engine = host_.engine();
    if (scripted_) pollEvents(false);
    if (screenshotAt_ && engine.time().unscaledTime + 1e-6 >= *screenshotAt_) {
        screenshotFile_ = *screenshotPath_;
        screenshotAt_.reset();
    }
    const int w = window_->width(), h = window_->height();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The UI is laid out in drawn pixels: on a scaled display (a phone's page) ImGui must not
    // scale it a second time.
    ImGui::GetIO().DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    ImGui::GetIO().DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    ImGui::NewFrame();

    mixer_->update(engine);
    effects_->simulate(engine, engine.time().deltaTime);
    float scale = RenderQuality::current().sceneScale;
    if (adaptive_) {
        if (lastRender_) {
            governor_.frame(static_cast<double>(start - lastRender_) /
                            static_cast<double>(SDL_GetPerformanceFrequency()));
        }
        scale = std::min(scale, governor_.current().sceneScale);
        scene_->setShadows(governor_.current().shadows);
        scene_->setLocalLightLimit(governor_.current().lights);
        scene_->setLeanShading(RenderQuality::current().lean || governor_.current().lean);
    }
    lastRender_ = start;
    int sceneWidth = w, sceneHeight = h;
    sceneTarget_.begin(w, h, scale, sceneWidth, sceneHeight);
    // Levels of detail go halfway (on a log scale) between the drawn and the window's pixels: the
    // near wheat keeps its ears, and a slow renderer still sheds far triangles with its pixels.
    scene_->setPixelScale(sceneHeight > 0
                              ? std::sqrt(static_cast<float>(h) / static_cast<float>(sceneHeight))
                              : 1.0f);
    scene_->draw(engine, sceneWidth, sceneHeight);
    sceneTarget_.end(w, h);

    const Vec2 screen{static_cast<float>(w), static_cast<float>(h)};
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    ui_->draw(engine, list, screen, input_->primaryTopLeft(), input_->primaryDown());
    if (const ObjectHandle focus = input_->focus(); focus.valid()) {
        GameObject* f = engine.resolve(focus);
        Rect r;
        if (f && ui_->taps().isControl(focus) && ui_->taps().rectOf(*f, r)) {
            const float t = 3.0f;
            list.AddRect({r.x - t, static_cast<float>(h) - (r.y + r.height) - t},
                         {r.x + r.width + t, static_cast<float>(h) - r.y + t},
                         IM_COL32(255, 220, 40, 255), 6.0f, 0, t);
        }
    }
    // The scene draws its own driving and flight controls; over them go only the wheel's turn,
    // the tilt's lean and the walking stick's knob.
    VehicleService* vehicles = VehicleService::of(engine);
    const HeliController* heli = engine.findObjectOfType<HeliController>();
    const bool controlsShown = (vehicles && vehicles->activePlayerVehicle()) || heli;
    input_->setControlsShown(controlsShown);
    controls_.locate(engine, ui_->taps(), screen);
    controls_.draw(list);
    if (const auto* ads = dynamic_cast<const SimulatedAdsPlatform*>(host_.platform().ads)) {
        ads_->draw(list, screen, *ads);
    }
    ui_->drawToast(list, host_.notices().current(), screen);
    inspector_.draw(engine, inspectorOpen_);
    drawOverlay();

    ImGui::Render();
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    // Saving a PNG takes far longer than drawing: that frame says nothing about the game's pace.
    const bool measured = !screenshotFile_ && !keepFrames_;
    if (screenshotFile_ || keepFrames_) {
        glReadBuffer(GL_BACK);
        Screenshot::read(w, h, pixels_);
        keptWidth_ = w;
        keptHeight_ = h;
    }
    if (screenshotFile_) {
        screenshotOk_ = Screenshot::savePng(*screenshotFile_, pixels_, w, h);
        if (screenshotOk_ && !screenshotPath_) {
            showNoticeOfScreenshot(*screenshotFile_);
        }
        screenshotFile_.reset();
        screenshotSaved_ = true;
    }
    labels_->endFrame();
    // The whole frame (input, the game, drawing) up to the swap, which may wait for the display.
    const std::uint64_t from = (!scripted_ && frameStart_) ? frameStart_ : start;
    const std::uint64_t end = SDL_GetPerformanceCounter();
    if (measured)
        stats_.add(static_cast<double>(end - from) /
                   static_cast<double>(SDL_GetPerformanceFrequency()));
    window_->swap();
}

void Client::showNoticeOfScreenshot(const std::filesystem::path& file) {
    std::printf("screenshot: %s\n", file.c_str());
    std::fflush(stdout);
}

void Client::drawOverlay() {
    if (!overlay_) return;
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.6f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration |
                                   ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("frame", nullptr, flags)) {
        ImGui::Text("frame %.2f ms avg, %.2f ms worst", stats_.averageMs(), stats_.worstMs());
        ImGui::Text("renderers %d drawn, %d culled", scene_->drawnLastFrame(),
                    scene_->culledLastFrame());
        ImGui::Text("widgets %zu, labels %zu, particles %zu, voices %zu", ui_->widgetsLastFrame(),
                    labels_->size(), effects_->liveParticles(), mixer_->activeVoices());
        ImGui::Text("scene %s", host_.engine().activeSceneName().c_str());
        ImGui::PlotLines("##ms", stats_.history().data(), static_cast<int>(stats_.history().size()),
                         static_cast<int>(stats_.next()), nullptr, 0.0f, 33.0f, ImVec2(240, 40));
    }
    ImGui::End();
}

void Client::printFrameTimes() const {
    // For the player who asks how it runs, and for the performance checks.
    std::printf("frame time: %.2f ms average, %.2f ms worst of the last %zu frames\n",
                stats_.averageMs(), stats_.worstMs(), stats_.count());
}

bool Client::lastFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    if (keptWidth_ <= 0) return false;
    rgba = pixels_;
    width = keptWidth_;
    height = keptHeight_;
    return true;
}

int Client::run(const ClientOptions& options) {
    // The game as played holds its frame rate; a picture or a scripted check draws the same
    // way every time, and a tier asked for by name is measured as it is.
    adaptiveQuality(!options.screenshot && !options.script && !std::getenv("LOAMVALE_QUALITY") &&
                    !pageFixesTier());
    if (options.screenshot) {
        screenshotAt_ = options.after;
        screenshotPath_ = std::filesystem::path(*options.screenshot);
    }
    if (options.script) {
        scripted_ = true;
        ScriptDriver driver(host_);
        int failures = 0;
        if (*options.script == "-") {
            failures = driver.run(std::cin);
        } else {
            std::ifstream file(*options.script);
            if (!file) {
                std::fprintf(stderr, "loamvale: cannot read script %s\n", options.script->c_str());
                return 2;
            }
            failures = driver.run(file);
        }
        // A short script still gets its picture: the game runs on until the moment asked for.
        for (int i = 0; screenshotAt_ && i < 100000 && !quit_; ++i) host_.frame(kFixedStep);
        printFrameTimes();
        std::printf(failures == 0 ? "ok\n" : "%d failures\n", failures);
        if (screenshotPath_ && !screenshotOk_) return 1;
        return failures == 0 ? 0 : 1;
    }
    if (!host_.boot()) {
        std::fprintf(stderr, "loamvale: the start scene is not there yet\n");
        return 1;
    }
    double elapsed = 0.0;
    lastCounter_ = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
    // The page owns the loop: one frame per animation frame, for as long as the page is open.
    if (!options.screenshot && !options.seconds) {
        pageDriverOut = fmemopen(pageDriverBuffer, sizeof pageDriverBuffer, "w");
        static ScriptDriver driver(host_, pageDriverOut);
        pageDriver = &driver;
        pageClient = this;
        emscripten_set_main_loop_arg(
            [](void* self) {
                Client& c = *static_cast<Client*>(self);
                const std::uint64_t now = SDL_GetPerformanceCounter();
                const float dt =
                    static_cast<float>(static_cast<double>(now - c.lastCounter_) /
                                       static_cast<double>(SDL_GetPerformanceFrequency()));
                c.lastCounter_ = now;
                c.frame(std::min(dt, 0.1f));
            },
            this, 0, true);
    }
#endif
    while (!quit_) {
        float dt = kFixedStep;
        if (!options.screenshot) {
            // The real time since the last frame; a screenshot run steps at a fixed rate, so the
            // same command makes the same picture.
            const std::uint64_t now = SDL_GetPerformanceCounter();
            dt = static_cast<float>(static_cast<double>(now - lastCounter_) /
                                    static_cast<double>(SDL_GetPerformanceFrequency()));
            lastCounter_ = now;
        }
        frame(dt);
        elapsed += dt;
        if (!options.screenshot) {
            // Without vsync (or on a display that ignores it) a frame is never shorter than 4 ms:
            // faster only burns the player's battery.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) /
                                 static_cast<double>(SDL_GetPerformanceFrequency());
            if (spent < 0.004) SDL_Delay(static_cast<Uint32>((0.004 - spent) * 1000.0));
        }
        if (options.seconds && elapsed >= *options.seconds) break;
        if (screenshotPath_ && screenshotSaved_) break;
    }
    printFrameTimes();
    if (screenshotPath_) return screenshotOk_ ? 0 : 1;
    return 0;
}

std::string Client::controlsOnScreen() const {
    std::string out;
    if (!window_ || !ui_) return out;
    const TapTargets& taps = ui_->taps();
    const ObjectHandle first = taps.nextControl({}, 1);
    ObjectHandle at = first;
    const float scale = window_->pointScale(), h = static_cast<float>(window_->height());
    while (at.valid()) {
        Rect r;
        if (GameObject* o = host_.engine().resolve(at); o && taps.rectOf(*o, r)) {
            // Drawn pixels, y up, to the page's CSS pixels, y down.
            out += o->name() + " " + std::to_string(r.x / scale) + " " +
                   std::to_string((h - r.y - r.height) / scale) + " " +
                   std::to_string(r.width / scale) + " " + std::to_string(r.height / scale) + "\n";
        }
        at = taps.nextControl(at, 1);
        if (at == first) break;
    }
    return out;
}

bool Client::tapTargetOf(const std::string& name, Rect& pagePixels) const {
    if (!window_) return false;
    const float scale = window_->pointScale();
    if (name == "AdClose") {
        Vec2 a, b;
        if (!ads_ || !ads_->closeButton(a, b)) return false;
        pagePixels = {a.x / scale, a.y / scale, (b.x - a.x) / scale, (b.y - a.y) / scale};
        return true;
    }
    Scene* scene = host_.engine().activeScene();
    GameObject* o = scene ? scene->find(name, true) : nullptr;
    Rect r;
    if (!o || !ui_ || !ui_->taps().rectOf(*o, r)) return false;
    // Drawn pixels, y up, to the page's CSS pixels, y down.
    const float h = static_cast<float>(window_->height());
    pagePixels = {r.x / scale, (h - r.y - r.height) / scale, r.width / scale, r.height / scale};
    return true;
}

int runClient(GameHost& host, const CommandLine& cl) {
    Client client(host);
    std::string error;
    if (!client.open(false, error)) {
        std::fprintf(
            stderr,
            "loamvale: cannot open a window: %s\n"
            "  (no display? start it from a desktop session, or run \"loamvale --headless\"\n"
            "   to play without a window)\n",
            error.c_str());
        return 1;
    }
    ClientOptions options;
    options.screenshot = cl.screenshot;
    options.after = cl.after.value_or(0.0f);
    options.script = cl.script;
    options.seconds = cl.seconds;
    return client.run(options);
}

}  // namespace lv

#ifdef __EMSCRIPTEN__
// Module.loamvaleScript(line): one line of the automation driver; the number of its failures.
// What the line printed is kept for loamvale_script_output.
extern "C" EMSCRIPTEN_KEEPALIVE int loamvale_script(const char* line) {
    if (!lv::pageDriver) return -1;
    const int before = lv::pageDriver->failures();
    std::rewind(lv::pageDriverOut);
    lv::pageDriver->execute(line, 1);
    std::fflush(lv::pageDriverOut);
    lv::pageDriverText.assign(lv::pageDriverBuffer,
                              std::ftell(lv::pageDriverOut) > 0
                                  ? static_cast<std::size_t>(std::ftell(lv::pageDriverOut))
                                  : 0);
    std::fputs(lv::pageDriverText.c_str(), stdout);
    return lv::pageDriver->failures() - before;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* loamvale_script_output() {
    return lv::pageDriverText.c_str();
}
#endif

#ifdef __EMSCRIPTEN__
// Module.loamvaleTapTarget(name): where the widget of that name takes taps, in the page's
// pixels ("x y width height"), or "" when it is not on screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* loamvale_tap_target(const char* name) {
    static std::string out;
    out.clear();
    lv::Rect r;
    if (lv::pageClient && lv::pageClient->tapTargetOf(name, r)) {
        out = std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) +
              " " + std::to_string(r.height);
    }
    return out.c_str();
}
#endif

#ifdef __EMSCRIPTEN__
// Module.loamvaleDeviceTilt(lean): the page's reading of the phone's orientation sensor, the
// phone turned like a wheel, -1 (left) .. 1 (right); steers in tilt mode.
extern "C" EMSCRIPTEN_KEEPALIVE void loamvale_device_tilt(float lean) {
    if (lv::pageClient) lv::pageClient->deviceTilt(lean);
}
#endif

#ifdef __EMSCRIPTEN__
// Module.loamvaleControls(): Client::controlsOnScreen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* loamvale_controls() {
    static std::string out;
    out = lv::pageClient ? lv::pageClient->controlsOnScreen() : std::string();
    return out.c_str();
}
#endif
