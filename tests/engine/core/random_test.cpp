#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace lv {
namespace {

std::vector<float> draws(Random& random, int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<float>(random.range(0, 1000)));
        out.push_back(random.range(-5.0f, 5.0f));
        Vec3 p = random.insideUnitSphere();
        out.push_back(p.x);
    }
    return out;
}

TEST(Random, SameSeedSameSequence) {
    Random a(1234);
    Random b(1234);
    EXPECT_EQ(draws(a, 500), draws(b, 500));

    Random c(1235);
    EXPECT_NE(draws(a, 50), draws(c, 50));

    // Reseeding restarts the sequence.
    a.seed(99);
    std::vector<float> first = draws(a, 100);
    a.seed(99);
    EXPECT_EQ(draws(a, 100), first);
}

TEST(Random, SequenceIsPinnedAcrossLibraries) {
    // mt19937's output is fixed by the C++ standard; the ranges are derived here, so these values
    // must come out the same with any compiler and standard library.
    Random random;  // default seed 5489, the standard's reference seed
    EXPECT_EQ(random.next(), 3499211612u);
    random.seed(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(random.range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{42, 67, 76, 14, 26, 35, 20, 24}));
    EXPECT_EQ(random.value(), 0.15601863f);
}

TEST(Random, IntRangeExcludesTheUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        int v = random.range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    for (int i = 0; i < 200; ++i) {
        int v = random.range(-3, -1);
        ASSERT_TRUE(v == -3 || v == -2) << v;
    }
    EXPECT_EQ(random.range(5, 6), 5);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        int v = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothBounds) {
    // Seeds whose first draw is the lowest and the highest possible (found by search).
    Random low(68341133);
    EXPECT_EQ(low.range(2.5f, 7.25f), 2.5f);
    low.seed(68341133);
    EXPECT_EQ(low.value(), 0.0f);
    Random high(14784396);
    EXPECT_EQ(high.range(2.5f, 7.25f), 7.25f);
    high.seed(14784396);
    EXPECT_EQ(high.value(), 1.0f);

    Random random(3);
    for (int i = 0; i < 2000; ++i) {
        float v = random.range(-0.1f, 0.7f);
        ASSERT_GE(v, -0.1f);
        ASSERT_LE(v, 0.7f);
        float u = random.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(random.range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 200; ++i) {
        float v = random.range(5.0f, 2.0f);  // reversed bounds: still between them
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 5.0f);
    }
}

TEST(Random, SpherePointsAndDirections) {
    Random random(11);
    Vec3 sum{};
    for (int i = 0; i < 2000; ++i) {
        Vec3 inside = random.insideUnitSphere();
        ASSERT_LE(inside.sqrLength(), 1.0f);
        Vec3 on = random.onUnitSphere();
        ASSERT_NEAR(on.length(), 1.0f, 1e-5f);
        sum += on;
        Vec2 circle = random.insideUnitCircle();
        ASSERT_LE(circle.sqrLength(), 1.0f);
    }
    // Directions spread evenly: their mean is near the centre.
    EXPECT_LT((sum / 2000).length(), 0.1f);
}

}  // namespace
}  // namespace lv
