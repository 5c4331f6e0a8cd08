/*
 * Follows a level from its result to the next scene, and also covers the settings and the rating
 * prompt. The first result counts: it fixes the pay, the unlock and the screen, and a later
 * opposite result changes none of them. Stored values change at once, while labels, the clear
 * screen and scene changes follow after short delays, so the tests step time between checks. Most
 * preferences are stored before the level opens, because the level applies them at its start.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/LevelSceneFixture.h"
#include "platform/vehicle/ControlMode.h"

using lv::test::LevelSceneFixture;

namespace {

// Returns the positions of the active objects in ascending order and skips null entries, so one
// comparison checks both which stars are on and that no others are.
std::vector<int> activeIndices(const std::vector<lv::GameObject*>& objects) {
    std::vector<int> on;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i] && objects[i]->activeSelf()) on.push_back(static_cast<int>(i));
    }
    return on;
}

}  // namespace

TEST(GameLogicOutcome, ClearingPaysOnceUnlocksTheNextLevelAndShowsTheScreenLater) {
    LevelSceneFixture f;
    f.store.setInt("coins", 100);
    f.store.setInt("clear", 12);
    lv::GameLogic& g = f.openLevel("13", 12);
    g.ObjectivePanelClose();
    // A frame has to run after setting the clock, because the result screen copies the time label
    // as last drawn, "0:43 ".
    g.timer = 43.0f;
    f.frames(1);
    // Three hits of 0.032525 add up to a fill of 0.097575, which the result screen shows as the
    // percentage 9.7575.
    for (int i = 0; i < 3; ++i)
        g.DamageImage->setFillAmount(g.DamageImage->fillAmount() + 0.032525f);
    g.ClearCanvasShow();
    g.ClearCanvasShow();  // a second finish line
    // The pay is 600 coins and is given once, although the clear is reported twice. The completed
    // event below is not limited this way and is recorded for both calls.
    EXPECT_EQ(f.store.getInt("coins"), 700);
    EXPECT_EQ(f.store.getInt("clear"), 13);
    EXPECT_EQ(f.eventCount("E_0012_Level12Completed"), 2u);
    EXPECT_EQ(activeIndices(g.GamesStars), std::vector<int>{0});
    EXPECT_EQ(g.StatsToShow[2]->text, "9.7575");
    EXPECT_EQ(g.StatsToShow[6]->text, "9.7575");
    EXPECT_EQ(g.StatsToShow[1]->text, "0:43 ");  // the clock as last shown
    // The figures are written before the pay; only the first coin label follows at once, the
    // second half a second later.
    EXPECT_EQ(g.StatsToShow[0]->text, "700");
    EXPECT_EQ(g.StatsToShow[4]->text, "100");
    EXPECT_FALSE(g.ClearCanvas->activeSelf());
    f.seconds(0.6f);
    EXPECT_EQ(g.StatsToShow[4]->text, "700");
    // Brings the wait to 1.4 s after the clear, by which time the clear screen has replaced the
    // main canvas.
    f.seconds(0.8f);
    EXPECT_TRUE(g.ClearCanvas->activeSelf());
    EXPECT_FALSE(g.MainCanvas->activeSelf());
    // Coins added afterwards (the coin doubling) reach the labels half a second later.
    f.store.setInt("coins", 1300);
    g.ShowMeStats();
    f.seconds(0.6f);
    EXPECT_EQ(g.StatsToShow[0]->text, "1300");
    EXPECT_EQ(g.StatsToShow[4]->text, "1300");
    EXPECT_EQ(g.StatsToShow[2]->text, "9.7575");  // written once
    // Failing after the clear keeps the clear screen.
    g.FailedCanvasShow();
    EXPECT_TRUE(g.ClearCanvas->activeSelf());
    EXPECT_FALSE(g.FailedCanvas->activeSelf());
    // The failure is still recorded as an event even though its screen is refused.
    EXPECT_EQ(f.eventCount("D_0012_Level12Failed"), 1u);
}

TEST(GameLogicOutcome, StarsByTimeAndDamage) {
    struct Case {
        float damage;
        std::vector<int> stars;
    };
    // With the clock at 120 the star depends on the damage fill: 0.3 lights star 1, 0.7 lights
    // star 2, and 0.55 between them lights none.
    for (const Case& c : {Case{0.3f, {1}}, Case{0.55f, {}}, Case{0.7f, {2}}}) {
        LevelSceneFixture f;
        lv::GameLogic& g = f.openLevel("2", 4);
        g.timer = 120.0f;
        g.DamageImage->setFillAmount(c.damage);
        g.ClearCanvasShow();
        EXPECT_EQ(activeIndices(g.GamesStars), c.stars) << c.damage;
    }
}

TEST(GameLogicOutcome, FailMessageByLanguageAndTheSkipButtonNearTheEnd) {
    struct Case {
        const char* language;
        int reason;
        int clear;
        std::string message;
        bool skip;
    };
    // Reason 1 is the time running out and reason 2 is damage. Hindi and Klingon leave the label
    // as it was, which the marker text "before" makes visible. The skip button shows with clear at
    // 10 and 47 but not at 48.
    for (const Case& c :
         {Case{"Hindi", 1, 47, "before", true}, Case{"English", 2, 48, "Player Damaged", false},
          Case{"Spanish", 1, 10, "Se acabó el tiempo", true},
          Case{"Klingon", 2, 48, "before", false}}) {
        LevelSceneFixture f;
        f.localization.setCurrentLanguage(c.language);
        f.store.setInt("clear", c.clear);
        lv::GameLogic& g = f.openLevel("9", 7);
        g.DescriptionOfRespawn->text = "before";
        g.ReasonOfLevelFailed = c.reason;
        g.FailedCanvasShow();
        EXPECT_EQ(g.DescriptionOfRespawn->text, c.message) << c.language;
        // The fail screen's own label, its third child, must carry the same message as
        // DescriptionOfRespawn.
        EXPECT_EQ(g.FailedCanvas->child(2)->getComponent<lv::Text>()->text, c.message)
            << c.language;
        EXPECT_EQ(g.SkipButton->activeSelf(), c.skip) << c.clear;
        EXPECT_EQ(f.eventCount("D_007_Level7Failed"), 1u);
        // A clear after the fail earns nothing.
        const int coins = f.store.getInt("coins");
        g.ClearCanvasShow();
        EXPECT_EQ(f.store.getInt("coins"), coins);
    }
}

TEST(GameLogicLeaving, SkipAtLevelSevenLoadsTheNextSceneWithoutCoins) {
    LevelSceneFixture f;
    f.store.setInt("clear", 7);
    f.store.setInt("coins", 40);
    lv::GameLogic& g = f.openLevel("9", 7);
    // Skipping moves both level keys and clear from 7 to 8 at once; only the scene change waits.
    // No coins are paid, so the 40 remain.
    g.LevelSkip();
    EXPECT_EQ(f.store.getInt("LevelReal"), 8);
    EXPECT_EQ(f.store.getInt("Level"), 8);
    EXPECT_EQ(f.store.getInt("clear"), 8);
    f.frames(3);
    EXPECT_EQ(f.engine.activeSceneName(), "9");  // 0.1 s has not passed yet
    f.seconds(0.2f);
    EXPECT_EQ(f.engine.activeSceneName(), "8");
    EXPECT_EQ(f.store.getInt("coins"), 40);
}

TEST(GameLogicLeaving, NextAfterTheLastLevelLoadsNothing) {
    LevelSceneFixture f;
    lv::GameLogic& g = f.openLevel("1", 50);
    // Resume(1) goes on to the next level. The number 51 is stored, but no scene belongs to it, so
    // the current one stays open.
    g.Resume(1);
    f.seconds(0.3f);
    EXPECT_EQ(f.engine.activeSceneName(), "1");
    EXPECT_EQ(f.store.getInt("LevelReal"), 51);
}

TEST(GameLogicLeaving, RestartReloadsTheSceneAndHomeGoesToTheMap) {
    LevelSceneFixture f;
    f.engine.sceneRegistry().add("LevelSelect", [](lv::Scene&) {});
    lv::GameLogic& g = f.openLevel("2", 4);
    g.ObjectivePanelClose();
    g.Restart();
    f.frames(2);
    EXPECT_EQ(f.store.getInt("Respawn"), 1);
    // The restart replaced the scene, so g no longer refers to a live object and the new GameLogic
    // has to be looked up. Its objective panel is open again although it was closed before the
    // restart.
    lv::GameLogic* fresh = f.engine.findObjectOfType<lv::GameLogic>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->objectivePanel->activeSelf());
    fresh->pause();
    EXPECT_EQ(f.engine.time().timeScale, 0.0f);
    fresh->GoToMainMenu();
    // Leaving from the pause must set time running again, or the next scene would start frozen.
    EXPECT_EQ(f.engine.time().timeScale, 1.0f);
    f.frames(1);
    EXPECT_EQ(f.engine.activeSceneName(), "LevelSelect");
}

TEST(GameLogicSettings, ControlModeSoundAndMusic) {
    LevelSceneFixture f;
    // The two settings use different codes. Sound 3 is mute and 2 is full volume; MusicOnOff 2 is
    // off and 1 is on.
    f.store.setInt("Sound", 3);
    f.store.setInt("MusicOnOff", 2);
    lv::GameLogic& g = f.openLevel("1", 2);
    EXPECT_EQ(g.AudioSrce->volume(), 0.0f);
    EXPECT_EQ(g.SoundImage->sprite, g.OffSOUNDSprite);
    EXPECT_FALSE(g.MusicToggle->isOn());
    EXPECT_EQ(g.MusicImage->sprite, g.OFFMUSICSprite);
    EXPECT_EQ(g.TouchButton->sprite, g.TouchYellowSprite);  // buttons are the default mode

    g.SettingOpen();
    EXPECT_EQ(f.engine.time().timeScale, 0.0f);
    EXPECT_TRUE(g.SettingPanel->activeSelf());
    g.ChangeControls("Steering");
    EXPECT_EQ(f.vehicleService.controlMode(), lv::ControlMode::SteeringWheel);
    EXPECT_EQ(g.SteerButton->sprite, g.SteerYellowSprite);
    EXPECT_EQ(g.TiltButton->sprite, g.TiltORignal);
    EXPECT_EQ(g.TouchButton->sprite, g.TouchORignal);
    g.ChangeControls("sideways");  // not a mode: nothing changes
    EXPECT_EQ(f.vehicleService.controlMode(), lv::ControlMode::SteeringWheel);

    ASSERT_TRUE(g.SoundToggle->click());
    EXPECT_EQ(f.store.getInt("Sound"), 2);
    EXPECT_EQ(g.AudioSrce->volume(), 1.0f);
    ASSERT_TRUE(g.MusicToggle->click());
    EXPECT_EQ(f.store.getInt("MusicOnOff"), 1);
    EXPECT_EQ(g.MusicImage->sprite, g.OnMUSICSprite);
    g.SettingClose();
    EXPECT_EQ(f.engine.time().timeScale, 1.0f);
    EXPECT_FALSE(g.SettingPanel->activeSelf());
    // The settings panel takes the player vehicle out of use while it is open; closing it must
    // make one active again.
    EXPECT_NE(f.vehicleService.activePlayerVehicle(), nullptr);  // back after the panel
}

TEST(GameLogicRating, PromptOnEveryThirdLevelOnlyOverNoOtherPanel) {
    {
        LevelSceneFixture f;
        lv::GameLogic& g = f.openLevel("7", 3);
        g.ObjectivePanelClose();
        // The prompt is due at about 19 s: still absent after 18.5 s, up one second later.
        // Following the link stores Rate_us 2, which keeps the prompt away in the level 9 case
        // below.
        f.seconds(18.5f);
        EXPECT_FALSE(g.RatePanel->activeSelf());
        f.seconds(1.0f);
        ASSERT_TRUE(g.RatePanel->activeSelf());
        g.RateUsLink();
        EXPECT_EQ(f.store.getInt("Rate_us"), 2);
        EXPECT_FALSE(g.RatePanel->activeSelf());
        EXPECT_EQ(f.journal.all("opened"),
                  std::vector<std::string>{f.settings.getString("links.store_page")});
    }
    {
        LevelSceneFixture f;  // the objective panel is still open at 19 s: dropped for this visit
        lv::GameLogic& g = f.openLevel("3", 6);
        f.seconds(19.5f);
        g.ObjectivePanelClose();
        f.seconds(1.0f);
        EXPECT_FALSE(g.RatePanel->activeSelf());
    }
    {
        LevelSceneFixture f;
        f.store.setInt("Rate_us", 2);
        lv::GameLogic& g = f.openLevel("9", 9);
        g.ObjectivePanelClose();
        f.seconds(20.0f);
        EXPECT_FALSE(g.RatePanel->activeSelf());
        // The rate button still opens the page after rating. One journal entry in total also shows
        // that nothing was opened before the click.
        g.AAAAAAAAAAAARateUSButtonClick();
        EXPECT_EQ(f.journal.all("opened").size(), 1u);
    }
    {
        LevelSceneFixture f;
        // Level 4 is not a multiple of three, so no prompt comes even with the panel closed and
        // nothing rated.
        lv::GameLogic& g = f.openLevel("2", 4);
        g.ObjectivePanelClose();
        f.seconds(20.0f);
        EXPECT_FALSE(g.RatePanel->activeSelf());
    }
}
