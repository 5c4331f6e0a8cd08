#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace lv {

enum class KeyCode : std::uint8_t {
    None,
    Space,
    Escape,
    Return,
    Tab,
    Backspace,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse0,
    Mouse1,
    Mouse2,
    Count
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

// Input state of the current frame: held keys, keys pressed or released since the last frame,
// mouse position and movement, touches. The client (or the driver) feeds it between frames.
class Input {
public:
    static KeyCode keyFromName(std::string_view name);
    static std::string_view keyName(KeyCode key);

    bool getKey(KeyCode key) const { return held_[index(key)]; }
    bool getKeyDown(KeyCode key) const { return pressed_[index(key)]; }
    bool getKeyUp(KeyCode key) const { return released_[index(key)]; }
    void setKey(KeyCode key, bool down);

    // -1..1 from the arrow keys and WASD ("Horizontal", "Vertical"), or the mouse movement of
    // this frame ("Mouse X", "Mouse Y"), or the scroll wheel ("Mouse ScrollWheel").
    float getAxis(std::string_view axis) const;

    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    void setMousePosition(Vec2 position);
    void addScroll(float amount) { scroll_ += amount; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& getTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    void setTouches(const std::vector<Touch>& touches) { touches_ = touches; }

    // Clears the edges (pressed / released this frame) and the per-frame movement.
    void endFrame();

private:
    static std::size_t index(KeyCode key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> pressed_{};
    std::array<bool, kKeys> released_{};
    Vec2 mousePosition_{};
    Vec2 mouseDelta_{};
    float scroll_ = 0.0f;
    std::vector<Touch> touches_;
};

}  // namespace lv
