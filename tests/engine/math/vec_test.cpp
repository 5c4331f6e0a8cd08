/*
 * Pins down the arithmetic, products, normalising and interpolation of the vector types with small
 * cases worked out by hand. Where the results are whole numbers or binary fractions the comparison
 * is exact; where rounding can creep in it goes through vecNear or a tolerance. The cross products
 * also fix the axes: right x up is forward, which is +z.
 */
#include <gtest/gtest.h>

#include "MathAsserts.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace lv {
namespace {

TEST(Vec3, ArithmeticAndProducts) {
    Vec3 a{1, 2, 3};
    Vec3 b{4, -5, 6};
    EXPECT_EQ(a + b, (Vec3{5, -3, 9}));
    EXPECT_EQ(a - b, (Vec3{-3, 7, -3}));
    EXPECT_EQ(a * 2, (Vec3{2, 4, 6}));
    EXPECT_EQ(2 * a, a * 2);
    EXPECT_EQ(-a / 2, (Vec3{-0.5f, -1, -1.5f}));
    EXPECT_EQ(Vec3::dot(a, b), 12.0f);
    EXPECT_EQ(Vec3::cross(Vec3::right(), Vec3::up()), Vec3::forward());
    EXPECT_EQ(Vec3::cross(Vec3::forward(), Vec3::up()), Vec3::left());
    EXPECT_EQ(Vec3::scale(a, b), (Vec3{4, -10, 18}));
    EXPECT_EQ((Vec3{3, 4, 0}).length(), 5.0f);
    EXPECT_EQ((Vec3{3, 4, 0}).sqrLength(), 25.0f);
    EXPECT_EQ(Vec3::distance(a, a + Vec3{0, 0, 2}), 2.0f);
    EXPECT_NE(a, b);
    Vec3 c = a;
    c += b;
    c *= 2;
    EXPECT_EQ(c, (Vec3{10, -6, 18}));
}

TEST(Vec3, NormalizedKeepsZero) {
    // A zero vector has no direction, so normalising it must give zero back and not the NaN of
    // 0/0.
    EXPECT_EQ(Vec3::zero().normalized(), Vec3::zero());
    EXPECT_TRUE(vecNear((Vec3{0, 0, 7}).normalized(), Vec3::forward()));
    EXPECT_NEAR((Vec3{1, -2, 3}).normalized().length(), 1.0f, 1e-6f);
    EXPECT_EQ(Vec2::zero().normalized(), Vec2::zero());
    EXPECT_EQ(Vec4::zero().normalized(), Vec4::zero());
}

TEST(Vec3, LerpAndMoveTowards) {
    Vec3 a{0, 0, 0};
    Vec3 b{10, 0, -10};
    EXPECT_EQ(Vec3::lerp(a, b, 0.5f), (Vec3{5, 0, -5}));
    // With t = 2, lerp holds at b while the unclamped form goes on to twice the way.
    EXPECT_EQ(Vec3::lerp(a, b, 2), b);
    EXPECT_EQ(Vec3::lerpUnclamped(a, b, 2), (Vec3{20, 0, -20}));
    // The target is 5 away, so a step of 2.5 covers half the way. The step of 10 below is longer
    // than the distance and must land on the target without passing it.
    EXPECT_TRUE(vecNear(Vec3::moveTowards(a, Vec3{3, 4, 0}, 2.5f), Vec3{1.5f, 2, 0}));
    EXPECT_EQ(Vec3::moveTowards(a, Vec3{3, 4, 0}, 10), (Vec3{3, 4, 0}));
    EXPECT_EQ(Vec2::moveTowards(Vec2{}, Vec2{0, 2}, 0.5f), (Vec2{0, 0.5f}));
    EXPECT_EQ(Vec4::lerp(Vec4{}, Vec4::one(), 0.25f), (Vec4{0.25f, 0.25f, 0.25f, 0.25f}));
}

TEST(Vec3, SlerpTurnsDirections) {
    Vec3 mid = Vec3::slerp(Vec3::right(), Vec3::forward(), 0.5f);
    EXPECT_TRUE(vecNear(mid, Vec3{1, 0, 1}.normalized()));
    EXPECT_TRUE(vecNear(Vec3::slerp(Vec3::right(), Vec3::forward(), 0), Vec3::right()));
    EXPECT_TRUE(vecNear(Vec3::slerp(Vec3::right(), Vec3::forward(), 1), Vec3::forward()));
    // Length goes linearly from |a| to |b|.
    EXPECT_NEAR(Vec3::slerp(Vec3{2, 0, 0}, Vec3{0, 4, 0}, 0.5f).length(), 3.0f, 1e-5f);
    // Opposite directions still turn, through a perpendicular.
    Vec3 half = Vec3::slerp(Vec3::right(), Vec3::left(), 0.5f);
    EXPECT_NEAR(half.length(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vec3::dot(half, Vec3::right()), 0.0f, 1e-5f);
    EXPECT_NEAR(Vec3::angle(Vec3::right(), Vec3{1, 1, 0}), 45.0f, 1e-4f);
}

TEST(Vec3, SmoothDampReachesTheTarget) {
    Vec3 position{};
    // Declared outside the loop because the damping carries its state in it from frame to frame.
    // 180 frames of 1/60 s are 3 s, ten times the 0.3 s smoothing time.
    Vec3 velocity{};
    Vec3 target{3, -4, 12};
    for (int frame = 0; frame < 180; ++frame)
        position = Vec3::smoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
    EXPECT_TRUE(vecNear(position, target, 1e-3f));
}

}  // namespace
}  // namespace lv
