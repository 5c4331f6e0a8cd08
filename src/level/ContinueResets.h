#pragma once

#include <cstddef>

namespace lv {

// The class-wide flags of the player's machines (the damage of the tractor add-on, harvester,
// transport truck and helicopter, the fuel offer) that a continue clears. Each component registers
// its own reset once, so the level controller can clear them without knowing the machines:
//     static const bool registered = ContinueResets::add([] { HarvesterTest::oncetime2 = false; });
class ContinueResets {
public:
    using Reset = void (*)();
    static constexpr std::size_t capacity = 16;
    // False (and logged) when the table is full.
    static bool add(Reset reset);
    static void runAll();
};

}  // namespace lv
