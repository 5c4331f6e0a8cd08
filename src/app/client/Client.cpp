/*
 * Puts the game in a window: SDL events become the engine's input, and OpenGL and ImGui draw the
 * scene with its UI on top. In live play frame() collects events, carries out the clicks they
 * left, sets the driving input and runs the host, whose engine calls back into render(). A
 * scripted run leaves the loop to a ScriptDriver, so render() polls the events there. open() has
 * to succeed before the rest is used, and the destructor undoes it in a set order. SDL's y runs
 * down and the game's runs up, so positions are flipped between the two.
 */
#include "app/client/Client.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/ScriptDriver.h"
#include "app/client/AdsView.h"
#include "app/client/AudioMixer.h"
#include "app/client/EffectsRenderer.h"
#include "app/client/FontSet.h"
#include "app/client/Gl.h"
#include "app/client/KeyMap.h"
#include "app/client/LabelCache.h"
#include "app/client/SceneRenderer.h"
#include "app/client/SoundBank.h"
#include "app/client/Screenshot.h"
#include "app/client/TextShaper.h"
#include "app/client/TextureLibrary.h"
#include "app/client/UiRenderer.h"
#include "app/client/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "platform/ads/SimulatedAdsPlatform.h"
#include "platform/notices/ToastQueue.h"
#include "platform/settings/Settings.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

namespace {

// The step, in seconds, of screenshot runs and of the frames played after a script: a picture
// asked for at 2 s comes after about 120 of them.
constexpr float kFixedStep = 1.0f / 60.0f;
// Travel below 15 percent counts as none, so a stick that rests slightly off centre does not pass
// for driving and overwrite the game's own vehicle inputs.
constexpr float kDeadZone = 0.15f;

// The widget that takes a tap landing on `o`: the nearest control at or above it, as taps
// bubble up from the picture or label that was hit to the button that owns it.
GameObject* controlOf(GameObject* o) {
    // A null start, as from a tap on empty space, falls through to null.
    for (; o; o = o->parent()) {
        if (o->getComponent<Button>() || o->getComponent<Toggle>() || o->getComponent<Slider>()) return o;
    }
    return nullptr;
}

// Brings SDL's -32768..32767 to -1..1; the lowest value lands just below -1, hence the clamp. 3277
// gives 0.10 and is dropped to 0, while 6554 gives 0.20 and is passed on as it is, not rescaled
// from the edge of the dead zone.
float axis(Sint16 v) {
    const float a = static_cast<float>(v) / 32767.0f;
    return std::fabs(a) < kDeadZone ? 0.0f : std::clamp(a, -1.0f, 1.0f);
}

}  // namespace

// The host is held by reference and must outlive the client, whose destructor still calls its
// engine.
Client::Client(GameHost& host) : host_(host) {}

Client::~Client() {
    // The callback captures this client, so the engine has to drop it before anything render()
    // uses is taken down.
    host_.engine().setRenderCallback(nullptr);
    // The scene listener stays registered with the engine. It finds either an expired pointer or
    // this null, and does nothing in both cases.
    if (alive_) *alive_ = nullptr;
    mixer_.reset();  // the device stops before the samples it reads go
    sounds_.reset();
    // GL objects go while the context is still there.
    ads_.reset();
    // Users go before what they were handed: the UI and the ads view before the labels, the scene
    // before the effects and textures, the labels before the shaper, the shaper before the fonts.
    ui_.reset();
    scene_.reset();
    effects_.reset();
    labels_.reset();
    sprites_.reset();
    textures_.reset();
    shaper_.reset();
    fonts_.reset();
    if (controller_) SDL_GameControllerClose(controller_);
    // Set by open() once ImGui is up, so a client whose window did not open skips this.
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    window_.reset();
}

// Builds everything the client draws and plays with. When the window cannot be had it returns
// false with the other members still empty, which the destructor allows for.
bool Client::open(bool hidden, std::string& error) {
    window_ = Window::open(WindowSettings::from(host_.settings()), hidden, error);
    if (!window_) return false;
    // glGetString may give null, in which case there is just no line in the log.
    if (const auto* renderer = glGetString(GL_RENDERER)) {
        Log::info(std::string("OpenGL renderer: ") + reinterpret_cast<const char*>(renderer));
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the player's folder holds saves, not debug window layouts
    io.LogFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window_->sdl(), window_->glContext());
    // This line heads ImGui's own shaders and has to suit the context the window was opened with.
    ImGui_ImplOpenGL3_Init("#version 330 core");
    imgui_ = true;

    keys_.remap(host_.settings());
    // Pictures and sounds are looked for in the folder that holds the shipped default settings.
    const std::filesystem::path data = Settings::shippedDefaults().parent_path();
    // The order below follows the references: the shaper needs the fonts, the labels the shaper,
    // the scene renderer the textures and effects, the UI the labels and sprites, the mixer the
    // sounds.
    fonts_ = std::make_unique<FontSet>(FontSet::defaultFiles());
    shaper_ = std::make_unique<TextShaper>(*fonts_);
    labels_ = std::make_unique<LabelCache>(*shaper_);
    textures_ = std::make_unique<TextureLibrary>(data / "textures");
    sprites_ = std::make_unique<TextureLibrary>(data / "sprites");
    effects_ = std::make_unique<EffectsRenderer>();
    scene_ = std::make_unique<SceneRenderer>(*textures_, *effects_);
    ui_ = std::make_unique<UiRenderer>(*labels_, *sprites_);
    ads_ = std::make_unique<AdsView>(*labels_);
    sounds_ = std::make_unique<SoundBank>(data / "audio");
    mixer_ = std::make_unique<AudioMixer>(*sounds_);
    mixer_->open();

    // Registered once everything render() touches has been made.
    host_.engine().setRenderCallback([this] { render(); });
    // The engine outlives this client; the listener must not call into a client that is gone.
    alive_ = std::make_shared<Client*>(this);
    std::weak_ptr<Client*> weak = alive_;
    host_.engine().addSceneListener([weak](Scene&) {
        if (auto p = weak.lock(); p && *p) (*p)->effects_->clear();
    });
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

// Zero before open() has made the scene renderer; the widget count below does the same for the UI.
int Client::drawnRenderers() const { return scene_ ? scene_->drawnLastFrame() : 0; }
std::size_t Client::drawnWidgets() const { return ui_ ? ui_->widgetsLastFrame() : 0; }

// One frame of live play. Events come first, then the clicks they left, then the driving, so the
// game's step sees input from this frame and not the last. The mouse is passed to the game as a
// single finger with id 0.
void Client::frame(float dt) {
    frameStart_ = SDL_GetPerformanceCounter();
    // The inspector is drawn inside the engine's frame but applied here, outside it.
    inspector_.apply(host_.engine());
    pollEvents(true);
    applyUiInput();
    drive();
    Input& input = host_.engine().input();
    touches_.clear();
    // The release has already cleared mouseDown_, so touchEnded_ is asked too; without it the
    // finger would vanish with no Ended phase.
    if (mouseDown_ || touchEnded_) {
        Touch t;
        t.fingerId = 0;
        t.position = Vec2{mouseX_, mouseY_};
        t.deltaPosition = input.mouseDelta();
        t.phase = touchBegan_ ? TouchPhase::Began
                : touchEnded_ ? TouchPhase::Ended
                : (t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f) ? TouchPhase::Moved
                                                                           : TouchPhase::Stationary;
        touches_.push_back(t);
    }
    // Set even when the list is empty, so that a finger lifted in the last frame is gone in this
    // one.
    input.setTouches(touches_);
    touchBegan_ = touchEnded_ = false;
    host_.frame(dt);
}

// Empties SDL's queue. With feedGame false the window can still be closed and its function keys
// work, but keys and clicks do not reach the game and disturb a script.
void Client::pollEvents(bool feedGame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (imgui_) ImGui_ImplSDL2_ProcessEvent(&e);
        handleEvent(e, feedGame);
    }
}

void Client::handleEvent(const SDL_Event& e, bool feedGame) {
    Input& input = host_.engine().input();
    // While ImGui wants the keyboard or the mouse, presses are kept from the game but releases
    // still pass. Otherwise a key pressed in play and let go over a debug window would stay down.
    const bool uiWantsMouse = imgui_ && ImGui::GetIO().WantCaptureMouse;
    const bool uiWantsKeys = imgui_ && ImGui::GetIO().WantCaptureKeyboard;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            // These keys belong to the window, and their press returns before the game sees it.
            // Repeats are left out, or holding F11 would flip full screen back and forth.
            if (down && !e.key.repeat) {
                switch (e.key.keysym.scancode) {
                    case SDL_SCANCODE_F1: inspectorOpen_ = !inspectorOpen_; return;
                    case SDL_SCANCODE_F3: overlay_ = !overlay_; return;
                    case SDL_SCANCODE_F11: window_->setFullscreen(!window_->fullscreen()); return;
                    case SDL_SCANCODE_F12:
                        requestScreenshot(Screenshot::nextName(host_.dataDir() / "screenshots"));
                        return;
                    default: break;
                }
            }
            if (!feedGame || (down && uiWantsKeys)) return;
            const KeyCode k = keys_.map(e.key.keysym.scancode);
            // Asked before repeats are dropped, so a held arrow walks on from control to control,
            // while the game hears one press per hold.
            if (down && navigate(k)) return;
            if (e.key.repeat) return;
            if (k != KeyCode::None) input.setKey(k, down);
            break;
        }
        case SDL_MOUSEMOTION:
            mouseX_ = static_cast<float>(e.motion.x);
            // SDL measures from the top and the game from the bottom: in a window 720 high, 20
            // becomes 700.
            mouseY_ = static_cast<float>(window_->height() - e.motion.y);
            if (controls_.holding()) {
                // The driving controls work in SDL's coordinates, so they get the point unflipped.
                controls_.pointerMove(Vec2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            }
            if (feedGame) input.setMousePosition(Vec2{mouseX_, mouseY_});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (!feedGame || (down && uiWantsMouse)) return;
            // Any button that is neither left nor right is reported as Mouse2.
            const KeyCode k = e.button.button == SDL_BUTTON_LEFT    ? KeyCode::Mouse0
                              : e.button.button == SDL_BUTTON_RIGHT ? KeyCode::Mouse1
                                                                    : KeyCode::Mouse2;
            input.setKey(k, down);
            if (e.button.button == SDL_BUTTON_LEFT) {
                // The left button alone goes on to taps on ads, driving controls and widgets.
                mouseButton(down, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (feedGame && !uiWantsMouse) input.addScroll(static_cast<float>(e.wheel.y));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // The first pad to open is used, and others are passed over while it is. The number in
            // this event is a device index, but the removal event carries an instance id, which is
            // why that one is compared through the joystick.
            if (!controller_) {
                controller_ = SDL_GameControllerOpen(e.cdevice.which);
                if (controller_) Log::info(std::string("game controller: ") + SDL_GameControllerName(controller_));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (controller_ && e.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
                SDL_GameControllerClose(controller_);
                controller_ = nullptr;
                // An unplugged pad sends no more movement, so its last values would keep the
                // vehicle going.
                padThrottle_ = padSteer_ = 0;
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (!controller_) break;
            padSteer_ = axis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX));
            // SDL's stick reads negative when pushed up, so subtracting it makes forward positive.
            // The right trigger at 0.8 with the stick at -0.6 sums to 1.4, which the clamp below
            // brings to 1.
            padThrottle_ = axis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) -
                           axis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) -
                           axis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY));
            padThrottle_ = std::clamp(padThrottle_, -1.0f, 1.0f);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (!feedGame) break;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // Pad buttons are turned into keys, so menus and game take them along the same path as
            // the keyboard.
            KeyCode k = KeyCode::None;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A: k = KeyCode::Return; break;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_START: k = KeyCode::Escape; break;
                case SDL_CONTROLLER_BUTTON_X: k = KeyCode::Space; break;
                case SDL_CONTROLLER_BUTTON_Y: k = KeyCode::E; break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP: k = KeyCode::Up; break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: k = KeyCode::Down; break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: k = KeyCode::Left; break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: k = KeyCode::Right; break;
                default: break;
            }
            if (down && navigate(k)) break;
            if (k != KeyCode::None) input.setKey(k, down);
            break;
        }
        default:
            break;
    }
}

// Moves the focus between controls or clicks the focused one. True means the key is used up and
// must not reach the game as well.
bool Client::navigate(KeyCode key) {
    const Input& in = host_.engine().input();
    const bool shift = in.getKey(KeyCode::LeftShift) || in.getKey(KeyCode::RightShift);
    if (key == KeyCode::Tab) {
        // Tab comes before the test for driving, so it can bring the focus into the UI even while
        // the vehicle has the arrows.
        focus_ = ui_->nextControl(focus_, shift ? -1 : 1);
        return true;
    }
    // The focused control may have gone with its panel or scene, so a stale focus is dropped
    // before anything relies on it.
    if (!ui_->isControl(focus_)) focus_ = {};
    // While driving, the arrows and Return belong to the vehicle unless the player tabbed in.
    if (controlsShown_ && !focus_.valid()) return false;
    Vec2 dir{};
    switch (key) {
        case KeyCode::Up: dir = {0, 1}; break;
        case KeyCode::Down: dir = {0, -1}; break;
        case KeyCode::Left: dir = {-1, 0}; break;
        case KeyCode::Right: dir = {1, 0}; break;
        case KeyCode::Return:
        case KeyCode::Space:
            // With nothing focused, Return and Space are left to the game.
            if (!focus_.valid()) return false;
            // The click is only noted here; applyUiInput() carries it out after the events are
            // through.
            clickPending_ = true;
            clicked_ = focus_;
            return true;
        default: return false;
    }
    // Without a focus, whichever arrow was pressed just brings one in; with one, the arrow looks
    // for the nearest control that way.
    const ObjectHandle next = focus_.valid() ? ui_->nearestControl(focus_, dir) : ui_->nextControl({}, 1);
    // With no control that way the focus stays put and the key goes on to the game.
    if (!next.valid()) return false;
    focus_ = next;
    return true;
}

// Takes SDL's coordinates and offers the button to a full-screen ad, then to the driving controls,
// then to the scene's widgets. The first that takes it ends the search.
void Client::mouseButton(bool down, float x, float y) {
    mouseX_ = x;
    mouseY_ = static_cast<float>(window_->height()) - y;
    Engine& engine = host_.engine();
    // A full-screen ad covers the game: taps go to its close button or nowhere.
    if (ads_->covering()) {
        // The ad closes on the release, and not here: applyUiInput() does it before the game's
        // next step.
        if (!down && ads_->onClose(Vec2{x, y})) closeAdPending_ = true;
        mouseDown_ = false;
        return;
    }
    // The driving controls lie over the scene's UI, and a hold on them is the player's alone.
    if (down && controlsShown_ && controls_.pointerDown(Vec2{x, y})) {
        mouseDown_ = true;
        return;
    }
    // A hold on the driving controls ends wherever the pointer is let go, so a release that has
    // slid onto a widget does not click it.
    if (!down && controls_.holding()) {
        controls_.pointerUp();
        mouseDown_ = false;
        return;
    }
    GameObject* control = controlOf(ui_->hit(engine, Vec2{x, y}));
    // Controls that act while held (an arm turning, a drone climbing) hear the press and the
    // release through their PointerDown / PointerUp operations, as a phone reports them.
    auto tell = [](GameObject* o, const char* op) {
        // Null comes from a press on empty space, or from a pressed control that no longer exists
        // at the release.
        if (!o) return;
        for (const auto& c : o->components()) {
            if (c->type().findOp(op)) c->call(op);
        }
    };
    if (down) {
        mouseDown_ = true;
        touchBegan_ = true;
        // Kept as a handle and not a pointer, since the object may be destroyed before the button
        // comes up.
        pressed_ = control ? control->handle() : ObjectHandle{};
        tell(control, "PointerDown");
        return;
    }
    mouseDown_ = false;
    touchEnded_ = true;
    // The release goes to the control that was pressed even when the pointer has slid off it;
    // otherwise an arm set turning by the press would not hear that it should stop.
    tell(engine.resolve(pressed_), "PointerUp");
    // A click is a press and a release on the same control, as on a touch screen.
    if (control && pressed_.valid() && control->handle() == pressed_) {
        clickPending_ = true;
        clicked_ = pressed_;
    }
    // Cleared after the comparison above, which needs it. It also ends a slider's drag in
    // applyUiInput().
    pressed_ = {};
}

// Carries out what the events noted: an ad's close, a click, a slider being dragged. There is room
// for one click, so of two in the same batch of events the later one counts.
void Client::applyUiInput() {
    Engine& engine = host_.engine();
    if (closeAdPending_) {
        closeAdPending_ = false;
        // With an ads platform other than the simulated one, the request is dropped.
        if (auto* ads = dynamic_cast<SimulatedAdsPlatform*>(host_.platform().ads)) ads->closeFullScreen();
    }
    if (clickPending_) {
        clickPending_ = false;
        // The clicked object may be gone by now, and then the click is lost without harm.
        if (GameObject* o = engine.resolve(clicked_)) {
            // An object with both a button and a toggle gets the button's click. Sliders are not
            // clicked but follow the pointer below.
            if (Button* b = o->getComponent<Button>()) {
                b->click();
            } else if (Toggle* t = o->getComponent<Toggle>()) {
                t->click();
            }
        }
    }
    if (mouseDown_ && pressed_.valid()) {
        GameObject* o = engine.resolve(pressed_);
        Slider* s = o ? o->getComponent<Slider>() : nullptr;
        Rect r;
        if (s && ui_->rectOf(*o, r) && r.width > 0.0f) {
            // The pointer's place along the width picks the value. On a slider starting at 100 and
            // 200 wide, a pointer at 150 gives 0.25, which is 2.5 on a range from 0 to 10. Past
            // either end the end value holds, and a width of zero was ruled out above because it
            // is the divisor.
            const float t = std::clamp((mouseX_ - r.x) / r.width, 0.0f, 1.0f);
            s->slideTo(s->minValue + t * (s->maxValue - s->minValue));
        }
    }
}

// Adds up keys, pad and on-screen controls and clamps the sum, so opposite keys cancel and two
// sources together stay within full throttle. W with the pad at -0.5 gives 0.5.
void Client::drive() {
    VehicleService* vehicles = VehicleService::of(host_.engine());
    // Without a vehicle service the host's own driveVehicle is used, if it has been set; with
    // neither there is nothing to drive.
    if (!vehicles && !host_.driveVehicle) return;
    const Input& in = host_.engine().input();
    auto held = [&](KeyCode a, KeyCode b) { return in.getKey(a) || in.getKey(b) ? 1.0f : 0.0f; };
    const float throttle = std::clamp(held(KeyCode::W, KeyCode::Up) - held(KeyCode::S, KeyCode::Down) +
                                          padThrottle_ + controls_.throttle(), -1.0f, 1.0f);
    const float steer = std::clamp(held(KeyCode::D, KeyCode::Right) - held(KeyCode::A, KeyCode::Left) +
                                       padSteer_ + controls_.steer(), -1.0f, 1.0f);
    const bool active = throttle != 0.0f || steer != 0.0f;
    // Only while the player drives (and once to let go), so the game's own inputs, such as
    // a scripted drive or its buttons, are not overwritten every frame.
    if (active || driving_) {
        if (vehicles) {
            vehicles->setInputs(throttle, steer);
        } else {
            host_.driveVehicle(throttle, steer);
        }
    }
    // Stored after the test above, so the first idle frame still finds the last frame's true and
    // sends the zeros that stop the vehicle.
    driving_ = active;
}

// Draws one frame when the engine calls for it. The scene goes straight to OpenGL; widgets, focus
// frame, driving controls, ad and toast go into ImGui's background list and lie over one another
// in that order, below the inspector and the overlay.
void Client::render() {
    if (!window_) return;
    const std::uint64_t start = SDL_GetPerformanceCounter();
    Engine& engine = host_.engine();
    // A scripted run does not pass through frame(), so events are taken here to keep the window
    // answering.
    if (scripted_) pollEvents(false);
    // The small margin lets a time added up from steps of 1/60 count as reached when it lands a
    // hair short. The mark is cleared, so the picture is taken once.
    if (screenshotAt_ && engine.time().unscaledTime + 1e-6 >= *screenshotAt_) {
        screenshotFile_ = *screenshotPath_;
        screenshotAt_.reset();
    }
    const int w = window_->width(), h = window_->height();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    mixer_->update(engine);
    // Moved on before the scene is drawn, because the scene renderer was handed these effects and
    // should find them as of this frame.
    effects_->simulate(engine, engine.time().deltaTime);
    scene_->draw(engine, w, h);

    const Vec2 screen{static_cast<float>(w), static_cast<float>(h)};
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    ui_->draw(engine, list, screen, Vec2{mouseX_, static_cast<float>(h) - mouseY_}, mouseDown_);
    if (focus_.valid()) {
        GameObject* f = engine.resolve(focus_);
        Rect r;
        if (f && ui_->isControl(focus_) && ui_->rectOf(*f, r)) {
            const float t = 3.0f;
            // Flips the widget's rectangle to ImGui's downward y and widens it by 3 pixels. With a
            // height of 720, a widget from 100 to 150 is framed from 567 to 623.
            list.AddRect({r.x - t, static_cast<float>(h) - (r.y + r.height) - t},
                         {r.x + r.width + t, static_cast<float>(h) - r.y + t}, IM_COL32(255, 220, 40, 255), 6.0f, 0, t);
        }
    }
    VehicleService* vehicles = VehicleService::of(engine);
    // Kept in a member because navigate() and mouseButton() ask it when the next events come in.
    controlsShown_ = vehicles && vehicles->activePlayerVehicle();
    if (controlsShown_) {
        controls_.layout(screen, vehicles->controlMode());
        controls_.draw(list);
    } else if (controls_.holding()) {
        // The controls have gone while being held, and without this their last throttle and
        // steering would go on.
        controls_.pointerUp();
    }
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
        // The picture must be read before the swap, after which the back buffer's content is
        // undefined.
        glReadBuffer(GL_BACK);
        Screenshot::read(w, h, pixels_);
        keptWidth_ = w;
        keptHeight_ = h;
    }
    if (screenshotFile_) {
        screenshotOk_ = Screenshot::savePng(*screenshotFile_, pixels_, w, h);
        // A picture asked for through the options prints no notice; this one is for the F12 key.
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
    // Ticks become seconds here: with a counter of 10 million ticks a second, 166,667 ticks are
    // 0.0167 s.
    if (measured) stats_.add(static_cast<double>(end - from) / static_cast<double>(SDL_GetPerformanceFrequency()));
    window_->swap();
}

void Client::showNoticeOfScreenshot(const std::filesystem::path& file) {
    std::printf("screenshot: %s\n", file.c_str());
    // Flushed so the line shows at once even when the output goes to a pipe.
    std::fflush(stdout);
}

void Client::drawOverlay() {
    if (!overlay_) return;
    // Placed on its first appearance alone, so the player can drag it elsewhere.
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.6f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("frame", nullptr, flags)) {
        ImGui::Text("frame %.2f ms avg, %.2f ms worst", stats_.averageMs(), stats_.worstMs());
        ImGui::Text("renderers %d drawn, %d culled", scene_->drawnLastFrame(), scene_->culledLastFrame());
        ImGui::Text("widgets %zu, labels %zu, particles %zu, voices %zu", ui_->widgetsLastFrame(),
                    labels_->size(), effects_->liveParticles(), mixer_->activeVoices());
        ImGui::Text("scene %s", host_.engine().activeSceneName().c_str());
        // The history is a ring, so the plot starts at next() and not at index 0. The scale is
        // fixed at 0 to 33 ms, which keeps the line's height comparable from moment to moment.
        ImGui::PlotLines("##ms", stats_.history().data(), static_cast<int>(stats_.history().size()),
                         static_cast<int>(stats_.next()), nullptr, 0.0f, 33.0f, ImVec2(240, 40));
    }
    // ImGui wants End() after Begin() whatever Begin() returned, hence its place outside the
    // block.
    ImGui::End();
}

void Client::printFrameTimes() const {
    // For the player who asks how it runs, and for the performance checks.
    std::printf("frame time: %.2f ms average, %.2f ms worst of the last %zu frames\n", stats_.averageMs(),
                stats_.worstMs(), stats_.count());
}

// False until a frame has been read back, which takes a screenshot or keepFrames_; the arguments
// are then left as they were.
bool Client::lastFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    if (keptWidth_ <= 0) return false;
    rgba = pixels_;
    width = keptWidth_;
    height = keptHeight_;
    return true;
}

// Gives 0 on success, 2 for a script file that cannot be read, and 1 for script failures, a
// picture that was not saved or a start scene that is not there.
int Client::run(const ClientOptions& options) {
    if (options.screenshot) {
        screenshotAt_ = options.after;
        screenshotPath_ = std::filesystem::path(*options.screenshot);
    }
    if (options.script) {
        scripted_ = true;
        ScriptDriver driver(host_);
        int failures = 0;
        // A single dash takes the script from standard input.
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
        // The loop above stops after 100000 steps, about 1667 s of game time, so a picture set for
        // a far moment cannot keep the run going for ever.
        printFrameTimes();
        std::printf(failures == 0 ? "ok\n" : "%d failures\n", failures);
        // A picture that was asked for and not written fails the run even when the script went
        // through.
        if (screenshotPath_ && !screenshotOk_) return 1;
        return failures == 0 ? 0 : 1;
    }
    if (!host_.boot()) {
        std::fprintf(stderr, "loamvale: the start scene is not there yet\n");
        return 1;
    }
    double elapsed = 0.0;
    // Taken again after boot(), so the time spent starting up does not land in the first step.
    lastCounter_ = SDL_GetPerformanceCounter();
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
        // Adds up the steps given to the game: real seconds in normal play, fixed steps in a
        // screenshot run.
        elapsed += dt;
        if (options.seconds && elapsed >= *options.seconds) break;
        // Set whether or not the file could be written, so a failed save ends the loop too and
        // shows in the exit code.
        if (screenshotPath_ && screenshotSaved_) break;
    }
    printFrameTimes();
    if (screenshotPath_) return screenshotOk_ ? 0 : 1;
    return 0;
}

// Opens a visible window for the host and plays in it. When none can be had, the reason is printed
// and 1 returned before any frame has run.
int runClient(GameHost& host, const CommandLine& cl) {
    Client client(host);
    std::string error;
    if (!client.open(false, error)) {
        std::fprintf(stderr,
                     "loamvale: cannot open a window: %s\n"
                     "  (no display? start it from a desktop session, or run \"loamvale --headless\"\n"
                     "   to play without a window)\n",
                     error.c_str());
        return 1;
    }
    ClientOptions options;
    options.screenshot = cl.screenshot;
    // Without a time given, the picture is due at 0 and so is taken from the first frame drawn.
    options.after = cl.after.value_or(0.0f);
    options.script = cl.script;
    options.seconds = cl.seconds;
    return client.run(options);
}

}  // namespace lv
