/*
 * Checks easing shapes and keyed curves as pure functions, with no engine or scene involved.
 * Easing maps a progress from 0 to 1 onto a shaped progress, while a curve looks up a value
 * between its own keys. Both are tested at their ends, outside their range and with NaN, where
 * they must still return a defined number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Easing.h"

using lv::AnimationCurve;
using lv::Ease;
using lv::Easing;

TEST(Easing, EveryShapeStartsAtZeroEndsAtOneAndClampsItsInput) {
    // The loop walks the enumeration by number, so it relies on consecutive values with
    // InOutBounce last. A shape added after that one would not be covered here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Easing::evaluate(e, 0.0f), 0.0f) << i;
        EXPECT_EQ(Easing::evaluate(e, 1.0f), 1.0f) << i;
        EXPECT_EQ(Easing::evaluate(e, -2.0f), 0.0f) << i;
        EXPECT_EQ(Easing::evaluate(e, 5.0f), 1.0f) << i;
        // NaN fails ordinary comparisons, so it needs its own check; it is treated like the lowest
        // input.
        EXPECT_EQ(Easing::evaluate(e, NAN), 0.0f) << i;
    }
}

TEST(Easing, ShapesBetweenTheEnds) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The expected values can be worked out by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // and OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. OutBounce first touches 1 at 1/2.75, before its
    // smaller bounces.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutExpo, 0.5f, 0.5f},  {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::evaluate(c.ease, c.t), c.expected, 1e-5f)
            << static_cast<int>(c.ease) << " at " << c.t;
    }
    EXPECT_GT(Easing::evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots, then settles
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(Easing::fromName("OutBounce", parsed));
    EXPECT_EQ(parsed, Ease::OutBounce);
    EXPECT_FALSE(Easing::fromName("Wobbly", parsed));
}

TEST(AnimationCurve, HoldsItsEndValuesOutsideItsKeys) {
    // The value rises by 5 per unit of time, so at 2.5 it is 10 + 1.5 * 5 = 17.5.
    const AnimationCurve c = AnimationCurve::linear(1.0f, 10.0f, 3.0f, 20.0f);
    struct Case {
        float t, expected;
    };
    for (const Case& k : {Case{-5, 10}, Case{1, 10}, Case{2, 15}, Case{2.5f, 17.5f}, Case{3, 20},
                          Case{99, 20}, Case{NAN, 10}}) {
        EXPECT_FLOAT_EQ(c.evaluate(k.t), k.expected) << k.t;
    }
    // A curve without keys has no end value to hold and gives zero.
    EXPECT_EQ(AnimationCurve().evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve::constant(4.0f).evaluate(-1.0f), 4.0f);
}

TEST(AnimationCurve, SmoothAndStepInterpolation) {
    const AnimationCurve ease = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.evaluate(0.25f), 0.25f);  // slow start: flat tangents
    EXPECT_GT(ease.evaluate(0.75f), 0.75f);

    AnimationCurve hill(lv::CurveInterpolation::Smooth);
    // The key at time 1 is added last, so it must be sorted in. Tangents are computed after that,
    // since each depends on the key's final neighbours.
    hill.addKey(0.0f, 0.0f).addKey(2.0f, 4.0f).addKey(1.0f, 1.0f).smoothTangents();
    ASSERT_EQ(hill.keys().size(), 3u);
    EXPECT_EQ(hill.keys()[1].time, 1.0f);              // kept in time order
    // The neighbours are (0, 0) and (2, 4), so the slope is (4 - 0) / (2 - 0) = 2, whatever the
    // middle key's own value.
    EXPECT_FLOAT_EQ(hill.keys()[1].outTangent, 2.0f);  // slope through the neighbours
    EXPECT_FLOAT_EQ(hill.evaluate(1.0f), 1.0f);

    AnimationCurve steps(lv::CurveInterpolation::Constant);
    steps.addKey(0.0f, 1.0f).addKey(1.0f, 0.0f).addKey(1.0f, 5.0f);  // same time replaces
    EXPECT_EQ(steps.keys().size(), 2u);
    // A constant curve holds a key's value right up to the next key and switches exactly at that
    // key's time.
    EXPECT_EQ(steps.evaluate(0.99f), 1.0f);
    EXPECT_EQ(steps.evaluate(1.0f), 5.0f);
}
