#pragma once

#include <vector>

#include "client/HeldKeys.h"
#include "client/KeyMap.h"
#include "engine/core/ObjectHandle.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"

union SDL_Event;
struct _SDL_GameController;

namespace lv {

class GameHost;
class GameObject;
class Settings;
class UiRenderer;
class VehicleControls;
class AdsView;

// What the player does with keyboard, mouse and game controller, turned into the game's input:
// keys and mouse for Input, taps and drags on the UI widgets (run between frames, as the
// automation driver runs its presses), keyboard focus over the controls, the driving controls
// and the vehicle service's inputs, the close button of a full-screen ad, and a touch from the
// mouse for the game's touch code.
class PlayerInput {
public:
    // Keys the client keeps for itself.
    enum class Command { None, Quit, Inspector, Overlay, Fullscreen, Screenshot };

    PlayerInput(GameHost& host, UiRenderer& ui, VehicleControls& controls, AdsView& ads);
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;
    ~PlayerInput();

    void remapKeys(const Settings& settings) { keys_.remap(settings); }
    // One event. `feedGame` false while a script drives the game (only the client's own keys
    // count then); `uiWantsMouse` / `uiWantsKeys` when the debug windows have them.
    Command handle(const SDL_Event& e, bool feedGame, int windowHeight, bool uiWantsMouse,
                   bool uiWantsKeys);
    // Between frames: clicks, drags, closing an ad, the vehicle's inputs, the touch.
    void beforeFrame();

    // Whether the driving (or flight) controls were on screen at the last draw, and the window.
    void setControlsShown(bool shown, Vec2 screen) {
        controlsShown_ = shown;
        screen_ = screen;
    }
    Vec2 mouseTopLeft(int windowHeight) const {
        return {mouseX_, static_cast<float>(windowHeight) - mouseY_};
    }
    bool mouseDown() const { return mouseDown_; }
    ObjectHandle focus() const { return focus_; }

private:
    void mouseButton(bool down, float x, float y, int windowHeight);
    bool navigate(KeyCode key);
    void applyUi();
    void drive();
    void touch();
    void controllerAxes();

    GameHost& host_;
    UiRenderer& ui_;
    VehicleControls& controls_;
    AdsView& ads_;
    KeyMap keys_;

    float mouseX_ = 0, mouseY_ = 0;  // y up, as the game reads the mouse
    bool mouseDown_ = false;
    bool touchBegan_ = false, touchEnded_ = false;
    ObjectHandle pressed_;
    ObjectHandle released_;  // told PointerUp after its click, so a release ends a tap's burst
    ObjectHandle focus_;
    bool clickPending_ = false;
    ObjectHandle clicked_;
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
