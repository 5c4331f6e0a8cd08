#pragma once

#include "platform/dailyrewards/WallClock.h"

namespace lv {

// The system clock, shifted by a fixed offset (zero unless QA sets one for the run).
class SystemWallClock final : public WallClock {
public:
    explicit SystemWallClock(std::chrono::seconds offset = std::chrono::seconds(0))
        : offset_(offset) {}
    TimePoint now() const override;
    void setOffset(std::chrono::seconds offset) { offset_ = offset; }

private:
    std::chrono::seconds offset_;
};

}  // namespace lv
