#pragma once

#include <chrono>

#include "platform/dailyrewards/WallClock.h"

namespace lv {

// The reward timers' clock in automated runs (the autopilot, driver scripts, tests): it starts at
// a moment fixed by the run's seed and then moves only with the frames the run plays. What the
// daily rewards and the prize wheel allow then depends on how long the run has played, as it
// would for a player who played that long, and never on the date the run happens on.
class SimulatedWallClock final : public WallClock {
public:
    explicit SimulatedWallClock(TimePoint start) : start_(start) {}

    // Where a run with this seed starts: midnight (UTC) of Monday 6 January 2025 plus the seed's
    // hour of that week. No time zone moves its clocks in that week, so the wheel's moment, kept
    // as local time, always reads back as written.
    static TimePoint startFor(unsigned seed);

    TimePoint now() const override;
    // One frame's time; the run's clock follows the frames as they are played.
    void advance(double seconds) { elapsed_ += seconds; }
    // QA's shift of the clock (clock.offset_seconds), on top of the time played.
    void setOffset(std::chrono::seconds offset) { offset_ = offset; }

private:
    TimePoint start_;
    double elapsed_ = 0.0;
    std::chrono::seconds offset_{0};
};

}  // namespace lv
