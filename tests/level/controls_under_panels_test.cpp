/*
 * Checks that the on-screen driving and flying controls are switched off while a pause, clear,
 * fail or continue panel is up, and come back when play resumes. Each situation starts from a
 * newly opened level with the objective panel closed, so the panel under test is the one that
 * hides them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "level/LevelSceneFixture.h"

using lv::test::LevelSceneFixture;

namespace {

struct Level : LevelSceneFixture {
    lv::Canvas* controls = nullptr;

    // The tutorial values are stored before the level opens so that no tutorial gets in the way.
    // The method returns nothing because ASSERT macros need a void function; the canvas is handed
    // over in the controls field, already checked to be enabled.
    void open(const std::string& scene, int level, const char* controlsName) {
        store.setInt(lv::ProgressKeys::TutorialPref, 2);  // past both tutorials
        store.setInt(lv::ProgressKeys::TutorialPrefdRONE, 2);
        lv::GameLogic& g = openLevel(scene, level);
        g.ObjectivePanelClose();
        frames(2);
        lv::GameObject* o = engine.find(controlsName, true);
        ASSERT_NE(o, nullptr) << controlsName;
        controls = o->getComponent<lv::Canvas>();
        ASSERT_TRUE(controls->enabled());
    }
};

}  // namespace

TEST(ControlsUnderPanels, OutcomeAndPausePanelsPutTheThumbControlsAway) {
    struct Case {
        const char* scene;
        int level;
        const char* controls;
    };
    for (const Case c : {Case{"2", 4, "VehicleControls"}, Case{"4", 1, "FlightControls"},
                         Case{"13", 12, "VehicleControls"}}) {
        {
            Level f;
            f.open(c.scene, c.level, c.controls);
            f.logic->pause();
            f.frames(1);
            EXPECT_FALSE(f.controls->enabled()) << c.scene << " pause";
            f.logic->Resume(0);
            f.frames(1);
            EXPECT_TRUE(f.controls->enabled()) << c.scene << " resume";
        }
        {
            Level f;
            f.open(c.scene, c.level, c.controls);
            f.logic->ClearCanvasShow();
            // The clear screen comes up with a delay, so the test waits before looking at it.
            f.seconds(1.5f);
            ASSERT_TRUE(f.logic->ClearCanvas->activeSelf()) << c.scene;
            EXPECT_FALSE(f.controls->enabled()) << c.scene << " clear";
        }
        {
            Level f;
            f.open(c.scene, c.level, c.controls);
            // Running the clock out makes the level fail through its own update instead of a
            // direct call to the fail method.
            f.logic->timer = 0.0f;
            f.frames(2);
            ASSERT_TRUE(f.logic->FailedCanvas->activeSelf()) << c.scene;
            EXPECT_FALSE(f.controls->enabled()) << c.scene << " fail";
        }
        {
            // A continue offer covers them until the player is back in the game.
            Level f;
            f.open(c.scene, c.level, c.controls);
            f.logic->RespawnCanvasShow();
            f.frames(1);
            EXPECT_FALSE(f.controls->enabled()) << c.scene << " offer";
            f.logic->BackToGame();
            f.frames(1);
            EXPECT_TRUE(f.controls->enabled()) << c.scene << " back";
        }
    }
}
