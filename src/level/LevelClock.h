#pragma once

#include <string>

namespace lv {

// What the play screen's clock shows for the seconds left. The label is rewritten every frame,
// so the text is built without touching the heap (short texts stay inside std::string).
class LevelClock {
public:
    // Whole minutes of the time left, rounded down (so a negative time gives -1).
    static float minutesOf(float timer);
    // The seconds part, with the sign of the time; never above 59 so 59.7 s reads 0:59.
    static float secondOf(float timer);
    // Minutes as a plain number, a colon, the seconds rounded to two digits, one trailing space:
    // 150.4 s left reads "2:30 ".
    static void format(float minutes, float second, std::string& out);
    static std::string format(float minutes, float second);
};

}  // namespace lv
