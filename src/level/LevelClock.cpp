#include "level/LevelClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lv {

float LevelClock::minutesOf(float timer) {
    return std::floor(timer / 60.0f);
}

float LevelClock::secondOf(float timer) {
    return std::min(std::fmod(timer, 60.0f), 59.0f);
}

void LevelClock::format(float minutes, float second, std::string& out) {
    // Two-digit seconds round half away from zero, as the clock always has; a value that rounds
    // to zero prints without a sign.
    const long wholeSeconds = std::lround(second);
    const long wholeMinutes = std::lround(minutes);
    char buffer[48];
    if (wholeSeconds < 0) {
        std::snprintf(buffer, sizeof buffer, "%ld:-%02ld ", wholeMinutes, -wholeSeconds);
    } else {
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld ", wholeMinutes, wholeSeconds);
    }
    out.assign(buffer);
}

std::string LevelClock::format(float minutes, float second) {
    std::string out;
    format(minutes, second, out);
    return out;
}

}  // namespace lv
