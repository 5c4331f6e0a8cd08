/*
 * Translates SDL scancodes to key codes through a table with one entry per scancode. The
 * constructor fills it with the defaults from fromScancode(), remap() then overwrites single
 * entries from the settings, and map() only looks up the result.
 */
#include "client/KeyMap.h"

#include <SDL_keyboard.h>
#include <SDL_scancode.h>

#include <string>

#include "engine/core/Log.h"
#include "platform/settings/Settings.h"

namespace lv {

// Letters, digits 1 to 9 and function keys are converted by their distance from the first of the
// run: SDL_SCANCODE_C is 2 past A, so it becomes KeyCode::A + 2. This needs KeyCode to keep those
// runs unbroken and in the same order.
KeyCode KeyMap::fromScancode(int sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    }
    // SDL orders the digit row 1..9 then 0.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    }
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    }
    switch (sc) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_UP:
            return KeyCode::Up;
        case SDL_SCANCODE_DOWN:
            return KeyCode::Down;
        case SDL_SCANCODE_LEFT:
            return KeyCode::Left;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::Right;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

KeyMap::KeyMap() : table_(SDL_NUM_SCANCODES, KeyCode::None) {
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
        table_[static_cast<std::size_t>(sc)] = fromScancode(sc);
}

void KeyMap::remap(const Settings& settings) {
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        const auto code = static_cast<KeyCode>(k);
        const std::string key = "keys." + std::string(Input::keyName(code));
        if (!settings.has(key)) continue;
        const std::string physical = settings.getString(key);
        const SDL_Scancode sc = SDL_GetScancodeFromName(physical.c_str());
        if (sc == SDL_SCANCODE_UNKNOWN) {
            Log::warn("settings " + key + ": no key named \"" + physical + "\"");
            continue;
        }
        table_[static_cast<std::size_t>(sc)] = code;
    }
}

KeyCode KeyMap::map(int scancode) const {
    // Scancodes outside the table, negative ones included, count as keys without a code.
    if (scancode < 0 || scancode >= static_cast<int>(table_.size())) return KeyCode::None;
    return table_[static_cast<std::size_t>(scancode)];
}

}  // namespace lv
