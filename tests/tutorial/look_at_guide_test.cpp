/*
 * Checks how LookAtGuide hands its arrow from one waypoint to the next. Guide opens a scene with
 * five numbered waypoints and one arrow, and runs a frame so that the component has started. Tests
 * then feed it trigger-stay events through stayIn() and read the index, the target and which
 * waypoints are shown. The flags that open wait points are static, so they are shared by all
 * scenes in the process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "fieldwork/combinerScript.h"
#include "flight/HeliController.h"
#include "support/GameFixture.h"
#include "tutorial/LookAtGuide.h"

using lv::LookAtGuide;

namespace {

// An arrow and five waypoints named 0-4 and tagged "target"; only the first is shown.
struct Guide : lv::test::GameFixture {
    LookAtGuide* guide = nullptr;
    std::vector<lv::GameObject*> points;

    explicit Guide(std::vector<int> stops) {
        // Static flags outlive a scene; without this reset, one set by an earlier test would open
        // a wait point here.
        lv::combinerScript::eventbool = {false, false, false, false};
        lv::HeliController::fildworkdoneonheli = false;
        open([&](lv::Scene& s) {
            for (int i = 0; i < 5; ++i) {
                lv::GameObject& p = s.createObject(std::to_string(i));
                p.setTag("target");
                p.transform().setPosition(lv::Vec3{0, 0, 10.0f * static_cast<float>(i)});
                p.setActive(i == 0);
                points.push_back(&p);
            }
            guide = &s.createObject("Arrow").addComponent<LookAtGuide>();
            guide->AllPoints = points;
            guide->toStopPoint = stops;
        });
        frames(1);
    }
    // The arrow's machine stands in this waypoint's volume for one physics step.
    void stayIn(int i) {
        // Delivers the event directly, so no colliders or real overlap are needed and a test can
        // pick a waypoint out of order.
        engine.sendTriggerStay(guide->gameObject(), *points[static_cast<std::size_t>(i)]);
    }
};

}  // namespace

TEST(LookAtGuide, StartsAtTheFirstWaypoint) {
    Guide g({-1, -1, -1, -1});
    EXPECT_EQ(g.guide->a, 0);
    EXPECT_EQ(g.guide->RealTarget, g.points[0]);
}

TEST(LookAtGuide, WaitsAtAWaitPointUntilItsFlagIsSet) {
    // The position in this list picks the flag and the value picks the waypoint: waypoint 1 waits
    // for flag 0, waypoint 3 for flag 1, and -1 leaves a slot unused.
    Guide g({1, 3, -1, -1});
    g.stayIn(0);
    EXPECT_EQ(g.guide->a, 1);
    EXPECT_TRUE(g.points[1]->activeSelf());
    EXPECT_FALSE(g.points[0]->activeSelf());
    for (int step = 0; step < 5; ++step) g.stayIn(1);
    EXPECT_EQ(g.guide->a, 1) << "flag 0 (attached) is not set yet";
    EXPECT_FALSE(g.guide->MovetoNext);
    lv::combinerScript::eventbool[1] = true;  // another point's flag does not open this one
    g.stayIn(1);
    EXPECT_EQ(g.guide->a, 1);
    lv::combinerScript::eventbool[0] = true;
    g.stayIn(1);
    EXPECT_EQ(g.guide->a, 2);
    EXPECT_EQ(g.guide->RealTarget, g.points[2]);
}

TEST(LookAtGuide, AWaypointReachedOutOfOrderSetsTheIndexFromItsName) {
    Guide g({-1, -1, -1, -1});
    g.points[3]->setActive(true);
    // The index is 0 here, so counting on would give 1; the name "3" gives 3 + 1 = 4.
    g.stayIn(3);
    EXPECT_EQ(g.guide->a, 4);
    EXPECT_EQ(g.guide->RealTarget, g.points[4]);
    EXPECT_TRUE(g.points[4]->activeSelf());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(g.points[static_cast<std::size_t>(i)]->activeSelf()) << i;
}

TEST(LookAtGuide, TheLastWaypointStaysTheTarget) {
    Guide g({-1, -1, -1, -1});
    g.guide->a = 3;
    g.stayIn(4);
    // Waypoint 4 is the last of the five, so the index stops at 4 and does not run on to 5.
    EXPECT_EQ(g.guide->a, 4);
    EXPECT_EQ(g.guide->RealTarget, g.points[4]);
}

TEST(LookAtGuide, AnUnnumberedTargetOrAnUntaggedBodyMovesNothing) {
    Guide g({-1, -1, -1, -1});
    // This point keeps its tag and loses its number; the one below keeps its number and loses its
    // tag. Each condition is thus tried alone.
    g.points[2]->setName("gate");
    g.stayIn(2);
    EXPECT_EQ(g.guide->a, 0);
    g.points[1]->setTag("Untagged");
    g.stayIn(1);
    EXPECT_EQ(g.guide->a, 0);
}

TEST(LookAtGuide, LevelKindsDecideWhenToMoveOn) {
    {
        // Waypoint 0 is itself a wait point here, so the first stay shows whether the level kind
        // holds the arrow back.
        Guide g({0, -1, -1, -1});
        g.guide->IsItHelil = true;
        g.stayIn(0);
        EXPECT_EQ(g.guide->a, 0) << "the drone waits for its field work";
        lv::HeliController::fildworkdoneonheli = true;
        g.stayIn(0);
        EXPECT_EQ(g.guide->a, 1);
    }
    {
        Guide g({0, -1, -1, -1});
        g.guide->transportlevel = true;
        g.stayIn(0);
        EXPECT_EQ(g.guide->a, 1);
        // On a transport level the stay does not wait for a flag: it moves on at once and leaves
        // the first three set.
        EXPECT_EQ(lv::combinerScript::eventbool, (std::array<bool, 4>{true, true, true, false}));
    }
    // The second block left three flags set; clearing them keeps later tests in this process from
    // starting with them.
    lv::combinerScript::eventbool = {false, false, false, false};
    lv::HeliController::fildworkdoneonheli = false;
}
