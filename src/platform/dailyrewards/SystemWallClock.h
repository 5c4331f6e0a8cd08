#pragma once

#include <functional>
#include <utility>

#include "platform/dailyrewards/WallClock.h"

namespace lv {

// The device's clock, shifted by a fixed offset (zero unless QA sets one for the run).
class SystemWallClock final : public WallClock {
public:
    // `device` stands in for the device's date and time (tests put in another day); without one
    // the system clock is read.
    explicit SystemWallClock(std::function<TimePoint()> device = {}) : device_(std::move(device)) {}
    TimePoint now() const override;
    void setOffset(std::chrono::seconds offset) { offset_ = offset; }

private:
    std::function<TimePoint()> device_;
    std::chrono::seconds offset_{0};
};

}  // namespace lv
