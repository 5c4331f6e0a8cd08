#include "client/PlayerInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameHost.h"
#include "client/AdsView.h"
#include "client/UiRenderer.h"
#include "client/VehicleControls.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "platform/ads/SimulatedAdsPlatform.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

namespace {

constexpr float kDeadZone = 0.15f;

// The widget that takes a tap landing on `o`: the nearest control at or above it, as taps
// bubble up from the picture or label that was hit to the button that owns it.
GameObject* controlOf(GameObject* o) {
    for (; o; o = o->parent()) {
        if (o->getComponent<Button>() || o->getComponent<Toggle>() || o->getComponent<Slider>())
            return o;
    }
    return nullptr;
}

// Tells every component of `o` that has the operation, as a phone reports a press or a release.
void tell(GameObject* o, const char* op) {
    if (!o) return;
    for (const auto& c : o->components()) {
        if (c->type().findOp(op)) c->call(op);
    }
}

float axis(Sint16 v) {
    const float a = static_cast<float>(v) / 32767.0f;
    return std::fabs(a) < kDeadZone ? 0.0f : std::clamp(a, -1.0f, 1.0f);
}

}  // namespace

PlayerInput::PlayerInput(GameHost& host, UiRenderer& ui, VehicleControls& controls, AdsView& ads)
    : host_(host), ui_(ui), controls_(controls), ads_(ads) {}

PlayerInput::~PlayerInput() {
    if (controller_) SDL_GameControllerClose(controller_);
}

void PlayerInput::beforeFrame() {
    applyUi();
    drive();
    touch();
}

void PlayerInput::touch() {
    Input& input = host_.engine().input();
    touches_.clear();
    if (mouseDown_ || touchEnded_) {
        Touch t;
        t.fingerId = 0;
        t.position = Vec2{mouseX_, mouseY_};
        t.deltaPosition = input.mouseDelta();
        t.phase = touchBegan_   ? TouchPhase::Began
                  : touchEnded_ ? TouchPhase::Ended
                  : (t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f)
                      ? TouchPhase::Moved
                      : TouchPhase::Stationary;
        touches_.push_back(t);
    }
    input.setTouches(touches_);
    touchBegan_ = touchEnded_ = false;
}

PlayerInput::Command PlayerInput::handle(const SDL_Event& e, bool feedGame, int windowHeight,
                                         bool uiWantsMouse, bool uiWantsKeys) {
    Input& input = host_.engine().input();
    switch (e.type) {
        case SDL_QUIT:
            return Command::Quit;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            if (down && !e.key.repeat) {
                switch (e.key.keysym.scancode) {
                    case SDL_SCANCODE_F1:
                        return Command::Inspector;
                    case SDL_SCANCODE_F3:
                        return Command::Overlay;
                    case SDL_SCANCODE_F11:
                        return Command::Fullscreen;
                    case SDL_SCANCODE_F12:
                        return Command::Screenshot;
                    default:
                        break;
                }
            }
            if (!feedGame || (down && uiWantsKeys)) break;
            const KeyCode k = keys_.map(e.key.keysym.scancode);
            if (down && navigate(k)) break;
            if (e.key.repeat) break;
            if (k != KeyCode::None) input.setKey(k, down);
            break;
        }
        case SDL_MOUSEMOTION:
            mouseX_ = static_cast<float>(e.motion.x);
            mouseY_ = static_cast<float>(windowHeight - e.motion.y);
            if (controls_.holding()) {
                controls_.pointerMove(
                    Vec2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            }
            if (feedGame) input.setMousePosition(Vec2{mouseX_, mouseY_});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (!feedGame || (down && uiWantsMouse)) break;
            const KeyCode k = e.button.button == SDL_BUTTON_LEFT    ? KeyCode::Mouse0
                              : e.button.button == SDL_BUTTON_RIGHT ? KeyCode::Mouse1
                                                                    : KeyCode::Mouse2;
            input.setKey(k, down);
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseButton(down, static_cast<float>(e.button.x), static_cast<float>(e.button.y),
                            windowHeight);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (feedGame && !uiWantsMouse) input.addScroll(static_cast<float>(e.wheel.y));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (!controller_) {
                controller_ = SDL_GameControllerOpen(e.cdevice.which);
                if (controller_)
                    Log::info(std::string("game controller: ") +
                              SDL_GameControllerName(controller_));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (controller_ && e.cdevice.which == SDL_JoystickInstanceID(
                                                      SDL_GameControllerGetJoystick(controller_))) {
                SDL_GameControllerClose(controller_);
                controller_ = nullptr;
                padThrottle_ = padSteer_ = 0;
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (!controller_) break;
            padSteer_ = axis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX));
            padThrottle_ =
                axis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) -
                axis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) -
                axis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY));
            padThrottle_ = std::clamp(padThrottle_, -1.0f, 1.0f);
            if (feedGame) {
                // The right stick stands for the drone's pitch and roll keys.
                const float rx =
                    axis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_RIGHTX));
                const float ry =
                    axis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_RIGHTY));
                const bool pushed[4] = {ry<-0.5f, ry> 0.5f, rx<-0.5f, rx> 0.5f};
                const KeyCode keys[4] = {KeyCode::I, KeyCode::K, KeyCode::J, KeyCode::L};
                for (int i = 0; i < 4; ++i) {
                    if (pushed[i] == padStick_[i]) continue;
                    padStick_[i] = pushed[i];
                    input.setKey(keys[i], pushed[i]);
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (!feedGame) break;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            KeyCode k = KeyCode::None;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    k = KeyCode::Return;
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_START:
                    k = KeyCode::Escape;
                    break;
                case SDL_CONTROLLER_BUTTON_X:
                    k = KeyCode::Space;
                    break;
                case SDL_CONTROLLER_BUTTON_Y:
                    k = KeyCode::E;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    k = KeyCode::Up;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    k = KeyCode::Down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    k = KeyCode::Left;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    k = KeyCode::Right;
                    break;
                case SDL_CONTROLLER_BUTTON_BACK:
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
                case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
                    // The pad's Tab: the focus steps over the buttons, even while driving.
                    if (down)
                        focus_ = ui_.nextControl(
                            focus_,
                            e.cbutton.button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER ? -1 : 1);
                    return Command::None;
                default:
                    break;
            }
            if (down && navigate(k)) break;
            if (k != KeyCode::None) input.setKey(k, down);
            break;
        }
        default:
            break;
    }
    return Command::None;
}

bool PlayerInput::navigate(KeyCode key) {
    const Input& in = host_.engine().input();
    const bool shift = in.getKey(KeyCode::LeftShift) || in.getKey(KeyCode::RightShift);
    if (key == KeyCode::Tab) {
        focus_ = ui_.nextControl(focus_, shift ? -1 : 1);
        return true;
    }
    if (!ui_.isControl(focus_)) focus_ = {};
    // While driving, the arrows and Return belong to the vehicle unless the player tabbed in.
    if (controlsShown_ && !focus_.valid()) return false;
    Vec2 dir{};
    switch (key) {
        case KeyCode::Up:
            dir = {0, 1};
            break;
        case KeyCode::Down:
            dir = {0, -1};
            break;
        case KeyCode::Left:
            dir = {-1, 0};
            break;
        case KeyCode::Right:
            dir = {1, 0};
            break;
        case KeyCode::Return:
        case KeyCode::Space:
            if (!focus_.valid()) return false;
            clickPending_ = true;
            clicked_ = focus_;
            return true;
        default:
            return false;
    }
    const ObjectHandle next =
        focus_.valid() ? ui_.nearestControl(focus_, dir) : ui_.nextControl({}, 1);
    if (!next.valid()) return false;
    focus_ = next;
    return true;
}

void PlayerInput::mouseButton(bool down, float x, float y, int windowHeight) {
    mouseX_ = x;
    mouseY_ = static_cast<float>(windowHeight) - y;
    Engine& engine = host_.engine();
    // A full-screen ad covers the game: taps go to its close button or nowhere.
    if (ads_.covering()) {
        if (!down && ads_.onClose(Vec2{x, y})) closeAdPending_ = true;
        mouseDown_ = false;
        return;
    }
    GameObject* hit = ui_.hit(engine, Vec2{x, y});
    GameObject* control = controlOf(hit);
    // The scene's driving controls: a hold drives; the wheel, the tilt and the walking stick
    // are the player's alone, while a pedal or steering button goes on to be clicked on release.
    if (down && controls_.pointerDown(engine, ui_, hit, Vec2{x, y}, screen_) && !control) {
        mouseDown_ = true;
        return;
    }
    if (!down && controls_.holding()) {
        controls_.pointerUp(engine);
        if (!pressed_.valid()) {
            mouseDown_ = false;
            return;
        }
    }
    // Controls that act while held (an arm turning, a drone climbing) hear the press and the
    // release through their PointerDown / PointerUp operations, as a phone reports them.
    if (down) {
        mouseDown_ = true;
        touchBegan_ = true;
        pressed_ = control ? control->handle() : ObjectHandle{};
        tell(control, "PointerDown");
        return;
    }
    mouseDown_ = false;
    touchEnded_ = true;
    released_ = pressed_;
    // A click is a press and a release on the same control, as on a touch screen.
    if (control && pressed_.valid() && control->handle() == pressed_) {
        clickPending_ = true;
        clicked_ = pressed_;
    }
    pressed_ = {};
}

void PlayerInput::applyUi() {
    Engine& engine = host_.engine();
    if (closeAdPending_) {
        closeAdPending_ = false;
        if (auto* ads = dynamic_cast<SimulatedAdsPlatform*>(host_.platform().ads))
            ads->closeFullScreen();
    }
    if (clickPending_) {
        clickPending_ = false;
        if (GameObject* o = engine.resolve(clicked_)) {
            if (Button* b = o->getComponent<Button>()) {
                b->click();
            } else if (Toggle* t = o->getComponent<Toggle>()) {
                t->click();
            }
        }
    }
    if (released_.valid()) {
        tell(engine.resolve(released_), "PointerUp");
        released_ = {};
    }
    if (mouseDown_ && pressed_.valid()) {
        GameObject* o = engine.resolve(pressed_);
        Slider* s = o ? o->getComponent<Slider>() : nullptr;
        Rect r;
        if (s && ui_.rectOf(*o, r) && r.width > 0.0f) {
            const float t = std::clamp((mouseX_ - r.x) / r.width, 0.0f, 1.0f);
            s->slideTo(s->minValue + t * (s->maxValue - s->minValue));
        }
    }
}

void PlayerInput::drive() {
    Engine& engine = host_.engine();
    controls_.update(engine);
    const Input& in = engine.input();
    auto held = [&](KeyCode a, KeyCode b) { return in.getKey(a) || in.getKey(b) ? 1.0f : 0.0f; };
    const float keyThrottle =
        std::clamp(held(KeyCode::W, KeyCode::Up) - held(KeyCode::S, KeyCode::Down) + padThrottle_,
                   -1.0f, 1.0f);
    const float keySteer =
        std::clamp(held(KeyCode::D, KeyCode::Right) - held(KeyCode::A, KeyCode::Left) + padSteer_,
                   -1.0f, 1.0f);
    const float throttleBefore = keyThrottle_, steerBefore = keySteer_;
    keyThrottle_ = keyThrottle;
    keySteer_ = keySteer;
    // In the air, or with the forestry arm's controls up, the same keys work those buttons.
    const bool keysTaken = heldKeys_.update(engine, keyThrottle, keySteer, in.getKey(KeyCode::I),
                                            in.getKey(KeyCode::K));

    VehicleService* vehicles = VehicleService::of(engine);
    if (!vehicles && !host_.driveVehicle) return;
    auto send = [&](float throttle, float steer) {
        if (vehicles) {
            vehicles->setInputs(throttle, steer);
        } else {
            host_.driveVehicle(throttle, steer);
        }
    };
    if (keysTaken) {
        // The vehicle lets go of what the keys held before they went to the arm.
        if (driving_) send(0.0f, 0.0f);
        driving_ = false;
        return;
    }
    // A key let go taps the pedal or steering button it stood for (the tutorial counts taps).
    controls_.keyReleased(engine, keyThrottle == 0.0f ? throttleBefore : 0.0f,
                          keySteer == 0.0f ? steerBefore : 0.0f);
    const float throttle = std::clamp(keyThrottle + controls_.throttle(), -1.0f, 1.0f);
    const float steer = std::clamp(keySteer + controls_.steer(), -1.0f, 1.0f);
    const bool active = throttle != 0.0f || steer != 0.0f;
    // Only while the player drives (and once to let go), so the game's own inputs, such as
    // a scripted drive or its buttons, are not overwritten every frame.
    if (active || driving_) send(throttle, steer);
    driving_ = active;
}

}  // namespace lv
