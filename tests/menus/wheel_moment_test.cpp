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

// The browser build's time_t has 32 bits and ends at 01/19/2038 03:14:07 UTC; moments after it
// read and write the same as before it.
TEST(WheelMoment, ReadsBackTheEdgesOfTheCalendarAndOfA32BitClock) {
    for (const char* text : {"02/29/2000 12:00:00", "12/31/2037 23:59:59", "01/01/2038 00:00:00",
                             "01/19/2038 03:14:07", "01/19/2038 03:14:08", "07/01/2040 12:00:00",
                             "02/29/2096 08:30:00", "12/31/2099 23:59:59", "03/01/2100 00:00:00",
                             "12/31/2261 23:59:59"}) {
        const auto moment = WheelMoment::parse(text);
        ASSERT_TRUE(moment.has_value()) << text;
        EXPECT_EQ(WheelMoment::format(*moment), text);
    }
    // 2100 is no leap year.
    EXPECT_FALSE(WheelMoment::parse("02/29/2100 10:00:00").has_value());

    using std::chrono::hours;
    const auto between = [](const char* from, const char* to) {
        return *WheelMoment::parse(to) - *WheelMoment::parse(from);
    };
    EXPECT_EQ(between("01/19/2038 03:14:07", "01/19/2038 03:14:08"), std::chrono::seconds(1));
    EXPECT_EQ(between("12/31/2037 00:00:00", "01/01/2038 00:00:00"), hours(24));
    EXPECT_EQ(between("01/01/2030 00:00:00", "01/01/2040 00:00:00"), hours(24 * 3652));
    EXPECT_EQ(between("02/28/2100 12:00:00", "03/01/2100 12:00:00"), hours(24));
    EXPECT_EQ(between("01/01/2100 00:00:00", "01/01/2101 00:00:00"), hours(24 * 365));
}
