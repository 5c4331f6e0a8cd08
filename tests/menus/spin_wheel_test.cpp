/*
 * Spins the wheel of fortune in the opened menu and checks the prize, the stored spin moment and
 * the notices. A test either runs a whole spin with a seed that fixes its draws, or sets a segment
 * and calls GiveReward to reach the prize directly. Prizes are read back from the store, and the
 * menu's labels and buttons are checked where they must follow. The wheel's window has to be open
 * first, which the fixture sees to.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MainMenuController.h"
#include "menus/MenuFixture.h"
#include "menus/SpinWheel.h"
#include "menus/WheelMoment.h"

using namespace std::chrono_literals;
using lv::test::MenuFixture;

namespace {

struct Wheel : MenuFixture {
    // Opening the window and running one frame lets the wheel start up before a test uses it.
    Wheel() {
        open("MainMenu");
        only<lv::MainMenuController>().SpinWheelOpen();
        step();
    }
    lv::SpinWheel& wheel() { return only<lv::SpinWheel>(); }
    lv::MainMenuController& menu() { return only<lv::MainMenuController>(); }
    float angle() { return wheel().transform().localEulerAngles().z; }
    int gadi(int n) { return store.getInt("gadi" + std::to_string(n)); }
    std::vector<std::string> noticesOfSegment(int segment) {
        // Skips the spin and its ten seconds by choosing the segment directly. The two frames
        // afterwards give the notice time to appear.
        wheel().itemNumber = segment;
        wheel().GiveReward();
        step(2);
        return shownNotices();
    }
    // A seed under which the next spin draws these turns and this segment.
    static std::uint32_t seedFor(int turns, int segment) {
        // Has to draw exactly as SpinTheWheel does, turns first and then the segment, with the
        // same ranges. If the order or a range changes there, the seeds found here no longer lead
        // to the wanted spin.
        for (std::uint32_t seed = 1; seed < 100000; ++seed) {
            lv::Random r(seed);
            const int t = r.range(1, 4);
            if (t == turns && r.range(0, 12) == segment) return seed;
        }
        ADD_FAILURE() << "no seed draws " << turns << " turns on segment " << segment;
        // Reached only when the search finds nothing. The failure is already recorded, so the
        // value serves just to let the caller go on.
        return 0;
    }
};

}  // namespace

TEST(SpinWheel, SegmentSevenWithTwoTurnsEndsAt930DegreesAfterTenSeconds) {
    Wheel f;
    EXPECT_EQ(f.wheel().anglePerItem, 30.0f);
    f.store.setInt("coins", 10);
    f.engine.random().seed(Wheel::seedFor(2, 7));
    f.wheel().SpinTheWheel();
    EXPECT_EQ(f.wheel().randomTime, 2);
    EXPECT_EQ(f.wheel().itemNumber, 7);
    EXPECT_TRUE(f.wheel().spinning);
    // The moment is stored as the spin starts, and the menu locks at once.
    EXPECT_TRUE(lv::WheelMoment::parse(f.store.getString("HELLO")).has_value());
    EXPECT_EQ(f.menu().TimerLabel->text, "11 : 59 : 59");
    EXPECT_FALSE(f.menu().SpinButtonInside->getComponent<lv::Button>()->interactable);

    f.run(5.0f);
    f.wheel().SpinTheWheel();  // a second press mid-spin changes nothing
    EXPECT_EQ(f.wheel().itemNumber, 7);
    EXPECT_EQ(f.wheel().randomTime, 2);
    // 9.9 seconds have passed since the start, so the spin of 10 seconds is still on and nothing
    // has been paid. The next 0.2 seconds take it over the end.
    f.run(4.9f);
    EXPECT_TRUE(f.wheel().spinning);
    EXPECT_EQ(f.store.getInt("coins"), 10);
    f.run(0.2f);
    EXPECT_FALSE(f.wheel().spinning);
    // Two turns of 360 plus 7 segments of 30 degrees make 930. The transform reports the angle
    // without the full turns, so 210 is left.
    EXPECT_NEAR(f.angle(), 930.0f - 720.0f, 0.01f);
    // The 10 coins from before the spin plus the 750 of segment 7.
    EXPECT_EQ(f.store.getInt("coins"), 760);
    EXPECT_EQ(f.menu().coins->text, "760");
    EXPECT_EQ(f.shownNotices(), std::vector<std::string>{"Reward has been added"});
    EXPECT_TRUE(f.wheel().FireWorkEffect->activeSelf());
    f.run(3.7f);  // the prize came at 10 s
    EXPECT_TRUE(f.wheel().FireWorkEffect->activeSelf());
    // 13.8 seconds after the start the fireworks are still on, and at 14.2 they are off, so they
    // last about 4 seconds from the prize.
    f.run(0.4f);
    EXPECT_FALSE(f.wheel().FireWorkEffect->activeSelf());
}

TEST(SpinWheel, VehicleAndGroupSegments) {
    struct Case {
        int segment;
        std::vector<int> presetOwned;
        std::vector<int> owned;
        const char* notice;
        int unlockAllCars;
        int unlockAllCarsdrone;
    };
    // Owning vehicle 4 already changes only the notice of segment 2. For a group prize it makes no
    // difference: the last row owns vehicle 3 beforehand and still gets the whole group with the
    // same notice.
    const Case cases[] = {
        {2, {}, {4}, "successfully unlocked", 0, 0},
        {2, {4}, {4}, "Already unlocked", 0, 0},
        {4, {}, {5}, "successfully unlocked", 0, 0},
        {6, {}, {1, 3, 5, 7, 9, 11}, "All Drone has been unlocked", 0, 3},
        {8, {}, {0, 2, 4, 6, 8, 10}, "All tractor has been unlocked", 3, 0},
        {11, {}, {6, 7, 8, 9, 10}, "All Drone has been unlocked", 0, 0},
        {6, {3}, {1, 3, 5, 7, 9, 11}, "All Drone has been unlocked", 0, 3},
    };
    for (const Case& c : cases) {
        Wheel f;
        for (int v : c.presetOwned) f.store.setInt("gadi" + std::to_string(v), 2);
        EXPECT_EQ(f.noticesOfSegment(c.segment), std::vector<std::string>{c.notice}) << c.segment;
        // Goes through all twelve vehicles, so a prize that unlocks one too many fails as well. A
        // value of 2 means owned.
        for (int v = 0; v < 12; ++v) {
            const bool expected = std::find(c.owned.begin(), c.owned.end(), v) != c.owned.end();
            EXPECT_EQ(f.gadi(v), expected ? 2 : 0) << "segment " << c.segment << " vehicle " << v;
        }
        EXPECT_EQ(f.store.getInt("UnlockAllCars"), c.unlockAllCars) << c.segment;
        EXPECT_EQ(f.store.getInt("UnlockAllCarsdrone"), c.unlockAllCarsdrone) << c.segment;
        EXPECT_EQ(f.store.getInt("coins"), 0) << c.segment;
    }
}

TEST(SpinWheel, CoinSegmentsAndNoticesInTheCurrentLanguage) {
    // Indexed by segment; -1 marks the segments that give vehicles, which the loop skips.
    const int coins[] = {100, 250, -1, 300, -1, 500, -1, 750, -1, 1000, 300, -1};
    for (int segment = 0; segment < 12; ++segment) {
        if (coins[segment] < 0) continue;
        Wheel f;
        EXPECT_EQ(f.noticesOfSegment(segment), std::vector<std::string>{"Reward has been added"})
            << segment;
        EXPECT_EQ(f.store.getInt("coins"), coins[segment]) << segment;
    }
    Wheel f;
    // Set after the menu has opened, so the notice has to take its language at the time the prize
    // is given.
    f.localization.setCurrentLanguage("French");
    EXPECT_EQ(f.noticesOfSegment(8),
              std::vector<std::string>{"Tout le tracteur a été déverrouillé"});
    Wheel g;
    g.localization.setCurrentLanguage("Arabic");
    // The notice holds Arabic text already shaped for display, so the expected words go through
    // the same shaper.
    EXPECT_EQ(g.noticesOfSegment(2), std::vector<std::string>{g.shaper.shape("تم فتحه بنجاح")});
    Wheel h;
    EXPECT_TRUE(h.noticesOfSegment(12).empty()) << "no such segment: no prize, no notice";
    EXPECT_EQ(h.store.getInt("coins"), 0);
}

TEST(SpinWheel, ClosingTheWindowMidSpinKeepsThePrizeForItsReturn) {
    Wheel f;
    f.engine.random().seed(Wheel::seedFor(3, 9));
    f.wheel().SpinTheWheel();
    f.run(2.0f);
    f.menu().SpinWheelClose();
    // Far longer than the 8 seconds the spin had left, so a spin that ran on behind the shut
    // window would have paid by now.
    f.run(20.0f);
    EXPECT_EQ(f.store.getInt("coins"), 0)
        << "the stopped spin grants nothing while the window is shut";
    f.menu().SpinWheelOpen();
    // One frame after reopening, the spin is finished and paid in full instead of going on. 3
    // turns and 9 segments are 1350 degrees, which leaves 270 without the full turns.
    f.step();
    EXPECT_FALSE(f.wheel().spinning);
    EXPECT_EQ(f.store.getInt("coins"), 1000);
    EXPECT_NEAR(f.angle(), 270.0f, 0.01f);
}

TEST(SpinWheel, TheSpaceKeyStartsASpinToo) {
    Wheel f;
    f.engine.input().setKey(lv::KeyCode::Space, true);
    f.step();
    EXPECT_TRUE(f.wheel().spinning);
    EXPECT_TRUE(f.store.hasKey("HELLO"));
}
