#pragma once

#include <string>

namespace lv {

// The figures of the clear and fail screens (their events are named by `AnalyticsEvents`).
class LevelStatistics {
public:
    // Which of the three star objects a result earns (0, 1, 2), or -1 for none, from the seconds
    // left and the damage bar's fill. The tests are as the game has always made them: a quick
    // finish or little damage gives the first star.
    static int starFor(float timeLeft, float damage);
    // Damage in per cent as a general number of up to seven significant digits: 9.7575.
    static std::string damageText(float damageFill);
    // A gauge's fill in whole per cent, halves to even.
    static std::string gaugeText(float fill);
};

}  // namespace lv
