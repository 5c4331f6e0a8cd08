/*
 * Checks what each daily reward gives, which notice it shows and how a claim travels from the
 * window to the game. Many tests call AddDailyReward directly and so skip the timer, while the
 * later ones click the window's button or claim on the timer and move a manual clock. Rewards land
 * in the progress store as coins, vehicle keys or the level count, and the menu's label and the
 * recorded notices are compared with it. Fixtures are built afresh per case because notices and
 * stored values pile up.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/IntegrationDailyRewards.h"
#include "menus/MainMenuController.h"
#include "menus/MenuFixture.h"
#include "platform/dailyrewards/DailyRewardsInterface.h"

using namespace std::chrono_literals;
using lv::test::MenuFixture;

namespace {

struct Daily : MenuFixture {
    explicit Daily(const char* language = "English") {
        // Language and coins are set before the menu opens, so its label starts at 1000 and the
        // notices start in the chosen language.
        localization.setCurrentLanguage(language);
        store.setInt("coins", 1000);
        open("MainMenu");
    }
    lv::IntegrationDailyRewards& integration() { return only<lv::IntegrationDailyRewards>(); }
    lv::MainMenuController& menu() { return only<lv::MainMenuController>(); }
    lv::DailyRewardsInterface& window() { return only<lv::DailyRewardsInterface>(); }
    // Reads a vehicle's key: 2 means owned, and the tests expect 0 for one that was not granted.
    int gadi(int n) { return store.getInt("gadi" + std::to_string(n)); }
    std::vector<std::string> noticesAfter(int day) {
        // Grants the day without asking the timer, then runs two frames so the notice can reach
        // the recording. The list returned holds all notices since the fixture was built, not just
        // this day's.
        integration().AddDailyReward(day);
        step(2);
        return shownNotices();
    }
};

const std::vector<std::string> kAdded{"Reward has been added"};

// The store's keys and values, as text, for checks that nothing was written.
std::map<std::string, std::string> snapshot(const lv::MemoryProgressStore& store) {
    std::map<std::string, std::string> out;
    // Walks the whole store, so a key that was added shows up in a comparison just like a changed
    // value.
    for (const auto& [key, value] : store.values()) {
        out[key] = value.kind() == lv::StoredValue::Kind::Int ? std::to_string(value.intValue())
                                                              : value.stringValue();
    }
    return out;
}

}  // namespace

TEST(DailyRewards, EveryCoinDayPaysItsAmountAndRefreshesTheMenu) {
    struct Case {
        int day;
        int coins;
        bool refresh;
    };
    // Days 4, 5, 9, 14, 17, 20 and 22 are absent because they pay no coins; the next test covers
    // them. Day 21 pays its 300 into the store, but the menu's label keeps reading 1000 until
    // something else redraws it.
    const Case cases[] = {{1, 250, true},   {2, 500, true},   {3, 700, true},   {6, 250, true},
                          {7, 50, true},    {8, 50, true},    {10, 100, true},  {11, 300, true},
                          {12, 400, true},  {13, 350, true},  {15, 200, true},  {16, 100, true},
                          {18, 400, true},  {19, 250, true},  {21, 300, false}, {23, 750, true},
                          {24, 800, true},  {25, 500, true},  {26, 800, true},  {27, 900, true},
                          {28, 1000, true}, {29, 1200, true}, {30, 1500, true}};
    for (const Case& c : cases) {
        Daily f;
        EXPECT_EQ(f.noticesAfter(c.day), kAdded) << c.day;
        EXPECT_EQ(f.store.getInt("coins"), 1000 + c.coins) << c.day;
        EXPECT_EQ(f.menu().coins->text, c.refresh ? std::to_string(1000 + c.coins) : "1000")
            << c.day;
    }
}

TEST(DailyRewards, VehicleLevelAndGroupDays) {
    struct Case {
        int day;
        std::vector<int> owned;
        bool allDrones;
    };
    const Case cases[] = {{4, {9}, false},
                          {5, {1}, false},
                          {14, {4}, false},
                          {17, {7}, false},
                          {20, {6, 7, 8, 9, 10, 11}, true},
                          {22, {0, 1, 2, 3, 4, 5, 6}, false}};
    for (const Case& c : cases) {
        Daily f;
        EXPECT_EQ(f.noticesAfter(c.day), kAdded) << c.day;
        // Goes through all twelve vehicles, not just the granted ones, so a day that hands out one
        // too many fails. Day 20 must give exactly 6 to 11, and day 22 exactly 0 to 6.
        for (int v = 0; v < 12; ++v) {
            const bool expected = std::find(c.owned.begin(), c.owned.end(), v) != c.owned.end();
            EXPECT_EQ(f.gadi(v), expected ? 2 : 0) << "day " << c.day << " vehicle " << v;
        }
        EXPECT_EQ(f.store.getInt("UnlockAllCarsdrone"), c.allDrones ? 3 : 0) << c.day;
        EXPECT_EQ(f.store.getInt("coins"), 1000) << c.day;
    }
    Daily f;
    // Day 9 raises the cleared level by one from wherever the player stands, here from 7 to 8.
    f.store.setInt("clear", 7);
    EXPECT_EQ(f.noticesAfter(9), kAdded);
    EXPECT_EQ(f.store.getInt("clear"), 8);
}

TEST(DailyRewards, DayFourKnowsAnOwnedDroneAndOtherDaysGrantNothing) {
    Daily f;
    f.store.setInt("gadi9", 2);
    // Taken after the drone was marked as owned, so the comparison covers only what the claim
    // itself does.
    const auto before = snapshot(f.store);
    EXPECT_EQ(f.noticesAfter(4), std::vector<std::string>{"You already have this"});
    EXPECT_EQ(snapshot(f.store), before);
    // An owned vehicle on another day is written again and called a reward.
    f.store.setInt("gadi7", 2);
    f.integration().AddDailyReward(17);
    EXPECT_EQ(f.gadi(7), 2);
    // Days just outside 1 to 30, and a negative one, must give no notice and write nothing.
    for (int day : {0, 31, -1}) {
        Daily g;
        const auto untouched = snapshot(g.store);
        EXPECT_TRUE(g.noticesAfter(day).empty()) << day;
        EXPECT_EQ(snapshot(g.store), untouched) << day;
    }
}

TEST(DailyRewards, NoticesFollowTheLanguageAndKeepTheirBlanks) {
    struct Case {
        const char* language;
        bool owned;
        std::string notice;
    };
    // Day 4 can produce both notices: the reward text for a new drone, the other one for a drone
    // already owned. The leading blanks in Spanish and Russian belong to the texts and must come
    // through.
    const Case cases[] = {{"Spanish", false, " Se ha agregado la recompensa."},
                          {"Russian", true, " У вас уже есть это"},
                          {"japanese", false, "報酬が追加されました"},
                          {"Hindi", true, "आपके पास यह पहले से ही है"}};
    for (const Case& c : cases) {
        Daily f(c.language);
        // Set after the menu has opened, which works because ownership is looked up when the
        // reward is given.
        if (c.owned) f.store.setInt("gadi9", 2);
        EXPECT_EQ(f.noticesAfter(4), std::vector<std::string>{c.notice}) << c.language;
    }
    // A language chosen on the menu's panel after the window opened counts too.
    Daily changed;
    changed.localization.setCurrentLanguage("French");
    EXPECT_EQ(changed.noticesAfter(1), std::vector<std::string>{"La récompense a été ajoutée"});

    Daily f;
    f.localization.setCurrentLanguage("Arabic");
    EXPECT_EQ(f.noticesAfter(1), std::vector<std::string>{f.shaper.shape("تمت إضافة المكافأة")});
    // A name outside the nine keeps the text chosen last.
    f.localization.setCurrentLanguage("Klingon");
    // Sends the notice without a reward, to see which text is in use. The unknown language must
    // have left the Arabic one in place.
    f.integration().IntegratingOutside();
    f.step(2);
    EXPECT_EQ(f.shownNotices().back(), f.shaper.shape("تمت إضافة المكافأة"));
}

TEST(DailyRewards, ClaimsFromTheWindowArriveOnlyWhileTheIntegrationIsActive) {
    Daily f;
    f.menu().DailyRewardCanvasOpen();
    // Gives the opened window a moment of running time before its button is used.
    f.run(0.3f);
    lv::Button& claim = *f.window().claimButton;
    ASSERT_TRUE(claim.click());
    EXPECT_EQ(f.store.getInt("coins"), 1250);
    EXPECT_EQ(f.menu().coins->text, "1250");
    EXPECT_FALSE(claim.interactable) << "one claim a day";
    EXPECT_EQ(f.window().cards[0]->sprite, f.window().cardClaimedSprite);
    // A full day can be expected to the second because the clock moves only when the test advances
    // it.
    EXPECT_EQ(f.window().timeLabel->text, "24:00:00");

    f.clock.advance(24h);
    f.step();
    EXPECT_TRUE(claim.interactable);
    EXPECT_EQ(f.window().cards[1]->sprite, f.window().cardReadySprite);
    // The window's object switched off: the timer takes the claim, the game hears nothing.
    f.menu().DailyReward->setActive(false);
    // This is day 2, whose 500 coins would have made 1750. With the integration switched off the
    // balance stays at 1250, and the missed amount is not paid later.
    f.timer.claim();
    EXPECT_EQ(f.store.getInt("coins"), 1250);
    f.menu().DailyReward->setActive(true);
    f.clock.advance(24h);
    f.step();
    ASSERT_TRUE(claim.click());
    // 1250 plus the 700 of day 3. The timer counted the unheard claim as day 2, so the window
    // moved on to the third reward.
    EXPECT_EQ(f.store.getInt("coins"), 1950) << "day 3";
}

TEST(DailyRewards, TheMenuGreysItsButtonsWhenNothingIsReady) {
    Daily f;
    lv::Image& button = *f.window().DailyReward1;
    // Keeps a copy of the sprite's name, as the menu may replace the one on the image.
    const std::string ready = button.sprite;
    f.run(0.3f);
    EXPECT_EQ(button.sprite, ready) << "day 1 is ready on a fresh timer";
    f.timer.claim();
    Daily g;  // the menu opened again after today's claim
    // This fixture has its own timer, so it needs its own claim. It comes before the 0.3 s in
    // which the menu settles the look of its buttons.
    g.timer.claim();
    g.run(0.3f);
    EXPECT_EQ(g.window().DailyReward1->sprite, g.window().DailyRewardImage1);
    EXPECT_EQ(g.window().DailyReward2->sprite, g.window().DailyRewardImage2);
}
