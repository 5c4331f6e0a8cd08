#pragma once

#include <cstdint>

namespace lv {

class Engine;

// The feedback every control gives as a player works it: a click for a button, a softer tick
// for a toggle or a slider. The controls count their presses here (once, in their own press
// path, so no screen has to remember it) and the client sounds the new ones each frame. Counting
// allocates nothing; the driver's sound journal hears them as `ui/click` and `ui/tick`.
class UiSounds {
public:
    static constexpr const char* kClick = "ui/click";
    static constexpr const char* kTick = "ui/tick";

    static void clicked(Engine& engine);
    static void ticked(Engine& engine);
    // How many of each since the engine started (they only ever count up).
    static std::uint32_t clicks(Engine& engine);
    static std::uint32_t ticks(Engine& engine);
};

}  // namespace lv
