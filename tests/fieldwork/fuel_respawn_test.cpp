#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fieldwork/TriggerLEvelFailOnFuel.h"
#include "level/LevelSceneFixture.h"

using lv::test::LevelSceneFixture;

namespace {

struct FuelLevel : LevelSceneFixture {
    lv::GameLogic* g = nullptr;
    lv::TriggerLEvelFailOnFuel* fuel = nullptr;

    void start(const std::string& scene, int level) {
        // Past both tutorials, which hold the level while they teach.
        store.setInt("TutorialPref", 4);
        store.setInt("TutorialPrefdRONE", 2);
        g = &openLevel(scene, level);
        if (scene == "1") walkToTractor();
        fuel = engine.findObjectOfType<lv::TriggerLEvelFailOnFuel>();
        ASSERT_NE(fuel, nullptr);
        g->ObjectivePanelClose();
    }
    bool panelOpen() const { return g->RespawnPanel->activeSelf(); }
};

}  // namespace

TEST(FuelRespawn, DamageLimitThenVideoRepairsAndResumes) {
    FuelLevel f;
    f.start("1", 2);
    lv::GameObject* vehicle = &f.vehicleService.activePlayerVehicle()->gameObject();
    f.g->DamageImage->setFillAmount(1.0f);
    f.store.setInt("RespawnPref", 2);
    f.g->RespawnCanvasShow();
    EXPECT_TRUE(f.panelOpen());
    EXPECT_FALSE(f.g->MainCanvas->activeSelf());
    EXPECT_FALSE(vehicle->activeSelf());
    EXPECT_EQ(f.g->TitleOfRespawn->text, "Repair");
    EXPECT_EQ(f.g->DescriptionOfRespawn->text, "Watch Video to Repair Damage");
    const float held = f.g->timer;
    f.seconds(1.0f);
    EXPECT_FLOAT_EQ(f.g->timer, held);

    f.fuel->RewardVideoAction();  // the reward of a watched video
    EXPECT_TRUE(f.fuel->isRewardedAd);
    EXPECT_FALSE(f.panelOpen());
    EXPECT_TRUE(f.g->MainCanvas->activeSelf());
    EXPECT_TRUE(vehicle->activeSelf());
    EXPECT_EQ(f.g->DamageImage->fillAmount(), 0.0f);
    EXPECT_EQ(f.store.getInt("RespawnPref"), 50);
    EXPECT_FALSE(f.g->OnceBoolOfReswpawn);
    f.seconds(1.0f);
    EXPECT_LT(f.g->timer, held - 0.5f);
}

TEST(FuelRespawn, EmptyTankOffersFuelAndTheContinueRefills) {
    FuelLevel f;
    f.start("4", 1);
    auto* gauge = f.g->FuelAnim->gameObject().getComponent<lv::Image>();
    const auto firstTank = f.g->FuelAnim->runtimeAnimatorController();
    f.seconds(lv::LevelSceneSetup::find("4")->fuelSeconds * 0.5f);
    EXPECT_NEAR(gauge->fillAmount(), 0.5f, 0.02f);
    f.g->timer = 1000.0f;  // let the tank run dry before the clock
    f.seconds(lv::LevelSceneSetup::find("4")->fuelSeconds * 0.5f + 0.5f);
    ASSERT_TRUE(f.panelOpen());  // the gauge's end event
    EXPECT_EQ(f.store.getInt("RespawnPref"), 5);
    EXPECT_EQ(f.g->TitleOfRespawn->text, "Fuel");
    EXPECT_EQ(f.g->DescriptionOfRespawn->text, "Watch video to fill fuel");
    EXPECT_TRUE(lv::TriggerLEvelFailOnFuel::once1);

    f.g->BackToGame();
    EXPECT_FALSE(lv::TriggerLEvelFailOnFuel::once1);
    EXPECT_EQ(f.store.getInt("RespawnPref"), 50);
    EXPECT_NE(f.g->FuelAnim->runtimeAnimatorController(), firstTank);
    f.frames(2);
    EXPECT_GT(gauge->fillAmount(), 0.95f);
    // A second empty tank opens the panel again.
    f.fuel->LevelOverCallOfGameLogic();
    EXPECT_TRUE(f.panelOpen());
}

TEST(FuelRespawn, SceneTwoReoffersFuelTwiceThenFails) {
    FuelLevel f;
    f.start("2", 4);
    EXPECT_EQ(f.fuel->numberoftimes, 2);
    for (int round = 0; round < 2; ++round) {
        f.fuel->LevelOverCallOfGameLogic();
        f.fuel->LevelFAilAfterREspawnGameLogic();
        f.fuel->LevelFAilAfterREspawnGameLogic();  // handled once between two continues
        EXPECT_TRUE(f.panelOpen()) << round;
        EXPECT_FALSE(f.g->FailedCanvas->activeSelf()) << round;
        f.g->BackToGame();
    }
    EXPECT_EQ(f.fuel->numberoftimes, 0);
    f.fuel->LevelOverCallOfGameLogic();
    f.fuel->LevelFAilAfterREspawnGameLogic();
    EXPECT_TRUE(f.g->FailedCanvas->activeSelf());
    EXPECT_FALSE(f.panelOpen());
    EXPECT_EQ(f.g->DescriptionOfRespawn->text, "Player Damaged");
    EXPECT_EQ(f.eventCount("D_004_Level4Failed"), 1u);
}

TEST(FuelRespawn, CountdownRunsOutOnItsOwnAndShowsItsPercentage) {
    struct Case {
        const char* scene;
        int spare;
    };
    for (const Case& c : {Case{"1", 60}, Case{"3", 1}, Case{"8", 0}, Case{"13", 0}}) {
        FuelLevel f;
        f.start(c.scene, 2);
        EXPECT_EQ(f.fuel->numberoftimes, c.spare) << c.scene;
        f.fuel->LevelOverCallOfGameLogic();
        f.seconds(5.0f);
        EXPECT_EQ(f.fuel->PercentageREspawn->text, "50%") << c.scene;
        f.seconds(5.5f);
        EXPECT_EQ(f.g->FailedCanvas->activeSelf(), c.spare == 0) << c.scene;
    }
}

TEST(FuelRespawn, FuelOutOverAnOpenDamagePanelRefuelsWithoutRepairing) {
    FuelLevel f;
    f.localization.setCurrentLanguage("Spanish");
    f.start("3", 6);
    f.g->DamageImage->setFillAmount(1.0f);
    f.store.setInt("RespawnPref", 2);
    f.g->RespawnCanvasShow();
    EXPECT_EQ(f.g->TitleOfRespawn->text, "Reparar");
    const auto tank = f.g->FuelAnim->runtimeAnimatorController();
    f.fuel->LevelOverCallOfGameLogic();
    EXPECT_EQ(f.store.getInt("RespawnPref"), 5);
    EXPECT_EQ(f.g->TitleOfRespawn->text, "Reparar");  // the panel keeps its damage texts
    EXPECT_EQ(f.g->DescriptionOfRespawn->text, "Ver daños de reparación de video");
    f.g->BackToGame();
    EXPECT_EQ(f.g->DamageImage->fillAmount(), 1.0f);
    EXPECT_NE(f.g->FuelAnim->runtimeAnimatorController(), tank);
    EXPECT_EQ(f.store.getInt("RespawnPref"), 50);
}

TEST(FuelRespawn, RefuelTextsKeepThePreviousDescriptionWhereTheLanguageHasNone) {
    for (const char* language : {"Hindi", "Spanish"}) {
        FuelLevel f;
        f.localization.setCurrentLanguage(language);
        f.start("1", 2);
        f.g->DescriptionOfRespawn->text = "earlier";
        f.fuel->LevelOverCallOfGameLogic();
        EXPECT_EQ(f.g->TitleOfRespawn->text, "Fuel") << language;
        EXPECT_EQ(f.g->DescriptionOfRespawn->text, "earlier") << language;
    }
}

TEST(FuelRespawn, AContinueWithNothingPendingOnlyResumes) {
    FuelLevel f;
    f.start("1", 2);
    f.g->DamageImage->setFillAmount(0.4f);
    f.g->OnceTimeOfTimerForCheck = true;
    f.g->BackToGame();
    EXPECT_FALSE(f.g->OnceTimeOfTimerForCheck);
    EXPECT_FALSE(f.g->OnceTimeOfTimer);
    EXPECT_EQ(f.g->DamageImage->fillAmount(), 0.4f);
    EXPECT_EQ(f.store.getInt("RespawnPref"), 50);
}

// A video's reward can reach the game after the player has declined the offer (networks send
// it after the close). The level is lost by then: the reward must not take the fail screen away
// and drop the player into a level that can neither be cleared nor failed again. The same for a
// level already cleared.
TEST(FuelRespawn, ARewardAfterTheLevelIsDecidedContinuesNothing) {
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "lost");
        FuelLevel f;
        f.start("2", 4);
        f.fuel->LevelOverCallOfGameLogic();
        ASSERT_TRUE(f.panelOpen());
        lv::GameObject* screen = cleared ? f.g->ClearCanvas : f.g->FailedCanvas;
        if (cleared) {
            f.g->ClearCanvasShow();
            f.seconds(1.5f);  // the clear screen comes after a moment
        } else {
            f.fuel->FailItPleasse();  // "no thanks"
        }
        ASSERT_TRUE(screen->activeSelf());
        const int clear = f.store.getInt("clear");
        const bool offer = f.panelOpen();

        f.fuel->RewardVideoAction();  // the late reward
        f.frames(2);
        EXPECT_TRUE(screen->activeSelf());
        EXPECT_FALSE(f.g->MainCanvas->activeSelf());
        EXPECT_EQ(f.panelOpen(), offer);
        EXPECT_EQ(f.store.getInt("clear"), clear);
    }
}

// One video can bring two rewards, or its reward after the level went on. The second finds no
// offer up: it must not close the pause panel the player has opened meanwhile, nor start the
// clock again.
TEST(FuelRespawn, ASecondRewardOfOneVideoLeavesThePauseAlone) {
    FuelLevel f;
    f.start("2", 4);
    f.fuel->LevelOverCallOfGameLogic();
    ASSERT_TRUE(f.panelOpen());
    f.fuel->RewardVideoAction();
    ASSERT_FALSE(f.panelOpen());
    f.g->pause();
    const float clock = f.g->timer;

    f.fuel->RewardVideoAction();
    f.frames(30);
    EXPECT_TRUE(f.g->PauseCanvas->activeSelf());
    EXPECT_FALSE(f.g->MainCanvas->activeSelf());
    EXPECT_EQ(f.engine.time().timeScale, 0.0f);
    EXPECT_EQ(f.g->timer, clock);
}
