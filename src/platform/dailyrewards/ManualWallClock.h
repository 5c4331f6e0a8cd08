#pragma once

#include "platform/dailyrewards/WallClock.h"

namespace lv {

// A clock that only moves when told to: tests set it and step it by hours or days.
class ManualWallClock final : public WallClock {
public:
    // Starts where an automated run with seed 0 starts (a whole second, so stored texts read back
    // equal), whatever the date the test runs on.
    ManualWallClock();
    explicit ManualWallClock(TimePoint start) : now_(start) {}

    TimePoint now() const override { return now_; }
    void set(TimePoint t) { now_ = t; }
    template <class Rep, class Period>
    void advance(std::chrono::duration<Rep, Period> d) {
        now_ += std::chrono::duration_cast<TimePoint::duration>(d);
    }

private:
    TimePoint now_;
};

}  // namespace lv
