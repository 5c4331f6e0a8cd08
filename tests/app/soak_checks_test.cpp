/*
 * Tests the soak's per-frame checks, its comparison of progress across a launch, its seeded plan
 * of upsets and its command-line switch. The frame checks run against one real level: each case
 * changes panels, the store or the journal by hand and calls afterFrame between the changes, since
 * the checks work from what differs between two looks. Cases share that level, so whatever one
 * alters has to be put back before the next. The other tests need no running game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/autopilot/SoakChecks.h"
#include "app/autopilot/SoakPlan.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "level/GameLogic.h"
#include "platform/journal/Journal.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/store/TestEnv.h"

namespace lv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SoakLevel {
    // Declared before the host so that it is destroyed after it: the host keeps its data in this
    // directory.
    test::ScratchDir dir;
    std::unique_ptr<GameHost> host;
    GameLogic* logic = nullptr;

    SoakLevel() {
        HostOptions options;
        options.dataDir = dir.path().string();
        host = std::make_unique<GameHost>(options);
        EXPECT_TRUE(host->open("4"));
        // One second of frames lets the level get going before its controller is looked up.
        for (int i = 0; i < 60; ++i) host->frame(kFrame);
        logic = host->engine().findObjectOfType<GameLogic>();
    }
    // Writes the line an ad service would have left in the journal, so that a case can claim a
    // reward without playing an ad.
    void sdk(const char* entry) { host->journal().record("sdk", entry); }
};

// What the soak looks at after each frame, shown failing for each fault it is there to catch and
// quiet for the sound cases next to them.
TEST(SoakChecks, CatchEachFaultAndPassItsSoundNeighbour) {
    SoakLevel level;
    ASSERT_NE(level.logic, nullptr);
    GameLogic& logic = *level.logic;
    struct Case {
        const char* name;
        std::function<void(SoakChecks&, SoakLevel&)> act;
        const char* failure;  // nullptr: no check may fail
    };
    // No frame is run here, so between two looks nothing changes except what the case itself does.
    const auto look = [](SoakChecks& c, SoakLevel& l) { c.afterFrame(*l.host, 1.0); };
    const Case cases[] = {
        {"a continue without a reward",
         [&](SoakChecks& c, SoakLevel& l) {
             // The panel has to be seen up once. A continue is recognised by its having gone down
             // at the next look, and with no reward journalled in between that is a fault.
             logic.RespawnPanel->setActive(true);
             look(c, l);
             logic.RespawnPanel->setActive(false);
             look(c, l);
         },
         "without a reward"},
        {"a continue after an earned event",
         [&](SoakChecks& c, SoakLevel& l) {
             logic.RespawnPanel->setActive(true);
             look(c, l);
             // Recorded between the two looks, so the reward is there when the panel is found
             // closed.
             l.sdk("rewarded#3 event earned-reward");
             logic.RespawnPanel->setActive(false);
             look(c, l);
             EXPECT_EQ(c.continues(), 1);
         },
         nullptr},
        {"a continue after a finished fallback video",
         [&](SoakChecks& c, SoakLevel& l) {
             logic.RespawnPanel->setActive(true);
             look(c, l);
             l.sdk("fallback result rewardedVideo Finished");
             logic.RespawnPanel->setActive(false);
             look(c, l);
         },
         nullptr},
        {"a reward that leaves the offer up",
         [&](SoakChecks& c, SoakLevel& l) {
             logic.RespawnPanel->setActive(true);
             look(c, l);
             l.sdk("rewarded#3 event earned-reward");
             // The reward has come and the panel is still up at the following look, which is the
             // fault here.
             look(c, l);
         },
         "stayed up"},
        {"an interstitial watched to its end is no reward",
         [&](SoakChecks& c, SoakLevel& l) {
             logic.RespawnPanel->setActive(true);
             look(c, l);
             // Neither line may count: the first has the right event but comes from an
             // interstitial, the second is the right kind of video but was skipped. The close that
             // follows is therefore still unpaid.
             l.sdk("interstitial#2 event earned-reward");
             l.sdk("fallback result rewardedVideo Skipped");
             look(c, l);
             logic.RespawnPanel->setActive(false);
             look(c, l);
         },
         "without a reward"},
        {"a fail screen that goes away by itself",
         [&](SoakChecks& c, SoakLevel& l) {
             logic.FailedCanvas->setActive(true);
             look(c, l);
             logic.FailedCanvas->setActive(false);
             look(c, l);
         },
         "fail screen"},
        {"coins below zero",
         [&](SoakChecks& c, SoakLevel& l) {
             l.host->platform().store->setInt(ProgressKeys::coins, -1);
             look(c, l);
             // The store is shared with the later cases, which would otherwise fail on the
             // negative balance too.
             l.host->platform().store->setInt(ProgressKeys::coins, 0);
         },
         "below zero"},
        {"a screen with nothing to press",
         [&](SoakChecks& c, SoakLevel& l) {
             // Every canvas of the drone level off: the screens, the driving and the flight
             // controls.
             std::vector<GameObject*> canvases;
             for (const char* name : {"LevelUI", "VehicleControls", "FlightControls"}) {
                 canvases.push_back(l.host->engine().find(name));
                 // A failed ASSERT leaves only this lambda, not the whole test.
                 ASSERT_NE(canvases.back(), nullptr) << name;
                 canvases.back()->setActive(false);
             }
             // 1800 looks, with the second argument rising by 0.5 each time to 899.5. The next
             // case repeats exactly this with the canvases on, so only the missing buttons can
             // explain the different result.
             for (int i = 0; i < 30 * 60; ++i) c.afterFrame(*l.host, i * 0.5);
             for (GameObject* canvas : canvases) canvas->setActive(true);
         },
         "could be pressed"},
        {"a screen with a button to press, for as long",
         [&](SoakChecks& c, SoakLevel& l) {
             for (int i = 0; i < 30 * 60; ++i) c.afterFrame(*l.host, i * 0.5);
         },
         nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SoakChecks checks;
        // Takes away the entries left by the level's start and by earlier cases, so that an old
        // reward can't pay for this case's continue.
        level.host->journal().takeNew("sdk");
        k.act(checks, level);
        if (k.failure) {
            EXPECT_NE(checks.failure().find(k.failure), std::string::npos) << checks.failure();
        } else {
            EXPECT_FALSE(checks.failed()) << checks.failure();
        }
        // Some cases end with a panel still up, such as the reward that leaves the offer standing,
        // and the next must start with both down.
        logic.RespawnPanel->setActive(false);
        logic.FailedCanvas->setActive(false);
    }
}

TEST(SoakChecks, ProgressMayOnlyGoForwardAcrossALaunchAndTheCoinsStay) {
    // The fields are clear, LevelReal and coins, in that order, as the failures below show. The
    // first two may stay or rise, while the coins must match exactly: 301 fails just as 299 does.
    const SoakChecks::Progress before{5, 4, 300};
    struct Case {
        SoakChecks::Progress after;
        const char* failure;
    } cases[] = {
        {{5, 4, 300}, nullptr},           {{6, 5, 300}, nullptr},
        {{4, 4, 300}, "clear went back"}, {{5, 3, 300}, "LevelReal went back"},
        {{5, 4, 299}, "coins changed"},   {{5, 4, 301}, "coins changed"},
    };
    for (const Case& k : cases) {
        SoakChecks checks;
        checks.compareAcrossLaunch(before, k.after);
        if (k.failure) {
            EXPECT_NE(checks.failure().find(k.failure), std::string::npos) << checks.failure();
        } else {
            EXPECT_FALSE(checks.failed()) << checks.failure();
        }
    }
}

// The same seed gives the same soak, and every kind of upset comes up within one deck of
// levels whatever the seed, so a short soak still covers them all.
TEST(SoakPlan, SameSeedSameUpsetsAndEveryKindWithinEightLevels) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Two plans from one seed get the same calls in the same order; an extra call on one of
        // them could put the pair out of step.
        SoakPlan a(seed), b(seed);
        std::set<SoakPlan::Special> seen;
        // Eight levels must bring up all six kinds, so at most two of them can be repeats.
        for (int level = 0; level < 8; ++level) {
            const SoakPlan::Special special = a.nextLevel();
            ASSERT_EQ(special, b.nextLevel()) << "seed " << seed;
            seen.insert(special);
            const SoakPlan::Try ta = a.nextTry(special), tb = b.nextTry(special);
            EXPECT_EQ(ta.pauses.size(), tb.pauses.size());
            EXPECT_EQ(ta.dawdleAt, tb.dawdleAt);
            EXPECT_EQ(ta.ads, tb.ads);
            // A negative time means that the upset does not happen in this try, so each of these
            // times is set for its own kind of level and for no other.
            EXPECT_EQ(special == SoakPlan::Special::Dawdle, ta.dawdleAt >= 0);
            EXPECT_EQ(special == SoakPlan::Special::RestartLevel, ta.restartAt >= 0);
            EXPECT_EQ(special == SoakPlan::Special::QuitInLevel, ta.quitAt >= 0);
        }
        EXPECT_EQ(seen.size(), 6u) << "seed " << seed;
    }
}

TEST(SoakPlan, CommandLineTakesSoakOnlyWithTheAutopilot) {
    const char* soak[] = {"loamvale", "--headless", "--autoplay", "1-12", "--seed", "3", "--soak"};
    const CommandLine c = CommandLine::parse(7, const_cast<char**>(soak));
    EXPECT_TRUE(c.errors.empty());
    EXPECT_TRUE(c.soak);
    // The switch alone is refused, because a soak needs the levels that --autoplay names.
    const char* alone[] = {"loamvale", "--headless", "--soak"};
    EXPECT_FALSE(CommandLine::parse(3, const_cast<char**>(alone)).errors.empty());
}

}  // namespace
}  // namespace lv
