#include <gtest/gtest.h>

#include "menus/WheelMoment.h"
#include "platform/dailyrewards/SimulatedWallClock.h"

using lv::WheelMoment;

TEST(WheelMoment, WritesTheFixedFormAndReadsItBackToTheSecond) {
    // A fixed moment, so the test reads the same on any date.
    const auto now =
        lv::SimulatedWallClock::startFor(0) + std::chrono::hours(37) + std::chrono::seconds(5);
    const std::string text = WheelMoment::format(now);
    ASSERT_EQ(text.size(), 19u);
    EXPECT_EQ(text[2], '/');
    EXPECT_EQ(text[13], ':');
    EXPECT_EQ(WheelMoment::parse(text), now);
    // A fraction of a second is not kept.
    EXPECT_EQ(WheelMoment::parse(WheelMoment::format(now + std::chrono::milliseconds(700))), now);
}

TEST(WheelMoment, RefusesAnythingButTheFixedFormOfARealMoment) {
    for (const char* text : {"", "12/23/2026", "2026-12-23 10:00:00", "12/23/2026 10:00",
                             "12/23/2026 10:00:00 ", "13/01/2026 10:00:00", "02/30/2026 10:00:00",
                             "12/32/2026 10:00:00", "12/23/2026 24:00:00", "12/23/2026 10:60:00",
                             "1a/23/2026 10:00:00", "12/23/2026T10:00:00", "23.12.2026 10:00:00",
                             // Past the end of the system clock's range.
                             "12/31/9999 23:59:59"}) {
        EXPECT_FALSE(WheelMoment::parse(text).has_value()) << text;
    }
    EXPECT_TRUE(WheelMoment::parse("02/29/2028 23:59:59").has_value()) << "a leap day";
}
