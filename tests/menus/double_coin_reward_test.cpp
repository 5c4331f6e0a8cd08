/*
 * Tests the button that pays a level's coins once more for a watched video. A small scene supplies
 * only the level controller, its coin label and the button, while the ads are simulated by the
 * menu fixture. A click starts a video, a finished one adds the coins to the store, and the label
 * and a notice follow. Further cases leave the primary ads empty so that the fallback decides.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/GameLogic.h"
#include "menus/DoubleCoinReward.h"
#include "menus/MenuFixture.h"

using lv::test::MenuFixture;

namespace {

// A clear screen: the level controller with its coin figure, and the doubling button.
struct ClearScreen : MenuFixture {
    // Filled in while the scene is being built, so these are null until open() has run. The scene
    // owns the objects.
    lv::Text* coinsFigure = nullptr;
    lv::Button* button = nullptr;
    lv::DoubleCoinReward* doubling = nullptr;

    explicit ClearScreen(const char* language = "English") {
        localization.setCurrentLanguage(language);
        // Level 7 at 50 coins a level makes 350, the same as the starting balance. One paid video
        // therefore gives 700.
        store.setInt("LevelReal", 7);
        store.setInt("coins", 350);
        // The builder captures this and writes to the members above. It must be registered before
        // open() asks for the scene by name.
        engine.sceneRegistry().add("Clear", [this](lv::Scene& s) {
            auto& level = s.createObject("Level");
            auto& figure = s.createObject("CoinsFigure", &level);
            coinsFigure = &figure.addComponent<lv::Text>();
            // The label is the only part of the controller this scene connects, and it is where
            // the new balance is drawn.
            level.addComponent<lv::GameLogic>().StatsToShow = {coinsFigure};
            auto& b = s.createObject("DoubleButton");
            button = &b.addComponent<lv::Button>();
            doubling = &b.addComponent<lv::DoubleCoinReward>();
        });
        open("Clear");
        step(3);
    }
    // Clicks and lets the video play out; true once paid.
    void watch() {
        ASSERT_TRUE(button->click());
        step(6);
    }
};

}  // namespace

TEST(DoubleCoinReward, EachWatchedVideoPaysTheLevelsCoinsAgain) {
    ClearScreen f;
    // Makes sure the first video comes from the primary ads and not from the fallback.
    ASSERT_TRUE(f.doubling->videoFlow().primaryLoaded());
    f.watch();
    EXPECT_EQ(f.store.getInt("coins"), 700);
    EXPECT_EQ(f.coinsFigure->text, "700") << "the clear screen redraws at once";
    EXPECT_EQ(f.shownNotices(), std::vector<std::string>{"Reward has been added"});
    f.run(1.0f);  // the next primary ad loads
    f.watch();
    // The second video adds the level's 350 again and does not double the balance, which would
    // give 1400.
    EXPECT_EQ(f.store.getInt("coins"), 1050) << "two videos add 700 in all";
    EXPECT_EQ(f.shownNotices().size(), 2u);
}

TEST(DoubleCoinReward, FallbackResultsAndTheNoticeLanguage) {
    struct Case {
        const char* outcome;
        int coins;
    };
    for (const Case c : {Case{"finished", 700}, Case{"skipped", 350}, Case{"failed", 350}}) {
        ClearScreen f;
        // With no primary ad to show, the click has to use the fallback, whose result each case
        // chooses. Only "finished" pays; the other two leave 350 coins and no notice.
        f.settings.set("ads.primary.fill", "never");
        f.settings.set("ads.fallback.outcome", c.outcome);
        f.run(4.0f);  // its reload after 3 s finds no fill either
        f.watch();
        EXPECT_EQ(f.store.getInt("coins"), c.coins) << c.outcome;
        EXPECT_EQ(f.shownNotices().size(), c.coins > 350 ? 1u : 0u) << c.outcome;
    }
    ClearScreen f("Arabic");
    f.watch();
    EXPECT_EQ(f.shownNotices(), std::vector<std::string>{f.shaper.shape("تمت إضافة المكافأة")});
}
