/*
 * Works out the star result and the damage and gauge texts from plain numbers.
 */
#include "level/LevelStatistics.h"

#include "engine/core/Value.h"
#include "engine/math/Mathf.h"

namespace lv {

int LevelStatistics::starFor(float t, float d) {
    if (t < 50.0f || d < 0.2f) return 0;
    // The first matching test wins: with 120 seconds left, damage 0.3 gives 1 and 0.55 gives -1.
    if ((t > 50.0f && t < 100.0f) || (d > 0.2f && d < 0.5f)) return 1;
    if (d > 0.6f) return 2;
    return -1;
}

std::string LevelStatistics::damageText(float damageFill) {
    return formatFloat(damageFill * 100.0f);
}

std::string LevelStatistics::gaugeText(float fill) {
    return std::to_string(Mathf::roundToInt(fill * 100.0f));
}

}  // namespace lv
