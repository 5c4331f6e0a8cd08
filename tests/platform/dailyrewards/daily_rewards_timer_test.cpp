/*
 * Drives the daily reward timer with a clock the tests move by hand, so days pass without waiting.
 * A claim stores the day and the time and tells the listeners; what can be claimed next, and the
 * countdown to it, follow from the gap between that time and the clock. Given a file, the timer
 * carries this state over to the next timer opened on it. The reward list itself comes from a
 * separate file or is filled with plain days.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/dailyrewards/DailyRewardsTimer.h"
#include "platform/dailyrewards/ManualWallClock.h"
#include "support/TempDir.h"

using namespace std::chrono_literals;
using lv::DailyRewardsTimer;
using lv::ManualWallClock;

namespace {

// Numbers the rewards from 1, as the timer does: days(2) gives "day 1" and "day 2".
std::vector<DailyRewardsTimer::Reward> days(int n) {
    std::vector<DailyRewardsTimer::Reward> out;
    for (int d = 1; d <= n; ++d) out.push_back({d, "day " + std::to_string(d)});
    return out;
}

}  // namespace

TEST(DailyRewardsTimer, AvailabilityFollowsTheWholeDaysSinceTheLastClaim) {
    struct Case {
        const char* what;
        std::chrono::hours gap;
        std::optional<int> available;
    };
    // Last claim: day 3.
    const Case cases[] = {
        {"same day", 0h, std::nullopt},
        {"23 hours", 23h, std::nullopt},
        {"one day", 24h, 4},
        {"47 hours", 47h, 4},
        {"two days", 48h, 1},
        {"clock set back a day", -24h, 4},
        {"clock set back 5 hours", -5h, std::nullopt},
        {"clock set back three days", -72h, 1},
    };
    // 47h holds one whole day, so day 4 follows day 3; 48h holds two, so a day was missed and the
    // list restarts at 1. A clock set back counts by the size of the step: -24h acts like 24h, and
    // -5h like 5h.
    for (const Case& c : cases) {
        ManualWallClock clock;
        DailyRewardsTimer timer(clock, days(30));
        EXPECT_EQ(timer.availableDay(), 1) << "before any claim";
        for (int d = 1; d <= 3; ++d) {
            ASSERT_EQ(timer.claim(), d);
            clock.advance(24h);
        }
        // The loop also advances after the third claim, so this returns the clock to the moment of
        // that claim, from which the gap is measured.
        clock.advance(-24h);
        clock.advance(c.gap);
        EXPECT_EQ(timer.availableDay(), c.available) << c.what;
        EXPECT_EQ(timer.ready(), c.available.has_value()) << c.what;
    }
}

TEST(DailyRewardsTimer, AfterTheLastDayTheListStartsAgain) {
    ManualWallClock clock;
    DailyRewardsTimer timer(clock, days(3));
    for (int d : {1, 2, 3, 1, 2}) {
        EXPECT_EQ(timer.claim(), d);
        EXPECT_FALSE(timer.claim()) << "one claim a day";
        // 25h is more than one day but less than two, so the run continues without a reset.
        clock.advance(25h);
    }
}

TEST(DailyRewardsTimer, TellsListenersTheClaimedDayAndCountsDownToTheNext) {
    ManualWallClock clock;
    DailyRewardsTimer timer(clock, days(30));
    std::vector<int> heard;
    const auto token = timer.addClaimListener([&](int d) { heard.push_back(d); });
    EXPECT_EQ(timer.timeUntilNext(), 0s);
    timer.claim();
    EXPECT_EQ(timer.timeUntilNext(), 24h);
    clock.advance(10h + 30min);
    EXPECT_EQ(timer.timeUntilNext(), 13h + 30min);
    // That makes 24h30min since the first claim, enough for day 2.
    clock.advance(14h);
    timer.claim();
    timer.removeClaimListener(token);
    clock.advance(24h);
    timer.claim();
    // The third claim came after the listener was removed, so day 3 is missing here although it
    // was claimed.
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(timer.lastClaimedDay(), 3);
}

TEST(DailyRewardsTimer, AListenerMayLeaveWhileBeingTold) {
    ManualWallClock clock;
    DailyRewardsTimer timer(clock, days(30));
    int calls = 0;
    // Declared ahead of the lambda, which captures it by reference and reads it at claim time,
    // after addClaimListener has assigned it.
    DailyRewardsTimer::ListenerToken token = 0;
    token = timer.addClaimListener([&](int) {
        ++calls;
        timer.removeClaimListener(token);
    });
    timer.claim();
    clock.advance(24h);
    timer.claim();
    EXPECT_EQ(calls, 1);
}

TEST(DailyRewardsTimer, ClaimsSurviveARestartAndADamagedFileStartsAfresh) {
    lv::test::TempDir dir;
    const auto file = dir.path() / DailyRewardsTimer::kFileName;
    ManualWallClock clock;
    {
        DailyRewardsTimer timer(clock, days(30), file);
        timer.claim();
        clock.advance(24h);
        timer.claim();
    }
    {
        DailyRewardsTimer timer(clock, days(30), file);
        EXPECT_EQ(timer.lastClaimedDay(), 2);
        EXPECT_FALSE(timer.ready());
        clock.advance(24h);
        EXPECT_EQ(timer.availableDay(), 3);
    }
    // The old contents are replaced by JSON that is cut off and has a string for the day. The
    // temporary stream closes at the end of the statement, so the text is on disk before the timer
    // reads it.
    std::ofstream(file) << "{\"lastDay\": \"two\"";
    DailyRewardsTimer timer(clock, days(30), file);
    EXPECT_EQ(timer.lastClaimedDay(), 0);
    EXPECT_EQ(timer.availableDay(), 1);
    // The damaged file is kept under a longer name; concat changes its path in place, hence the
    // copy.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(file).concat(".unreadable")));
}

TEST(DailyRewardsTimer, RewardListFromItsFileOrPlainDays) {
    lv::test::TempDir dir;
    const auto file = dir.path() / "days.json";
    std::ofstream(file) << R"({"days": [{"label": "250"}, {"label": "Drone"}]})";
    auto list = DailyRewardsTimer::loadRewards(file);
    ASSERT_EQ(list.size(), 2u);
    // The entries carry no day numbers; the position in the array supplies them, counted from 1.
    EXPECT_EQ(list[1].day, 2);
    EXPECT_EQ(list[1].label, "Drone");

    auto plain = DailyRewardsTimer::loadRewards(dir.path() / "missing.json", 30);
    ASSERT_EQ(plain.size(), 30u);
    ManualWallClock clock;
    DailyRewardsTimer timer(clock, plain);
    EXPECT_EQ(timer.reward(30)->day, 30);
    EXPECT_EQ(timer.reward(31), nullptr);
    EXPECT_EQ(timer.reward(0), nullptr);
}

TEST(DailyRewardsTimer, TheShippedListCoversThirtyDays) {
    auto list = DailyRewardsTimer::loadRewards(std::filesystem::path(LOAMVALE_SOURCE_DIR) /
                                               "data/menus/daily_rewards.json");
    ASSERT_EQ(list.size(), 30u);
    for (const auto& r : list) EXPECT_FALSE(r.label.empty()) << r.day;
}
