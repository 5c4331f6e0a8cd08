#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/ScriptDriver.h"
#include "app/autopilot/Autopilot.h"
#include "platform/dailyrewards/DailyRewardsTimer.h"
#include "platform/dailyrewards/SimulatedWallClock.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "support/TempDir.h"

namespace lv {
namespace {

using namespace std::chrono_literals;
using TimePoint = WallClock::TimePoint;

TimePoint at(long long unixSeconds) {
    return TimePoint(
        std::chrono::duration_cast<TimePoint::duration>(std::chrono::seconds(unixSeconds)));
}

// The save's last daily claim: day 3, on 22 December 2026 at 10:00 UTC. Two hours later the next
// day waits; 26 hours later it is ready. Those are the two dates the device reports below.
const TimePoint kLastClaim = at(1797933600);
const TimePoint kSameDay = kLastClaim + 2h;
const TimePoint kNextDay = kLastClaim + 26h;

struct Outcome {
    std::vector<std::string> rows;
    std::optional<int> readyDay;  // what the daily rewards offer once the run is over
    TimePoint clock;              // the reward timers' clock then
    double simulated = 0.0;       // seconds the autopilot played
};

// An autopilot run with seed 1 of level 9 (direct, past the tutorials) on a device whose clock
// says `device`; `deviceClock` is how the game as played is built, otherwise as the autopilot is.
Outcome autoplay(TimePoint device, bool deviceClock) {
    test::TempDir dir;
    {
        std::ofstream claims(dir.path() / DailyRewardsTimer::kFileName);
        claims << "{\"lastDay\":3,\"lastClaim\":"
               << std::chrono::duration_cast<std::chrono::seconds>(kLastClaim.time_since_epoch())
                      .count()
               << "}\n";
    }
    HostOptions options;
    options.dataDir = dir.path().string();
    options.headless = true;
    options.deviceClock = deviceClock;
    options.clockSeed = 1;
    options.deviceTime = [device] { return device; };
    GameHost host(options);
    host.engine().random().seed(1);
    ProgressStore& store = *host.platform().store;
    store.setInt(ProgressKeys::firsttime, 6);
    store.setInt(ProgressKeys::clear, 13);
    store.setInt(ProgressKeys::TutorialPref, 4);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    Autopilot autopilot(host, out.get());
    Outcome o;
    autopilot.run({9});
    for (const Autopilot::Row& row : autopilot.rows()) o.rows.push_back(Autopilot::format(row));
    DailyRewardsTimer& timer = *host.platform().dailyRewards;
    o.readyDay = timer.availableDay();
    o.clock = timer.clock().now();
    o.simulated = static_cast<double>(host.engine().time().frameCount) / 60.0;
    return o;
}

TEST(GameClock, AutoplayGivesTheSameRunOnAnyDateAndItsClockMovesWithThePlay) {
    const Outcome first = autoplay(kSameDay, false);
    const Outcome second = autoplay(kNextDay, false);
    ASSERT_EQ(first.rows.size(), 1u);
    EXPECT_NE(first.rows[0].find("cleared"), std::string::npos) << first.rows[0];
    EXPECT_EQ(first.rows, second.rows);
    EXPECT_EQ(first.readyDay, second.readyDay);
    EXPECT_EQ(first.clock, second.clock);
    // The clock started at the seed's moment and went on with every frame played (the level's
    // loading panel alone lasts 10.6 s), so it is neither the device's nor standing still.
    const auto played = first.clock - SimulatedWallClock::startFor(1);
    EXPECT_GT(played, 20s);
    EXPECT_NEAR(std::chrono::duration<double>(played).count(), first.simulated, 0.5);

    // The game as played follows the device: the same two dates then offer different days,
    // which is what the autopilot's clock keeps out of its runs.
    EXPECT_EQ(autoplay(kSameDay, true).readyDay, std::nullopt);
    EXPECT_EQ(autoplay(kNextDay, true).readyDay, 4);
}

// Drives the menu by the driver's commands; fails the test on any failed line.
void script(ScriptDriver& driver, const std::string& lines) {
    std::istringstream in(lines);
    EXPECT_EQ(driver.run(in), 0) << lines;
}

// Plays on for `span` of the game's clock in minute-long frames (the engine shortens each frame
// it runs; the clock counts the whole minute, as a device's clock would).
void playFor(GameHost& host, std::chrono::minutes span) {
    for (long m = 0; m < span.count(); ++m) host.frame(60.0f);
}

TEST(GameClock, TheNextDailyRewardAndSpinWaitForPlayedTime) {
    test::TempDir dir;
    HostOptions options;
    options.dataDir = dir.path().string();
    options.headless = true;
    // A device far from the game's clock: only the time played may count.
    options.deviceTime = [] { return kNextDay + 24h * 400; };
    GameHost host(options);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    ScriptDriver driver(host, out.get());

    script(driver,
           "open MainMenu\n"
           "press #DailyRewardButton\n"
           "seconds 0.3\n"
           "press #ClaimButton\n"
           "expect store:coins == 250\n");
    playFor(host, 24h - 1min);
    script(driver, "expect #ClaimButton.interactable == false\n");
    playFor(host, 1min);
    script(driver,
           "expect #ClaimButton.interactable == true\n"
           "press #ClaimButton\n"
           "expect store:coins == 750\n"
           "call MainMenuController.DailyRewardCanvasClose\n"
           "press #SpinButtonInside\n"
           "press #SpinButton\n"
           "seconds 16\n"
           "expect SpinWheel.spinning == false\n"
           "expect #SpinButtonInside.interactable == false\n");
    playFor(host, 12h - 2min);
    script(driver, "expect #SpinButtonInside.interactable == false\n");
    playFor(host, 2min);
    script(driver,
           "expect #SpinButtonInside.interactable == true\n"
           "expect MainMenuController.TimerLabel.text == \"\"\n");
}

}  // namespace
}  // namespace lv
