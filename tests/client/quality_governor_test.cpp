#include <gtest/gtest.h>

#include <functional>

#include "client/QualityGovernor.h"

namespace lv {
namespace {

constexpr double kTarget = 1.0 / 60.0;

// Feeds `frames` frames whose time the model gives for the governor's step and the frame's
// number; returns how many times the step changed.
int run(QualityGovernor& g, int frames, const std::function<double(std::size_t, int)>& model) {
    int changes = 0;
    for (int i = 0; i < frames; ++i) {
        const std::size_t before = g.step();
        g.frame(model(g.step(), i));
        if (g.step() != before) ++changes;
    }
    return changes;
}

// A renderer whose frame costs what its pixels and shadows cost: `full` seconds at the top.
std::function<double(std::size_t, int)> costing(double full) {
    return [full](std::size_t step, int) {
        const QualityGovernor::Step& s = QualityGovernor::kLadder[step];
        const double shadows = s.shadows == 2 ? 1.0 : s.shadows == 1 ? 0.8 : 0.65;
        return full * (0.15 + 0.85 * s.sceneScale * s.sceneScale * shadows);
    };
}

TEST(QualityGovernor, KeepsFullQualityWhileFramesKeepUp) {
    // Paced by the display: every frame lands on the target, give or take a little, and a
    // lone slow frame (a scene loading, a shader compiled) now and then is no reason to drop.
    QualityGovernor g(kTarget);
    const int changes = run(g, 5000, [](std::size_t, int i) {
        if (i % 40 == 7) return kTarget * 6.0;
        return kTarget * (i % 2 ? 1.01 : 0.99);
    });
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(g.step(), 0u);
}

TEST(QualityGovernor, SettlesOnTheBestStepThatHoldsTheTargetWithoutSwinging) {
    struct Case {
        double fullFrame;          // seconds a frame takes at the top of the ladder
        std::size_t expectedStep;  // the highest step whose frames fit the target
    };
    // With costing(): step 1 costs 0.76 of the top, 2 0.53, 3 0.44, 4 0.35, 5 0.31, 6 0.27.
    const Case cases[] = {
        {kTarget * 1.2, 1},
        {kTarget * 1.7, 2},
        {kTarget * 2.5, 4},
        {kTarget * 10.0, 6},  // too slow for any step: the bottom, and it stays there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullFrame / kTarget);
        QualityGovernor g(kTarget);
        run(g, 3000, costing(c.fullFrame));
        EXPECT_EQ(g.step(), c.expectedStep);
        // Over ten minutes more it may try the step above now and then, each try waiting
        // twice as long as the one before, and it spends nearly all the time where it fits.
        int away = 0;
        const int changes = run(g, 36000, [&](std::size_t step, int i) {
            if (step != c.expectedStep) ++away;
            return costing(c.fullFrame)(step, i);
        });
        EXPECT_LE(changes, 14);
        EXPECT_LT(away, 36000 / 20);
        EXPECT_EQ(g.step(), c.expectedStep);
    }
}

TEST(QualityGovernor, ATryThatDoesNotHoldIsTakenBackAndTriedLessOften) {
    // Shadows cost a pass of their own: the step that first draws them costs twice the one
    // below, which fits with room to spare. Each try of it is too slow and is taken back; the
    // tries come ever further apart, so the player sees a few, not one every second.
    QualityGovernor g(kTarget);
    const double cost[QualityGovernor::kSteps] = {2.0, 1.6, 1.4, 1.3, 0.6, 0.55, 0.5};
    auto stepped = [&](std::size_t step, int) { return kTarget * cost[step]; };
    run(g, 600, stepped);
    EXPECT_EQ(g.step(), 4u);
    int tried = 0;
    const int changes = run(g, 36000, [&](std::size_t step, int i) {
        if (step != 4) ++tried;
        return stepped(step, i);
    });
    EXPECT_GE(changes, 4);  // it does try again
    EXPECT_LE(changes, 40);
    EXPECT_LT(tried, 36000 / 20);
    EXPECT_EQ(g.step(), 4u);
}

TEST(QualityGovernor, ANewSceneKeepsTheStepButTriesTheOneAboveAfresh) {
    // After many tries that did not hold the next one is a minute away; a lighter scene gets
    // its chance at once, from the step the last scene ended on.
    QualityGovernor g(kTarget);
    const double cost[QualityGovernor::kSteps] = {2.0, 1.6, 1.4, 1.3, 0.6, 0.55, 0.5};
    run(g, 20000, [&](std::size_t step, int) { return kTarget * cost[step]; });
    ASSERT_EQ(g.step(), 4u);
    g.sceneChanged();
    EXPECT_EQ(g.step(), 4u);
    run(g, 400, costing(kTarget * 0.5));
    EXPECT_EQ(g.step(), 0u);
}

TEST(QualityGovernor, FarTooSlowDropsTwoStepsAtOnceAndResetGoesBackToTheTop) {
    QualityGovernor g(kTarget);
    const int judged = QualityGovernor::kSettle + static_cast<int>(QualityGovernor::kWindow);
    run(g, judged, [](std::size_t, int) { return kTarget * 3.0; });
    EXPECT_EQ(g.step(), 2u);
    g.reset();
    EXPECT_EQ(g.step(), 0u);
    EXPECT_FLOAT_EQ(g.current().sceneScale, 1.0f);
    EXPECT_EQ(g.current().shadows, 2);
}

TEST(QualityGovernor, ClimbsBackWhenTheLoadGoesAway) {
    QualityGovernor g(kTarget);
    run(g, 2000, costing(kTarget * 4.0));
    EXPECT_EQ(g.step(), QualityGovernor::kSteps - 1);
    // A lighter scene: every step fits with room to spare.
    run(g, 6000, costing(kTarget * 0.5));
    EXPECT_EQ(g.step(), 0u);
}

}  // namespace
}  // namespace lv
