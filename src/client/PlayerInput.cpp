#include "client/PlayerInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameHost.h"
#include "client/AdsView.h"
#include "client/TapTargets.h"
#include "client/VehicleControls.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "garage/MapScroll.h"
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

PlayerInput::PlayerInput(GameHost& host, const TapTargets& taps, VehicleControls& controls,
                         const AdsView& ads)
    : host_(host), taps_(taps), controls_(controls), ads_(ads) {}

PlayerInput::~PlayerInput() {
    if (controller_) SDL_GameControllerClose(controller_);
}

void PlayerInput::beforeFrame() {
    applyUi();
    drive();
    touch();
}

PlayerInput::Command PlayerInput::handle(const SDL_Event& e, const EventContext& context) {
    switch (e.type) {
        case SDL_QUIT:
            return Command::Quit;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return key(e.key, context);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            mouse(e, context);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (context.feedGame) finger(e.tfinger);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            controllerDevice(e);
            break;
        case SDL_CONTROLLERAXISMOTION:
            controllerAxes(context.feedGame);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return controllerButton(e.cbutton, context.feedGame);
        default:
            break;
    }
    return Command::None;
}

PlayerInput::Command PlayerInput::key(const SDL_KeyboardEvent& e, const EventContext& context) {
    const bool down = e.type == SDL_KEYDOWN;
    if (down && !e.repeat) {
        switch (e.keysym.scancode) {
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
    if (!context.feedGame || (down && context.uiWantsKeys)) return Command::None;
    const KeyCode k = keys_.map(e.keysym.scancode);
    if (down && navigate(k)) return Command::None;
    if (!e.repeat && k != KeyCode::None) host_.engine().input().setKey(k, down);
    return Command::None;
}

void PlayerInput::mouse(const SDL_Event& e, const EventContext& context) {
    // A touch screen's fingers arrive as fingers; SDL's mouse made from them is left out.
    if (e.type == SDL_MOUSEWHEEL) {
        if (context.feedGame && !context.uiWantsMouse)
            host_.engine().input().addScroll(static_cast<float>(e.wheel.y));
        return;
    }
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        const Vec2 p{static_cast<float>(e.motion.x) * context.pointScale,
                     static_cast<float>(e.motion.y) * context.pointScale};
        mouse_ = p;
        pointerMove(kMouse, p);
        if (context.feedGame && primary_ == kMouse)
            host_.engine().input().setMousePosition(Vec2{p.x, screen_.y - p.y});
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID) return;
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    if (!context.feedGame || (down && context.uiWantsMouse)) return;
    const Vec2 p{static_cast<float>(e.button.x) * context.pointScale,
                 static_cast<float>(e.button.y) * context.pointScale};
    mouse_ = p;
    if (e.button.button == SDL_BUTTON_LEFT) {
        if (down) {
            pointerDown(kMouse, p);
        } else {
            pointerUp(kMouse, p);
        }
        return;
    }
    host_.engine().input().setKey(
        e.button.button == SDL_BUTTON_RIGHT ? KeyCode::Mouse1 : KeyCode::Mouse2, down);
}

int PlayerInput::fingerId(std::int64_t sdlFinger, bool add) {
    for (std::size_t i = 1; i < kPointers; ++i) {
        if (fingerUsed_[i] && fingers_[i] == sdlFinger) return static_cast<int>(i);
    }
    if (!add) return -1;
    for (std::size_t i = 1; i < kPointers; ++i) {
        if (fingerUsed_[i]) continue;
        fingerUsed_[i] = true;
        fingers_[i] = sdlFinger;
        return static_cast<int>(i);
    }
    return -1;  // more fingers than a hand has: the extra one is not read
}

void PlayerInput::finger(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's fingers made from the mouse
    const Vec2 p{e.x * screen_.x, e.y * screen_.y};
    const int id = fingerId(e.fingerId, e.type == SDL_FINGERDOWN);
    if (id < 0) return;
    if (e.type == SDL_FINGERDOWN) {
        pointerDown(id, p);
    } else if (e.type == SDL_FINGERMOTION) {
        pointerMove(id, p);
    } else {
        pointerUp(id, p);
        fingerUsed_[static_cast<std::size_t>(id)] = false;
    }
}

PlayerInput::Pointer* PlayerInput::pointer(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= kPointers) return nullptr;
    return &pointers_[static_cast<std::size_t>(id)];
}

const PlayerInput::Pointer* PlayerInput::primary() const {
    return &pointers_[static_cast<std::size_t>(primary_)];
}

Vec2 PlayerInput::primaryTopLeft() const {
    return primary_ == kMouse ? mouse_ : primary()->position;
}

bool PlayerInput::primaryDown() const {
    return primary()->down;
}

void PlayerInput::pointerDown(int id, Vec2 p) {
    Pointer* ptr = pointer(id);
    if (!ptr) return;
    if (ptr->down) pointerUp(id, p);  // a release that never came
    *ptr = Pointer{};
    ptr->id = id;
    ptr->position = ptr->lastFrame = ptr->downAt = p;
    ptr->down = true;
    Engine& engine = host_.engine();
    // The first finger down, when no other is, moves the game's mouse, as a phone's would.
    const bool othersDown = std::any_of(pointers_.begin(), pointers_.end(),
                                        [&](const Pointer& o) { return o.down && o.id != id; });
    if (!othersDown) primary_ = id;
    if (primary_ == id) {
        engine.input().setMousePosition(Vec2{p.x, screen_.y - p.y});
        engine.input().setKey(KeyCode::Mouse0, true);
    }
    // A full-screen ad covers the game: taps go to its close button or nowhere.
    if (ads_.covering()) return;
    GameObject* hit = taps_.hit(engine, p);
    GameObject* control = controlOf(hit);
    // The scene's driving controls: a hold drives; the wheel, the tilt and the walking stick
    // are the player's alone, while a pedal or steering button goes on to be clicked on release.
    const bool drives = controls_.pointerDown(id, engine, taps_, hit, p, screen_);
    if (drives && !control) return;
    if (!control) {
        ptr->free = true;
        ptr->began = true;
        return;
    }
    // Controls that act while held (an arm turning, a drone climbing) hear the press and the
    // release through their PointerDown / PointerUp operations, as a phone reports them.
    ptr->pressed = control->handle();
    tell(control, "PointerDown");
}

void PlayerInput::pointerMove(int id, Vec2 p) {
    Pointer* ptr = pointer(id);
    if (!ptr || !ptr->down) return;
    ptr->position = p;
    // On a strip that slides (the level map), a press that travels is the strip dragged, not a
    // tap of the stop it started on: from here on it is a touch on open ground.
    if (ptr->pressed.valid() && !ptr->free) {
        const float dx = p.x - ptr->downAt.x, dy = p.y - ptr->downAt.y;
        const float far = 14.0f * std::max(1.0f, screen_.y / 720.0f);
        Engine& engine = host_.engine();
        if (dx * dx + dy * dy > far * far && engine.findObjectOfType<MapScroll>()) {
            if (GameObject* control = engine.resolve(ptr->pressed)) tell(control, "PointerUp");
            ptr->pressed = {};
            ptr->free = ptr->began = true;
            ptr->lastFrame = p;
        }
    }
    controls_.pointerMove(id, p);
    if (primary_ == id && id != kMouse)
        host_.engine().input().setMousePosition(Vec2{p.x, screen_.y - p.y});
}

void PlayerInput::pointerUp(int id, Vec2 p) {
    Pointer* ptr = pointer(id);
    if (!ptr || !ptr->down) return;
    ptr->position = p;
    ptr->down = false;
    Engine& engine = host_.engine();
    if (primary_ == id) engine.input().setKey(KeyCode::Mouse0, false);
    if (ads_.covering()) {
        if (ads_.onClose(p)) closeAdPending_ = true;
        ptr->pressed = {};
        return;
    }
    controls_.pointerUp(id, engine);
    if (ptr->free) ptr->ended = true;
    if (!ptr->pressed.valid()) return;
    // A click is a press and a release on the same control, as on a touch screen.
    GameObject* control = controlOf(taps_.hit(engine, p));
    if (control && control->handle() == ptr->pressed) queueClick(ptr->pressed);
    if (releaseCount_ < releases_.size()) releases_[releaseCount_++] = ptr->pressed;
    ptr->pressed = {};
}

void PlayerInput::queueClick(ObjectHandle h) {
    if (clickCount_ < clicks_.size()) clicks_[clickCount_++] = h;
}

void PlayerInput::touch() {
    Input& input = host_.engine().input();
    touches_.clear();
    for (Pointer& p : pointers_) {
        if (!p.free || (!p.down && !p.ended)) continue;
        Touch t;
        t.fingerId = p.id;
        t.position = Vec2{p.position.x, screen_.y - p.position.y};
        t.deltaPosition = Vec2{p.position.x - p.lastFrame.x, p.lastFrame.y - p.position.y};
        t.phase = p.began   ? TouchPhase::Began
                  : p.ended ? TouchPhase::Ended
                  : (t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f)
                      ? TouchPhase::Moved
                      : TouchPhase::Stationary;
        touches_.push_back(t);
        p.lastFrame = p.position;
        p.began = false;
        if (p.ended) p.free = p.ended = false;
    }
    input.setTouches(touches_);
}

void PlayerInput::controllerDevice(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (controller_) return;
        controller_ = SDL_GameControllerOpen(e.cdevice.which);
        if (controller_)
            Log::info(std::string("game controller: ") + SDL_GameControllerName(controller_));
        return;
    }
    if (controller_ &&
        e.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        padThrottle_ = padSteer_ = 0;
    }
}

void PlayerInput::controllerAxes(bool feedGame) {
    if (!controller_) return;
    auto read = [this](SDL_GameControllerAxis a) {
        return axis(SDL_GameControllerGetAxis(controller_, a));
    };
    padSteer_ = read(SDL_CONTROLLER_AXIS_LEFTX);
    padThrottle_ =
        std::clamp(read(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) - read(SDL_CONTROLLER_AXIS_TRIGGERLEFT) -
                       read(SDL_CONTROLLER_AXIS_LEFTY),
                   -1.0f, 1.0f);
    if (!feedGame) return;
    // The right stick stands for the drone's pitch and roll keys.
    const float rx = read(SDL_CONTROLLER_AXIS_RIGHTX), ry = read(SDL_CONTROLLER_AXIS_RIGHTY);
    const bool pushed[4] = {ry<-0.5f, ry> 0.5f, rx<-0.5f, rx> 0.5f};
    const KeyCode keys[4] = {KeyCode::I, KeyCode::K, KeyCode::J, KeyCode::L};
    for (int i = 0; i < 4; ++i) {
        if (pushed[i] == padStick_[i]) continue;
        padStick_[i] = pushed[i];
        host_.engine().input().setKey(keys[i], pushed[i]);
    }
}

PlayerInput::Command PlayerInput::controllerButton(const SDL_ControllerButtonEvent& e,
                                                   bool feedGame) {
    if (!feedGame) return Command::None;
    const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    KeyCode k = KeyCode::None;
    switch (e.button) {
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
                focus_ = taps_.nextControl(focus_,
                                           e.button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER ? -1 : 1);
            return Command::None;
        default:
            break;
    }
    if (down && navigate(k)) return Command::None;
    if (k != KeyCode::None) host_.engine().input().setKey(k, down);
    return Command::None;
}

bool PlayerInput::navigate(KeyCode key) {
    const Input& in = host_.engine().input();
    const bool shift = in.getKey(KeyCode::LeftShift) || in.getKey(KeyCode::RightShift);
    if (key == KeyCode::Tab) {
        focus_ = taps_.nextControl(focus_, shift ? -1 : 1);
        return true;
    }
    if (!taps_.isControl(focus_)) focus_ = {};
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
            queueClick(focus_);
            return true;
        default:
            return false;
    }
    const ObjectHandle next =
        focus_.valid() ? taps_.nearestControl(focus_, dir) : taps_.nextControl({}, 1);
    if (!next.valid()) return false;
    focus_ = next;
    return true;
}

void PlayerInput::applyUi() {
    Engine& engine = host_.engine();
    if (closeAdPending_) {
        closeAdPending_ = false;
        if (auto* ads = dynamic_cast<SimulatedAdsPlatform*>(host_.platform().ads))
            ads->closeFullScreen();
    }
    for (std::size_t i = 0; i < clickCount_; ++i) {
        if (GameObject* o = engine.resolve(clicks_[i])) {
            if (Button* b = o->getComponent<Button>()) {
                b->click();
            } else if (Toggle* t = o->getComponent<Toggle>()) {
                t->click();
            }
        }
    }
    clickCount_ = 0;
    for (std::size_t i = 0; i < releaseCount_; ++i) tell(engine.resolve(releases_[i]), "PointerUp");
    releaseCount_ = 0;
    // A slider held follows its pointer across.
    for (const Pointer& p : pointers_) {
        if (!p.down || !p.pressed.valid()) continue;
        GameObject* o = engine.resolve(p.pressed);
        Slider* s = o ? o->getComponent<Slider>() : nullptr;
        Rect r;
        if (s && taps_.rectOf(*o, r) && r.width > 0.0f) {
            const float t = std::clamp((p.position.x - r.x) / r.width, 0.0f, 1.0f);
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
