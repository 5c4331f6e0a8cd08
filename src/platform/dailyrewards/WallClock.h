#pragma once

#include <chrono>

namespace lv {

// The device's date and time, as the reward timers see it (the daily rewards, the prize wheel's
// twelve-hour lock). Held behind an interface so tests and QA can move time without waiting.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;
    virtual TimePoint now() const = 0;
};

}  // namespace lv
