/*
 * Computes time as a fixed start plus the seconds played plus the offset, without reading the
 * device's clock.
 */
#include "platform/dailyrewards/SimulatedWallClock.h"

namespace lv {

namespace {

// 2025-01-06 00:00:00 UTC.
constexpr std::chrono::seconds kFirstMoment{1736121600};
constexpr unsigned kHoursInAWeek = 7 * 24;

}  // namespace

// Seeds wrap after 168 hours: seed 170 gives 170 % 168 = 2, the same start as seed 2.
WallClock::TimePoint SimulatedWallClock::startFor(unsigned seed) {
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(
        kFirstMoment + std::chrono::hours(seed % kHoursInAWeek)));
}

WallClock::TimePoint SimulatedWallClock::now() const {
    const auto played =
        std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(elapsed_));
    return start_ + played + std::chrono::duration_cast<TimePoint::duration>(offset_);
}

}  // namespace lv
