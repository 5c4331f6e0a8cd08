/*
 * Checks movement over time: tweens that turn or move an object to a target, and a mover that
 * walks an object along a list of points. Each test opens a scene, starts a movement, runs a
 * counted number of frames at a sixtieth of a second, and compares the transform with a position
 * worked out by hand. Callbacks add to local counters or lists, which show that a movement reports
 * its points or its end the right number of times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/PathMover.h"
#include "engine/anim/Tweener.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Receiver.h"
#include "support/EngineFixture.h"

using lv::Tweener;
using lv::Vec3;
using lv::test::EngineFixture;

namespace {

// The returned object belongs to the scene inside the caller's fixture, so the reference must not
// be used after that fixture is gone.
lv::GameObject& machine(EngineFixture& f, Vec3 euler) {
    lv::GameObject* o = nullptr;
    f.open([&](lv::Scene& s) {
        o = &s.createObject("RotationOfmachine");
        o->transform().setLocalEulerAngles(euler);
    });
    return *o;
}

}  // namespace

TEST(Tweener, LocalRotateTakesTheShorterWayAndCompletesOnce) {
    EngineFixture f;
    // From 350 to 10 the short way is 20 degrees through 0, the long way 340 degrees through 180.
    // Halfway along, the two would differ by half a turn, which is what the check on mid.x tells
    // apart.
    lv::GameObject& o = machine(f, Vec3{350.0f, 180.0f, 0.0f});
    int completed = 0;
    lv::TweenOptions options;
    options.ease = lv::Ease::Linear;
    options.onComplete = [&] { ++completed; };
    Tweener::localRotate(o, Vec3{10.0f, 180.0f, 0.0f}, 0.5f, options);
    f.frames(15);  // halfway
    const Vec3 mid = o.transform().localEulerAngles();
    // Near zero the angle may read as slightly above 0 or slightly below 360. The angular
    // difference treats both as close, where a plain subtraction would not.
    EXPECT_LT(std::fabs(lv::Mathf::deltaAngle(mid.x, 0.0f)), 1.0f) << mid.x;
    EXPECT_LT(std::fabs(lv::Mathf::deltaAngle(mid.y, 180.0f)), 0.01f);
    EXPECT_EQ(completed, 0);
    f.frames(20);
    const Vec3 end = o.transform().localEulerAngles();
    EXPECT_NEAR(end.x, 10.0f, 1e-3f);
    EXPECT_NEAR(lv::Mathf::deltaAngle(end.y, 180.0f), 0.0f, 1e-3f);
    EXPECT_EQ(completed, 1);
    // Another second passes after the end, so a callback that repeated would show up in the count.
    f.frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweener::isTweening(o));
}

TEST(Tweener, PauseHoldsAndKillStopsWithoutCallingBack) {
    EngineFixture f;
    lv::GameObject& o = machine(f, Vec3{0.0f, 0.0f, 0.0f});
    int completed = 0;
    lv::TweenOptions options;
    options.onComplete = [&] { ++completed; };
    Tweener::localMove(o, Vec3{0.0f, 4.0f, 0.0f}, 1.0f, options);
    f.frames(10);
    const Vec3 partway = o.transform().localPosition();
    EXPECT_GT(partway.y, 0.0f);
    // The tween runs on scaled time: 100 frames would more than finish it, yet it must not move.
    f.engine.time().timeScale = 0.0f;
    f.frames(100);
    EXPECT_EQ(o.transform().localPosition(), partway);
    f.engine.time().timeScale = 1.0f;
    // The return value is the number of tweens stopped. Time runs again before the kill, so the
    // stillness that follows comes from the kill and not from the pause.
    EXPECT_EQ(Tweener::kill(o), 1);
    f.frames(100);
    EXPECT_EQ(o.transform().localPosition(), partway);
    EXPECT_EQ(completed, 0);

    // Killing with completion jumps to the end and calls back.
    Tweener::localMove(o, Vec3{1.0f, 1.0f, 1.0f}, 1.0f, options);
    // No frame runs between the start and the checks, so the jump and the callback must both
    // happen inside this call. The count of 1 also confirms that the earlier kill called nothing.
    Tweener::kill(o, true);
    EXPECT_EQ(o.transform().localPosition(), (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(completed, 1);
}

TEST(Tweener, TweensGoWithTheirObject) {
    EngineFixture f;
    lv::GameObject& o = machine(f, Vec3{0.0f, 0.0f, 0.0f});
    int completed = 0;
    lv::TweenOptions options;
    options.onComplete = [&] { ++completed; };
    Tweener::lookAt(o, Vec3{10.0f, 0.0f, 0.0f}, 0.5f, options);
    f.frames(5);
    f.engine.destroy(o);
    // The tween would have ended within these frames, so an unchanged counter shows that it was
    // dropped along with its object.
    f.frames(60);
    EXPECT_EQ(completed, 0);
}

TEST(Tweener, LookAtEndsFacingThePointAndTheLatestTweenWins) {
    EngineFixture f;
    lv::GameObject& arrow = machine(f, Vec3{0.0f, 0.0f, 0.0f});
    Tweener::lookAt(arrow, Vec3{10.0f, 0.0f, 0.0f}, 1.0f);
    f.frames(20);
    // A second turn started later, toward the other side, decides where the arrow points.
    Tweener::lookAt(arrow, Vec3{-10.0f, 0.0f, 0.0f}, 1.0f);
    // 70 frames after the first tween began, that one would be over. Something is still running
    // because the second has done 50 of its 60 frames.
    f.frames(50);
    EXPECT_EQ(lv::Tweener::isTweening(arrow), true);
    f.frames(20);
    EXPECT_EQ(lv::Tweener::isTweening(arrow), false);
    // The arrow stands at the origin, so facing (-10, 0, 0) means a forward vector of (-1, 0, 0).
    const Vec3 facing = arrow.transform().forward();
    EXPECT_NEAR(facing.x, -1.0f, 1e-3f);
    EXPECT_NEAR(facing.z, 0.0f, 1e-3f);
}

namespace {

// Holds one object beside an L-shaped path of two legs, each 6 units long, and records the points
// it reports in order.
struct Walker {
    EngineFixture f;
    lv::PathMover* mover = nullptr;
    lv::test::Receiver* receiver = nullptr;
    std::vector<int> reached;

    Walker() {
        f.open([&](lv::Scene& s) {
            auto& o = s.createObject("Cattle");
            // The object starts 5 units from the first point, so walking onto the path and jumping
            // onto it give different results.
            o.transform().setPosition(Vec3{0.0f, 0.0f, -5.0f});
            mover = &o.addComponent<lv::PathMover>();
            receiver = &o.addComponent<lv::test::Receiver>();
            mover->points = {Vec3{0, 0, 0}, Vec3{6, 0, 0}, Vec3{6, 0, 6}};
            mover->speed = 6.0f;  // a tenth of a unit per frame
        });
        // The callback keeps this Walker's address, so the object must stay where it was built
        // while the mover can still report points.
        mover->onPointReached = [this](int p) { reached.push_back(p); };
        mover->addEvent(1, "Hit");
    }
    Vec3 position() const { return mover->transform().position(); }
};

}  // namespace

TEST(PathMover, MovesOntoThePathThenFollowsItFiringPointEvents) {
    Walker w;
    w.mover->MoveToPath();
    w.f.frames(51);  // 5 units to the start point, then 0.1 on
    EXPECT_EQ(w.reached, std::vector<int>{0});
    EXPECT_NEAR(w.position().x, 0.1f, 1e-3f);
    // 111 frames cover 11.1 units: 5 to the start, 6 along the first leg and 0.1 past the corner.
    // Point 1 has therefore just been reported.
    w.f.frames(60);
    EXPECT_EQ(w.reached, (std::vector<int>{0, 1}));
    EXPECT_EQ(w.receiver->hits, 1);
    // The whole way is 5 + 6 + 6 = 17 units, or 170 frames. The remaining 41 frames must not carry
    // the object beyond z = 6.
    w.f.frames(100);
    EXPECT_EQ(w.reached, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(w.mover->isMoving());  // the end of a path that does not loop
    EXPECT_NEAR(w.position().z, 6.0f, 1e-4f);
}

TEST(PathMover, PauseHoldsResumeCarriesOnStopEnds) {
    Walker w;
    // Unlike MoveToPath, this puts the object on the first point at once and reports point 0
    // before a frame has run.
    w.mover->StartMove();
    EXPECT_EQ(w.position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(w.reached, std::vector<int>{0});
    w.f.frames(20);
    const Vec3 at = w.position();
    w.mover->Pause();
    w.f.frames(30);
    EXPECT_EQ(w.position(), at);
    w.mover->Resume();
    // Ten frames are one unit. The 30 frames spent in the pause must not be made up for.
    w.f.frames(10);
    EXPECT_NEAR(w.position().x, at.x + 1.0f, 1e-3f);
    w.mover->Stop();
    w.mover->Resume();  // nothing to resume after a stop
    w.f.frames(10);
    EXPECT_NEAR(w.position().x, at.x + 1.0f, 1e-3f);
    // The object has covered 3 of the 6 units to point 1, so that point's event has not been due
    // yet.
    EXPECT_EQ(w.receiver->hits, 0);
}

TEST(PathMover, LoopAndPingPongKeepGoing) {
    struct Case {
        lv::PathLoop loop;
        std::vector<int> expected;
    };
    // Loop goes straight from the last point to the first, the diagonal of a 6 by 6 square, while
    // PingPong walks the same legs backwards and reports the turning point once.
    const Case cases[] = {{lv::PathLoop::Loop, {0, 1, 2, 0, 1}},
                          {lv::PathLoop::PingPong, {0, 1, 2, 1, 0}}};
    for (const Case& c : cases) {
        Walker w;
        w.mover->loopType = c.loop;
        w.mover->StartMove();
        // 6 + 6 + (back to the start: ~8.49 or 6) + 6 units, a tenth each frame.
        w.f.frames(c.loop == lv::PathLoop::Loop ? 266 : 250);
        // Loop reaches its fifth point after about 26.49 units, inside 266 frames, and PingPong
        // after 24 units, inside 250. Neither has come to a sixth, so the lists match exactly.
        EXPECT_EQ(w.reached, c.expected) << static_cast<int>(c.loop);
        EXPECT_TRUE(w.mover->isMoving());
    }
}
