#pragma once

#include "engine/input/Input.h"

namespace lv {

// SDL scancodes (physical key positions, so WASD sits where it should on any layout) to the
// engine's key codes. Keys the game has no code for map to KeyCode::None.
class KeyMap {
public:
    static KeyCode fromScancode(int scancode);
};

}  // namespace lv
