/*
 * Checks the level's pure rules by plain calls, with no scene or engine: clock text, stars and
 * figures, progress steps, surroundings, vehicle slots and camera views. Most tests walk a table
 * whose rows sit at or near the limits where a result changes. The level controller's tests rely
 * on the same rules, so a changed number here usually shows up there too.
 */
#include <gtest/gtest.h>

#include "level/LevelCameraViews.h"
#include "level/LevelClock.h"
#include "level/LevelRules.h"
#include "level/LevelStatistics.h"

namespace {

// Joins the three clock calls as a label needs them: minutes and seconds are split from the time
// separately, then formatted together.
std::string clockText(float timer) {
    return lv::LevelClock::format(lv::LevelClock::minutesOf(timer),
                                  lv::LevelClock::secondOf(timer));
}

}  // namespace

TEST(LevelClock, ShowsMinutesAndTwoDigitSecondsWithATrailingSpace) {
    struct Case {
        float timer;
        const char* text;
    };
    // Seconds are rounded, so 9.5 reads 0:10, but they never carry into a sixtieth: 59.7 stays
    // 0:59 and 599.99 stays 9:59. There is no hour field, which is why 3600 reads 60:00.
    for (const Case& c :
         {Case{59.7f, "0:59 "}, Case{60.2f, "1:00 "}, Case{150.4f, "2:30 "}, Case{0.0f, "0:00 "},
          Case{9.5f, "0:10 "}, Case{599.99f, "9:59 "}, Case{3600.0f, "60:00 "}}) {
        EXPECT_EQ(clockText(c.timer), c.text) << c.timer;
    }
    // Past zero the fields follow the time's sign; the text stays readable.
    EXPECT_EQ(lv::LevelClock::minutesOf(-0.01f), -1.0f);
    // Just below zero the minutes round down to -1, while the seconds keep the small remainder of
    // -0.01. That remainder is printed as 00, which gives "-1:00 ".
    EXPECT_FLOAT_EQ(lv::LevelClock::secondOf(-0.01f), -0.01f);
    EXPECT_EQ(clockText(-0.01f), "-1:00 ");
}

TEST(LevelStatistics, StarsFollowTimeLeftAndDamage) {
    struct Case {
        float t, d;
        int star;
    };
    // The result is a position among the three stars, or -1 for none. The bands have gaps: with
    // 120 s left, damage 0.3 gives star 1, 0.55 and 0.6 give none, and 0.7 gives star 2. Time
    // matters as well, since damage 0.55 earns star 1 at 70 s but nothing at 50 s.
    for (const Case& c :
         {Case{43, 0, 0}, Case{120, 0.3f, 1}, Case{120, 0.55f, -1}, Case{120, 0.7f, 2},
          Case{70, 0.55f, 1}, Case{50, 0.55f, -1}, Case{100, 0.2f, -1}, Case{49.9f, 0.9f, 0},
          Case{200, 0.1f, 0}, Case{120, 0.6f, -1}}) {
        EXPECT_EQ(lv::LevelStatistics::starFor(c.t, c.d), c.star) << c.t << " s, damage " << c.d;
    }
}

TEST(LevelStatistics, Figures) {
    float damage = 0;
    // Added up in float, one hit at a time: 3 x 0.032525 = 0.097575, shown as the percentage
    // 9.7575. The text must not reveal the small error such a sum can carry.
    for (int i = 0; i < 3; ++i) damage += 0.032525f;  // three tractor collisions
    EXPECT_EQ(lv::LevelStatistics::damageText(damage), "9.7575");
    EXPECT_EQ(lv::LevelStatistics::damageText(0), "0");
    // The two halves belong together: rounding up would show 43 for the first, and cutting off
    // would show 43 for the second.
    EXPECT_EQ(lv::LevelStatistics::gaugeText(0.425f), "42");  // 42.5 rounds to even
    EXPECT_EQ(lv::LevelStatistics::gaugeText(0.435f), "44");  // 43.5 rounds to even
    EXPECT_EQ(lv::LevelStatistics::gaugeText(1.0f), "100");
}

TEST(LevelRules, ProgressStepBySceneAndBand) {
    struct Case {
        const char* scene;
        int level;
        float step;  // 0: the scene keeps its own value
    };
    // In scenes with a step by level, it falls with each band of ten: 2.38 up to level 10, then
    // 2.04, 1.92, 1.75 and 1.61. Scene 8 has 0.17 whatever the band. Scenes 11, 13 and 15 and an
    // unknown name give no step.
    for (const Case& c :
         {Case{"4", 13, 2.04f}, Case{"4", 5, 2.38f}, Case{"1", 10, 2.38f}, Case{"1", 11, 2.04f},
          Case{"2", 20, 2.04f}, Case{"3", 21, 1.92f}, Case{"7", 30, 1.92f}, Case{"9", 31, 1.75f},
          Case{"9", 40, 1.75f}, Case{"1", 41, 1.61f}, Case{"1", 50, 1.61f}, Case{"8", 8, 0.17f},
          Case{"8", 44, 0.17f}, Case{"11", 10, 0}, Case{"15", 5, 0}, Case{"13", 12, 0},
          Case{"Sandbox", 3, 0}}) {
        const auto step = lv::LevelRules::progressStep(c.scene, c.level);
        if (c.step == 0) {
            EXPECT_FALSE(step.has_value()) << c.scene;
        } else {
            // Stops before the dereference below, which is undefined on an empty optional.
            ASSERT_TRUE(step.has_value()) << c.scene << " level " << c.level;
            EXPECT_FLOAT_EQ(*step, c.step) << c.scene << " level " << c.level;
        }
    }
}

TEST(LevelRules, EnvironmentBandsAndVehicleSlots) {
    EXPECT_FALSE(lv::LevelRules::environmentVariant(10));
    EXPECT_FALSE(lv::LevelRules::environmentVariant(0));
    // From level 11 on the number equals (level - 1) / 10 in whole numbers: 20 gives 1, 21 gives 2
    // and 50 gives 4. Levels 0 and 10 have no variant.
    EXPECT_EQ(lv::LevelRules::environmentVariant(11), 1);
    EXPECT_EQ(lv::LevelRules::environmentVariant(20), 1);
    EXPECT_EQ(lv::LevelRules::environmentVariant(21), 2);
    EXPECT_EQ(lv::LevelRules::environmentVariant(40), 3);
    EXPECT_EQ(lv::LevelRules::environmentVariant(41), 4);
    EXPECT_EQ(lv::LevelRules::environmentVariant(50), 4);

    // Drones: the first two free drones trade places; others are used as stored.
    EXPECT_EQ(lv::LevelRules::vehicleSlot(true, 1, 6), 0);
    EXPECT_EQ(lv::LevelRules::vehicleSlot(true, 0, 6), 1);
    EXPECT_EQ(lv::LevelRules::vehicleSlot(true, 3, 6), 3);
    // Without the drone flag the drone number 1 is ignored, and car 7 maps to slot 3. In the drone
    // calls above it is car 6 that has no say.
    EXPECT_EQ(lv::LevelRules::vehicleSlot(false, 1, 7), 3);
    EXPECT_EQ(lv::LevelRules::vehicleSlot(false, 0, 0), 0);
}

TEST(LevelCameraViews, FiveViewsWithAWiderSetInOpenCountry) {
    lv::LevelCameraViews::View v{};
    // Views are numbered from 1 to 5. Outside that range the call returns false, so its result has
    // to be checked before v is used.
    EXPECT_FALSE(lv::LevelCameraViews::view(0, "1", v));
    EXPECT_FALSE(lv::LevelCameraViews::view(6, "1", v));
    ASSERT_TRUE(lv::LevelCameraViews::view(5, "1", v));
    EXPECT_FLOAT_EQ(v.distance, -8.91f);
    ASSERT_TRUE(lv::LevelCameraViews::view(3, "12", v));
    EXPECT_FLOAT_EQ(v.height, 30.0f);
    EXPECT_FLOAT_EQ(v.angle, 90.0f);
    EXPECT_TRUE(lv::LevelCameraViews::isOpenCountry("8"));
    EXPECT_FALSE(lv::LevelCameraViews::isOpenCountry("11"));
}
