/*
 * Opens real level scenes through LevelSceneFixture and checks what the level controller has set
 * up by then, followed by its timer and its camera button. Stored choices such as vehicle,
 * tutorial state or language go in before openLevel, because the controller reads them while the
 * level opens. The tests then read the controller's public fields, or move time on with frames and
 * seconds. The countdown and the drone's release also depend on the opening objective being closed
 * first.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/LevelRules.h"
#include "level/LevelSceneFixture.h"
#include "platform/vehicle/VehicleCamera.h"

using lv::test::LevelSceneFixture;

namespace {

// Lists, in rising order, the positions whose object exists and is itself switched on. Null slots
// are skipped, so comparing with {0, 4} also proves that the other positions are off or empty.
std::vector<int> activeIndices(const std::vector<lv::GameObject*>& objects) {
    std::vector<int> on;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i] && objects[i]->activeSelf()) on.push_back(static_cast<int>(i));
    }
    return on;
}

}  // namespace

TEST(GameLogicStart, SurroundingsByLevelBandAndTheLastLevelsButtons) {
    struct Case {
        int level;
        std::vector<int> env;
    };
    // The levels sit on the edges of the bands: 10 still has only surrounding 0, 11 adds number 1,
    // 41 adds number 4. Surrounding 0 stays on in each case, with the band's own one beside it.
    for (const Case& c : {Case{10, {0}}, Case{11, {0, 1}}, Case{41, {0, 4}}, Case{50, {0, 4}}}) {
        LevelSceneFixture f;
        lv::GameLogic& g = f.openLevel("1", c.level);
        EXPECT_EQ(activeIndices(g.farmingEnv), c.env) << "level " << c.level;
        // On level 50 the two buttons are held back differently: the next button merely stops
        // reacting, while the skip button's object is switched off.
        EXPECT_EQ(g.nEXTbTN->interactable, c.level != 50) << "level " << c.level;
        EXPECT_EQ(g.SkipButton->activeSelf(), c.level != 50) << "level " << c.level;
    }
}

TEST(GameLogicStart, SwitchesOnTheStoredVehicle) {
    // Tractor scenes hold one tractor per vehicle number: only the stored one comes on.
    for (int car : {0, 4, 7, 11}) {
        LevelSceneFixture f;
        f.store.setInt("car", car);
        lv::GameLogic& g = f.openLevel("1", 2);
        // The stored number is not the array index. Car 7, for example, belongs in slot 3, so the
        // expected index comes from the same rule the level uses.
        const int slot = lv::LevelRules::vehicleSlot(false, 0, car);
        EXPECT_EQ(activeIndices(g.AllTractor), std::vector<int>{slot}) << car;
        // Stops the test here if no vehicle was registered, since the next line dereferences the
        // pointer. That line compares addresses: the player's vehicle must be the very object that
        // was switched on.
        ASSERT_NE(f.vehicleService.activePlayerVehicle(), nullptr);
        EXPECT_EQ(&f.vehicleService.activePlayerVehicle()->gameObject(), g.AllTractor[slot]);
    }
    // Drone and direct scenes hold their one machine at every index: whatever number the garage
    // passed, the slot it picks (with the 1 <-> 0 swap) is that machine, switched on.
    struct Case {
        const char* scene;
        int droneindex, car;
    };
    // The first two cases cover both sides of the swap: in a drone scene stored 1 picks slot 0 and
    // stored 0 picks slot 1. The other two use higher numbers, which need the array to be filled
    // that far.
    for (const Case& c : {Case{"4", 1, 0}, Case{"4", 0, 0}, Case{"7", 11, 4}, Case{"11", 5, 10}}) {
        LevelSceneFixture f;
        f.store.setInt("droneindex", c.droneindex);
        f.store.setInt("car", c.car);
        lv::GameLogic& g = f.openLevel(c.scene, 2);
        const int slot = lv::LevelRules::vehicleSlot(g.HelicopterBool, c.droneindex, c.car);
        // The bounds check has to come before the indexing below. The cast turns a negative slot
        // into a huge number, so that fails here as well.
        ASSERT_LT(static_cast<std::size_t>(slot), g.AllTractor.size());
        ASSERT_NE(g.AllTractor[slot], nullptr);
        // Asks for activeInHierarchy rather than activeSelf, so a switched-off parent would fail
        // the check too.
        EXPECT_TRUE(g.AllTractor[slot]->activeInHierarchy()) << c.scene << " " << c.droneindex;
    }
}

TEST(GameLogicStart, ProgressStepBoosterAndStoredKeys) {
    {
        LevelSceneFixture f;
        // The key ends in the level number, so this value counts for level 13 alone. The stored 2
        // arrives as a Booster of 4, whereas the last block stores no such key and expects 0.
        f.store.setInt("ProgressBooster13", 2);
        lv::GameLogic& g = f.openLevel("4", 13);
        EXPECT_FLOAT_EQ(g.MultiplyForPercentage, 2.04f);
        EXPECT_FLOAT_EQ(g.Booster, 4.0f);
        // These settings are not stored by this block, yet they must hold these values once the
        // level is open.
        EXPECT_EQ(f.store.getInt("RespawnPref"), 50);
        EXPECT_EQ(f.store.getInt("toshop"), 1);
        EXPECT_EQ(f.store.getInt("WatchAgain"), 1);
        EXPECT_EQ(f.store.getInt("Sound"), 2);
        EXPECT_EQ(f.store.getInt("MusicOnOff"), 1);
    }
    {
        LevelSceneFixture f;
        EXPECT_FLOAT_EQ(f.openLevel("8", 44).MultiplyForPercentage, 0.17f);
    }
    {
        LevelSceneFixture f;
        lv::GameLogic& g = f.openLevel("11", 10);
        // Scene 11 has no step in the level rules, so the value from its own scene setup must
        // survive the opening. The expected number is read from that setup instead of being
        // repeated here.
        EXPECT_FLOAT_EQ(g.MultiplyForPercentage,
                        lv::LevelSceneSetup::find("11")->multiplyForPercentage);
        EXPECT_FLOAT_EQ(g.Booster, 0.0f);
    }
}

TEST(GameLogicStart, MessagesOfTheLanguageAndTheJoinedOnes) {
    struct Case {
        const char* language;
        bool shaped;
    };
    // "japanese" and "Arabic" each select a message list of their own. "Klingon" matches none, and
    // the level then shows the English messages.
    for (const Case& c : {Case{"japanese", false}, Case{"Arabic", true}, Case{"Klingon", false}}) {
        LevelSceneFixture f;
        f.localization.setCurrentLanguage(c.language);
        lv::GameLogic& g = f.openLevel("2", 4);
        // Guards the [0] below, which would be undefined on an empty list.
        ASSERT_FALSE(g.MsgToShow.empty());
        EXPECT_EQ(g.GameState->text, g.MsgToShow[0]);
        if (std::string(c.language) == "Klingon") {
            EXPECT_EQ(g.MsgToShow[0], "Drive to the yard and attach the cultivator");
        } else {
            const auto& from =
                std::string(c.language) == "Arabic" ? g.MsgToShowArabic : g.MsgToShowJapnese;
            EXPECT_EQ(g.MsgToShow, from);
            EXPECT_EQ(g.MsgToShow.size(), 4u);
        }
        if (c.shaped) {
            // Arabic goes through the shaper before it is shown, so the raw sentence would not
            // match. The expected text takes the same route.
            EXPECT_EQ(g.MsgToShow[0], f.shaper.shape("توجه إلى الفناء وثبّت آلة الحراثة"));
        }
    }
}

TEST(GameLogicTimer, HeldUntilTheObjectiveCloses_StopsInPause_ShowsWholeSeconds) {
    LevelSceneFixture f;
    lv::GameLogic& g = f.openLevel("3", 6);
    // 59.7 is chosen because rounding would show a full minute, while the label must still read
    // 0:59.
    g.timer = 59.7f;
    f.seconds(2.0f);
    EXPECT_FLOAT_EQ(g.timer, 59.7f);  // the opening objective is still up
    EXPECT_EQ(g.TimeTextPasue->text, "0:59 ");
    g.ObjectivePanelClose();
    EXPECT_FALSE(g.objectivePanel->activeSelf());
    f.seconds(1.0f);
    // One second off 59.7 leaves 58.7. The tolerance leaves room for the way the frame steps add
    // up to that second.
    EXPECT_NEAR(g.timer, 58.7f, 0.05f);
    g.pause();
    // Taken after pause(), so the exact comparison below allows not even one frame's worth of time
    // to be lost.
    const float paused = g.timer;
    f.seconds(1.0f);
    EXPECT_FLOAT_EQ(g.timer, paused);
    g.Resume(0);
    g.timer = 60.2f;
    f.frames(1);
    EXPECT_EQ(g.TimeTextPasue->text, "1:00 ");
}

TEST(GameLogicTimer, TimeOutFailsTheLevelOnce) {
    LevelSceneFixture f;
    lv::GameLogic& g = f.openLevel("3", 6);
    // Without this the timer stays held and the level could never run out of time.
    g.ObjectivePanelClose();
    g.timer = 0.05f;
    // The 0.05 s are gone early in this second, and the level keeps running afterwards. A failure
    // repeated on later frames would raise the event count above 1.
    f.seconds(1.0f);
    EXPECT_EQ(g.ReasonOfLevelFailed, 1);
    EXPECT_TRUE(g.FailedCanvas->activeSelf());
    EXPECT_EQ(f.eventCount("D_006_Level6Failed"), 1u);
    EXPECT_EQ(g.DescriptionOfRespawn->text, "Times UP");
    EXPECT_EQ(g.FailedCanvas->child(2)->getComponent<lv::Text>()->text, "Times UP");
    EXPECT_EQ(f.vehicleService.activePlayerVehicle(), nullptr);  // parked with the fail screen
}

// The counter picks the view. Presses one to five apply views 1 to 5, from 10.0 to -8.91, and the
// fifth leaves the counter at 0 again. The sixth press therefore shows view 1 with 10.0, and
// CameraCounter reads 1.
TEST(GameLogicCamera, SixPressesCycleThroughFiveViews) {
    LevelSceneFixture f;
    f.store.setInt("TutorialPref", 4);  // past the tractor tutorial
    lv::GameLogic& g = f.openLevel("1", 2);
    f.walkToTractor();  // the follow view is set 1.5 s after the tractor is reached
    ASSERT_NE(g.vehicle_camera, nullptr);
    EXPECT_FLOAT_EQ(g.vehicle_camera->distance, 7.23f);
    const float distances[] = {10.0f, 0.0f, 7.23f, 15.0f, -8.91f, 10.0f};
    for (float expected : distances) {
        g.cameraChange();
        EXPECT_FLOAT_EQ(g.vehicle_camera->distance, expected);
    }
    EXPECT_EQ(g.CameraCounter, 1);
    // 99 belongs to none of the views, so reading 10.0 afterwards proves that the view was applied
    // again. The call must use the current counter and not move it on.
    g.vehicle_camera->distance = 99.0f;
    g.cameraChangeResume();  // puts the current view back
    EXPECT_FLOAT_EQ(g.vehicle_camera->distance, 10.0f);
}

TEST(GameLogicCamera, OpenCountryViewsAndNoCamera) {
    LevelSceneFixture f;
    lv::GameLogic& g = f.openLevel("12", 11);
    f.seconds(1.6f);
    ASSERT_NE(g.vehicle_camera, nullptr);
    EXPECT_FLOAT_EQ(g.vehicle_camera->distance, 11.0f);  // the open-country scenes keep their own
    g.cameraChange();
    EXPECT_FLOAT_EQ(g.vehicle_camera->distance, 40.0f);
    // Without a camera the button still clicks and counts.
    g.vehicle_camera->gameObject().setActive(false);
    g.vehicle_camera = nullptr;
    // One press with the camera and four without make five, which brings the counter back to 0. It
    // must advance even though there is no camera to move.
    for (int i = 0; i < 4; ++i) g.cameraChange();
    EXPECT_EQ(g.CameraCounter, 0);
}

TEST(GameLogicStart, ClosingTheFirstObjectiveReleasesTheDrone) {
    LevelSceneFixture f;
    f.store.setInt("droneindex", 3);
    f.store.setInt("TutorialPrefdRONE",
                   2);  // past the drone tutorial, which holds the drone itself
    lv::GameLogic& g = f.openLevel("4", 1);
    // Stored drone 3 is used unchanged, since just 0 and 1 trade places. The drone is therefore in
    // slot 3.
    auto* body = g.AllTractor[3]->getComponent<lv::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);
    // Goes through the panel's real button, so the wiring is tested as well as the closing. The
    // body must be kinematic before the click and free right after it, without a frame in between.
    ASSERT_TRUE(g.objectivePanel->findChild("ObjectiveClose")->getComponent<lv::Button>()->click());
    EXPECT_FALSE(body->isKinematic);
}
