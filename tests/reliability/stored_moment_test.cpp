#include <gtest/gtest.h>

#include "menus/WheelMoment.h"

namespace lv {
namespace {

// An edited store may hold a spin moment centuries ahead. The clock ends in April 2262; a moment
// past it must read as unreadable (the wheel opens), not overflow the clock's nanoseconds.
TEST(StoredMoment, YearsPastTheClockAreUnreadable) {
    EXPECT_TRUE(WheelMoment::parse("12/31/2261 23:59:59").has_value());
    EXPECT_FALSE(WheelMoment::parse("01/01/2263 00:00:00").has_value());
    EXPECT_FALSE(WheelMoment::parse("12/23/8844 18:05:09").has_value());
    EXPECT_FALSE(WheelMoment::parse("12/31/9999 23:59:59").has_value());
}

}  // namespace
}  // namespace lv
