/*
 * Turns key names into key codes and keeps the input state of a frame. setKey compares each report
 * with the held flags to derive press and release edges, while mouse moves add up into a delta.
 * endFrame must run after the frame's readers, since it wipes edges and movement but leaves held
 * keys down.
 */
#include "engine/input/Input.h"

namespace lv {

namespace {

// Indexed by the numeric value of KeyCode, so the order must match the enum; the assert below
// checks only the length.
constexpr std::string_view kNames[] = {
    "None",      "Space",     "Escape",     "Return",      "Tab",
    "Backspace", "Up",        "Down",       "Left",        "Right",
    "A",         "B",         "C",          "D",           "E",
    "F",         "G",         "H",          "I",           "J",
    "K",         "L",         "M",          "N",           "O",
    "P",         "Q",         "R",          "S",           "T",
    "U",         "V",         "W",          "X",           "Y",
    "Z",         "Alpha0",    "Alpha1",     "Alpha2",      "Alpha3",
    "Alpha4",    "Alpha5",    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",    "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",  "F1",         "F2",          "F3",
    "F4",        "F5",        "F6",         "F7",          "F8",
    "F9",        "F10",       "F11",        "F12",         "Mouse0",
    "Mouse1",    "Mouse2",
};
static_assert(std::size(kNames) == static_cast<std::size_t>(KeyCode::Count));

}  // namespace

KeyCode Input::keyFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    }
    // Single characters as typed: "l" is the L key.
    if (name.size() == 1) {
        // Reached by lowercase letters and digits, as "A" already matched the table: '7' gives
        // Alpha0 + 7, which is Alpha7.
        char c = name[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    return KeyCode::None;
}

std::string_view Input::keyName(KeyCode key) {
    return kNames[index(key)];
}

void Input::setKey(KeyCode key, bool down) {
    // Unknown names come back from keyFromName as None, so dropping it here keeps them from
    // registering as a held key.
    if (key == KeyCode::None) return;
    std::size_t i = index(key);
    // Edges need the old held_ value, so it is overwritten last. A repeated down report adds no
    // new press, and a tap within one frame leaves both edges set.
    if (down && !held_[i]) pressed_[i] = true;
    if (!down && held_[i]) released_[i] = true;
    held_[i] = down;
}

float Input::getAxis(std::string_view axis) const {
    auto pair = [&](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        // Opposite keys cancel to 0, while Right and D together still give 1.
        float v = 0.0f;
        if (getKey(pos1) || getKey(pos2)) v += 1.0f;
        if (getKey(neg1) || getKey(neg2)) v -= 1.0f;
        return v;
    };
    if (axis == "Horizontal") return pair(KeyCode::Left, KeyCode::A, KeyCode::Right, KeyCode::D);
    if (axis == "Vertical") return pair(KeyCode::Down, KeyCode::S, KeyCode::Up, KeyCode::W);
    if (axis == "Mouse X") return mouseDelta_.x;
    if (axis == "Mouse Y") return mouseDelta_.y;
    if (axis == "Mouse ScrollWheel") return scroll_;
    return 0.0f;
}

void Input::setMousePosition(Vec2 position) {
    // Adds to the delta so several moves in one frame count: x from 10 to 13 to 18 gives 8.
    mouseDelta_ = Vec2{mouseDelta_.x + position.x - mousePosition_.x,
                       mouseDelta_.y + position.y - mousePosition_.y};
    mousePosition_ = position;
}

void Input::endFrame() {
    pressed_.fill(false);
    released_.fill(false);
    mouseDelta_ = Vec2{};
    scroll_ = 0.0f;
    for (auto& t : touches_) t.deltaPosition = Vec2{};
}

}  // namespace lv
