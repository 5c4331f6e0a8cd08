#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/HeldKeys.h"
#include "client/KeyMap.h"
#include "engine/core/ObjectHandle.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_ControllerButtonEvent;
struct _SDL_GameController;

namespace lv {

class GameHost;
class GameObject;
class Settings;
class TapTargets;
class VehicleControls;
class AdsView;

// What the player does with keyboard, mouse, fingers and game controller, turned into the
// game's input. The mouse and each finger are pointers with an id each (the mouse 0, fingers
// from 1), read the same way: taps and drags on the UI widgets (run between frames, as the
// automation driver runs its presses), holds on the driving controls, several at once, the
// close button of a full-screen ad, and the touches the game's cameras read (a drag or a pinch
// on open ground). Keys work the keyboard focus over the controls, the drive and the held
// buttons.
class PlayerInput {
public:
    // Keys the client keeps for itself.
    enum class Command { None, Quit, Inspector, Overlay, Fullscreen, Screenshot };
    // What an event needs to know of the window and the debug windows.
    struct EventContext {
        bool feedGame = true;       // false while a script drives the game: only the client's keys
        float pointScale = 1.0f;    // window coordinates to drawn pixels
        bool uiWantsMouse = false;  // the debug windows have the mouse or the keys
        bool uiWantsKeys = false;
    };
    static constexpr int kMouse = 0;

    PlayerInput(GameHost& host, const TapTargets& taps, VehicleControls& controls,
                const AdsView& ads);
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;
    ~PlayerInput();

    void remapKeys(const Settings& settings) { keys_.remap(settings); }
    Command handle(const SDL_Event& e, const EventContext& context);

    // A pointer (window pixels, y down) goes down, moves or comes up.
    void pointerDown(int id, Vec2 p);
    void pointerMove(int id, Vec2 p);
    void pointerUp(int id, Vec2 p);
    // Between frames: clicks, drags, closing an ad, the vehicle's inputs, the touches.
    void beforeFrame();

    // The window's size in pixels, and whether the driving (or flight) controls were on screen
    // at the last draw.
    void setScreen(Vec2 screen) { screen_ = screen; }
    void setControlsShown(bool shown) { controlsShown_ = shown; }
    // The first pointer down (or the mouse), for the UI's hover and press looks.
    Vec2 primaryTopLeft() const;
    bool primaryDown() const;
    ObjectHandle focus() const { return focus_; }

private:
    static constexpr std::size_t kPointers = 11;  // the mouse and ten fingers
    struct Pointer {
        int id = -1;       // -1: a free slot
        Vec2 position{};   // window pixels, y down
        Vec2 lastFrame{};  // where it was when the game last read it
        Vec2 downAt{};     // where it went down
        bool down = false;
        bool began = false, ended = false;
        bool free = false;     // on open ground, where the cameras read it as a touch
        ObjectHandle pressed;  // the control it went down on
    };

    Command key(const SDL_KeyboardEvent& e, const EventContext& context);
    void mouse(const SDL_Event& e, const EventContext& context);
    void finger(const SDL_TouchFingerEvent& e);
    void controllerDevice(const SDL_Event& e);
    void controllerAxes(bool feedGame);
    Command controllerButton(const SDL_ControllerButtonEvent& e, bool feedGame);
    bool navigate(KeyCode key);
    void queueClick(ObjectHandle h);
    Pointer* pointer(int id);
    const Pointer* primary() const;
    int fingerId(std::int64_t sdlFinger, bool add);
    void applyUi();
    void drive();
    void touch();

    GameHost& host_;
    const TapTargets& taps_;
    VehicleControls& controls_;
    const AdsView& ads_;
    KeyMap keys_;

    std::array<Pointer, kPointers> pointers_{};
    std::array<std::int64_t, kPointers> fingers_{};  // SDL's finger by our id; 0 unused
    std::array<bool, kPointers> fingerUsed_{};
    int primary_ = kMouse;  // the pointer that moves the game's mouse
    Vec2 mouse_{};          // where the mouse is, pressed or not
    ObjectHandle focus_;
    std::array<ObjectHandle, kPointers> clicks_{};  // clicked since the last frame
    std::size_t clickCount_ = 0;
    std::array<ObjectHandle, kPointers> releases_{};  // told PointerUp after their clicks
    std::size_t releaseCount_ = 0;
    bool closeAdPending_ = false;
    bool controlsShown_ = false;
    Vec2 screen_{};
    std::vector<Touch> touches_;
    HeldKeys heldKeys_;

    _SDL_GameController* controller_ = nullptr;
    float padThrottle_ = 0, padSteer_ = 0;
    bool padStick_[4] = {};                 // the right stick pushed towards I, K, J, L
    float keyThrottle_ = 0, keySteer_ = 0;  // keys and pad, last frame
    bool driving_ = false;
};

}  // namespace lv
