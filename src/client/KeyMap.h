#pragma once

#include <vector>

#include "engine/input/Input.h"

namespace lv {

class Settings;

// SDL scancodes (physical key positions, so WASD sits where it should on any layout) to the
// engine's key codes. Keys the game has no code for map to KeyCode::None. The player can move a
// game key to another physical key in settings.json: "keys": {"Up": "I", "Space": "Left Ctrl"}
// (game key names as the driver writes them, physical keys by SDL's names); the default key
// keeps working too.
class KeyMap {
public:
    KeyMap();
    static KeyCode fromScancode(int scancode);
    // Applies the "keys.*" settings; unknown names are logged and skipped.
    void remap(const Settings& settings);
    KeyCode map(int scancode) const;

private:
    std::vector<KeyCode> table_;
};

}  // namespace lv
