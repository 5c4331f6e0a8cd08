/*
 * Checks that a level ends only once: after it is cleared or failed, the continue offer can
 * neither open nor stay up. The offer is raised through the empty fuel tank, and the end comes
 * from the clock or from a direct clear or fail call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "fieldwork/TriggerLEvelFailOnFuel.h"
#include "level/LevelSceneFixture.h"
#include "support/LogRecorder.h"

using lv::test::LevelSceneFixture;

namespace {

struct DecidedLevel : LevelSceneFixture {
    lv::TriggerLEvelFailOnFuel* fuel = nullptr;

    // The objective panel is closed and two frames run before the fuel trigger is looked up, so
    // each test starts in a level that is being played.
    lv::GameLogic& open() {
        lv::GameLogic& g = openLevel("2", 4);
        g.ObjectivePanelClose();
        frames(2);
        fuel = engine.findObjectOfType<lv::TriggerLEvelFailOnFuel>();
        EXPECT_NE(fuel, nullptr);
        return g;
    }
    void timeOut() {
        logic->timer = 0.0f;
        frames(1);
    }
    // Clicks the button found by name, so the test covers what the scene wired to it, then gives
    // the result one frame to show.
    void press(const char* name) {
        lv::GameObject* o = engine.find(name, true);
        ASSERT_NE(o, nullptr) << name;
        o->getComponent<lv::Button>()->click();
        frames(1);
    }
};

// True if at least one line contains part as a substring; an empty list gives false.
bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace

TEST(GameLogicDecided, AnEmptyTankAfterATimeOutOpensNoOffer) {
    DecidedLevel f;
    lv::GameLogic& g = f.open();
    f.timeOut();
    ASSERT_TRUE(g.FailedCanvas->activeSelf());
    f.fuel->LevelOverCallOfGameLogic();
    f.frames(1);
    EXPECT_FALSE(g.RespawnPanel->activeSelf());
    EXPECT_TRUE(g.FailedCanvas->activeSelf());
}

TEST(GameLogicDecided, AnOfferStillUpClosesWhenTheLevelIsDecided) {
    struct Case {
        const char* how;
        bool cleared;
    };
    for (const Case c : {Case{"cleared", true}, Case{"failed", false}}) {
        DecidedLevel f;
        lv::GameLogic& g = f.open();
        // The offer is opened first and the level decided afterwards, the reverse of the test
        // above.
        f.fuel->LevelOverCallOfGameLogic();
        ASSERT_TRUE(g.RespawnPanel->activeSelf()) << c.how;
        if (c.cleared) {
            g.ClearCanvasShow();
        } else {
            g.FailedCanvasShow();
        }
        // Long enough for the delayed clear screen; the fail case uses the same wait.
        f.seconds(2.0f);
        EXPECT_FALSE(g.RespawnPanel->activeSelf()) << c.how;
        EXPECT_EQ(g.ClearCanvas->activeSelf(), c.cleared) << c.how;
        EXPECT_EQ(g.FailedCanvas->activeSelf(), !c.cleared) << c.how;
    }
}

TEST(GameLogicDecided, TheOfferButtonsOverADecidedLevelPlayNoVideoAndClose) {
    for (const char* button : {"WatchVideoButton", "NoThanksButton"}) {
        DecidedLevel f;
        lv::GameLogic& g = f.open();
        f.timeOut();
        // However an offer came to be up over the fail screen, its buttons take it away.
        g.RespawnPanel->setActive(true);
        // Created just before the press, so the lines taken afterwards belong to the button and
        // not to opening or failing the level.
        lv::test::LogRecorder log;
        f.press(button);
        EXPECT_FALSE(g.RespawnPanel->activeSelf()) << button;
        EXPECT_TRUE(g.FailedCanvas->activeSelf()) << button;
        // Without an ads service a started video logs that it was skipped: none was started.
        EXPECT_FALSE(anyLineHas(log.take(), "rewarded video")) << button;
    }
}
