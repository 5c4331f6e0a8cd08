/*
 * Fixes the rotation conventions of Quat: left-handed axes, right operand applied first, and Euler
 * angles applied in the order z, x, y. Further tests cover Euler read-back, look rotations and
 * interpolation, including inputs where the math degenerates, such as gimbal lock, zero vectors
 * and opposite directions. Results are mostly compared as rotations, because q and -q turn a
 * vector the same way and several Euler triples can describe one rotation.
 */
#include "engine/math/Quat.h"

#include <gtest/gtest.h>

#include "MathAsserts.h"

namespace lv {
namespace {

// --- Axes and rotation sense ---------------------------------------------------------------

TEST(Quat, PositiveAnglesFollowTheLeftHandRule) {
    // These three checks fix the sign of rotation about each axis; a right-handed convention would
    // give the opposite directions.
    EXPECT_TRUE(vecNear(Quat::angleAxis(90, Vec3::up()) * Vec3::forward(), Vec3::right()));
    EXPECT_TRUE(vecNear(Quat::angleAxis(90, Vec3::right()) * Vec3::forward(), Vec3::down()));
    EXPECT_TRUE(vecNear(Quat::angleAxis(90, Vec3::forward()) * Vec3::right(), Vec3::up()));
    EXPECT_EQ(Vec3::cross(Vec3::up(), Vec3::forward()), Vec3::right());
}

TEST(Quat, ProductAppliesTheRightOperandFirst) {
    Quat yaw = Quat::angleAxis(90, Vec3::up());
    Quat pitch = Quat::angleAxis(90, Vec3::right());
    // pitch first: forward -> down, then yaw leaves down alone.
    EXPECT_TRUE(vecNear((yaw * pitch) * Vec3::forward(), Vec3::down()));
    // yaw first: forward -> right, then pitch leaves right alone.
    EXPECT_TRUE(vecNear((pitch * yaw) * Vec3::forward(), Vec3::right()));
}

TEST(Quat, InverseUndoesTheRotation) {
    Quat q = Quat::fromEuler(20, 130, -70);
    Vec3 v{1, -2, 3};
    EXPECT_TRUE(vecNear(q.inverse() * (q * v), v, 1e-5f));
    EXPECT_TRUE(sameRotation(q * q.inverse(), Quat::identity()));
    EXPECT_TRUE(sameRotation(q.conjugate(), q.inverse()));
    // Normalising gives (0, 0.7071, 0, 0.7071), the sine and cosine of 45 degrees: half of the
    // 90-degree turn.
    EXPECT_TRUE(sameRotation(Quat{0, 2, 0, 2}.normalized(), Quat::angleAxis(90, Vec3::up())));
    // A zero quaternion has no direction to normalise, and a zero axis defines no turn; both fall
    // back to the identity.
    EXPECT_EQ((Quat{0, 0, 0, 0}).normalized(), Quat::identity());
    EXPECT_EQ(Quat::angleAxis(45, Vec3::zero()), Quat::identity());
}

// --- Euler angles ----------------------------------------------------------------------------

TEST(QuatEuler, AppliesZThenXThenY) {
    // With 90 degrees each: z turns up to left, x leaves left, y turns left to forward; and
    // right -> up -> forward -> right. Of the six orders only z, x, y gives both results
    // (y, x, z for instance takes right -> back -> up -> left).
    Quat q = Quat::fromEuler(90, 90, 90);
    EXPECT_TRUE(vecNear(q * Vec3::up(), Vec3::forward()));
    EXPECT_TRUE(vecNear(q * Vec3::right(), Vec3::right()));
    Vec3 angles{25, -140, 70};
    Vec3 v{0.3f, -1.2f, 2.0f};
    // The innermost product acts first, so v is turned about z, then x, then y.
    Vec3 stepwise =
        Quat::angleAxis(angles.y, Vec3::up()) * (Quat::angleAxis(angles.x, Vec3::right()) *
                                                 (Quat::angleAxis(angles.z, Vec3::forward()) * v));
    EXPECT_TRUE(vecNear(Quat::fromEuler(angles) * v, stepwise, 1e-5f));
}

// One row of the round-trip table: the angles put in, and the triple that toEuler should report
// for them.
struct EulerCase {
    Vec3 input;
    Vec3 expected;
};

// gtest picks this up for the test parameter, so a failing row shows its angles.
void PrintTo(const EulerCase& c, std::ostream* os) {
    PrintTo(c.input, os);
    *os << " -> ";
    PrintTo(c.expected, os);
}

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// The first check pins the exact triple reported, the second that this triple still rebuilds the
// same rotation, even where it differs from the input.
TEST_P(EulerRoundTrip, ReadsBackNormalisedAndSameRotation) {
    const EulerCase& c = GetParam();
    Quat q = Quat::fromEuler(c.input);
    Vec3 back = q.toEuler();
    EXPECT_TRUE(sameAngles(back, c.expected));
    EXPECT_TRUE(sameRotation(Quat::fromEuler(back), q));
}

// For x beyond 90, the equivalent triple is (180 - x, y + 180, z + 180), wrapped to 0..360: (120,
// 10, 20) becomes (60, 190, 200), and (180, 90, 0) becomes (0, 270, 180).
INSTANTIATE_TEST_SUITE_P(
    Table, EulerRoundTrip,
    ::testing::Values(
        EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 90, 0}, {0, 90, 0}},
        EulerCase{{0, 180, 0}, {0, 180, 0}}, EulerCase{{0, 270, 0}, {0, 270, 0}},
        EulerCase{{0, 0, 90}, {0, 0, 90}}, EulerCase{{0, 0, 180}, {0, 0, 180}},
        EulerCase{{0, 0, 270}, {0, 0, 270}}, EulerCase{{45, 0, 0}, {45, 0, 0}},
        EulerCase{{300, 0, 0}, {300, 0, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
        EulerCase{{80, 200, 350}, {80, 200, 350}}, EulerCase{{5, 180, 180}, {5, 180, 180}},
        // Negative inputs and whole turns come back within 0..360.
        EulerCase{{-45, 0, 0}, {315, 0, 0}}, EulerCase{{0, -90, 0}, {0, 270, 0}},
        EulerCase{{-30, -45, -60}, {330, 315, 300}}, EulerCase{{10, -90, 200}, {10, 270, 200}},
        EulerCase{{0, 450, -360}, {0, 90, 0}}, EulerCase{{-89, 720, -1}, {271, 0, 359}},
        // x beyond 90 reads back as the other triple of the same rotation.
        EulerCase{{180, 0, 0}, {0, 180, 180}}, EulerCase{{180, 90, 0}, {0, 270, 180}},
        EulerCase{{120, 10, 20}, {60, 190, 200}}));

TEST(QuatEuler, GridRoundTripsInsideTheXRange) {
    // x stops at 85 either side, clear of the poles at 90 where y and z can't be told apart. The
    // steps give 11 * 9 * 8 = 792 combinations.
    for (float x = -85; x <= 85; x += 17)
        for (float y = 0; y < 360; y += 40)
            for (float z = 0; z < 360; z += 50) {
                Vec3 back = Quat::fromEuler(x, y, z).toEuler();
                EXPECT_TRUE(sameAngles(back, {x, y, z})) << x << " " << y << " " << z;
            }
}

// With x at 90 or -90, y and z turn about the same axis, so their separate values can't be
// recovered. The loop therefore checks x and the rotation, but not y and z against the input. In
// the final case y - z = 30 - 40 = -10, reported as y = 350.
TEST(QuatEuler, GimbalLockKeepsTheRotation) {
    for (Vec3 input : {Vec3{90, 30, 40}, Vec3{90, 0, 0}, Vec3{-90, 200, 10}, Vec3{270, 15, 300},
                       Vec3{89.99f, 30, 40}}) {
        Quat q = Quat::fromEuler(input);
        Vec3 back = q.toEuler();
        // Compares through deltaAngle because x = -90 is read back as 270.
        EXPECT_NEAR(Mathf::deltaAngle(back.x, input.x), 0.0f, 0.01f) << input.x;
        EXPECT_TRUE(back.y >= 0 && back.y < 360 && back.z >= 0 && back.z < 360);
        EXPECT_TRUE(sameRotation(Quat::fromEuler(back), q, 0.01f));
    }
    // At x = 90 only y - z matters; z is reported as 0.
    EXPECT_TRUE(sameAngles(Quat::fromEuler(90, 30, 40).toEuler(), {90, 350, 0}, 0.01f));
}

// --- Look rotation -------------------------------------------------------------------------

TEST(QuatLook, ForwardPointsAlongTheDirection) {
    EXPECT_TRUE(sameRotation(Quat::lookRotation(Vec3::forward()), Quat::identity()));
    EXPECT_TRUE(sameAngles(Quat::lookRotation(Vec3::right()).toEuler(), {0, 90, 0}));
    EXPECT_TRUE(sameAngles(Quat::lookRotation(Vec3::back()).toEuler(), {0, 180, 0}));
    // Looking down at 45 degrees is a positive pitch.
    EXPECT_TRUE(sameAngles(Quat::lookRotation({0, -1, 1}).toEuler(), {45, 0, 0}));

    for (Vec3 dir : {Vec3{1, 2, 3}, Vec3{-4, 0.5f, -1}, Vec3{0, -3, 0.1f}, Vec3{5, 0, -5}}) {
        Quat q = Quat::lookRotation(dir);
        EXPECT_TRUE(vecNear(q * Vec3::forward(), dir.normalized(), 1e-5f));
        Vec3 up = q * Vec3::up();
        EXPECT_GT(up.y, 0.0f);  // up stays as close to world up as it can
        // The cross product is the horizontal right axis. An up vector perpendicular to it lies in
        // the plane of dir and world up, which means the rotation adds no roll.
        EXPECT_NEAR(Vec3::dot(Vec3::cross(Vec3::up(), dir), up), 0.0f, 1e-5f);
    }
}

TEST(QuatLook, HonoursTheUpVectorAndDegenerateInputs) {
    // Here the given up is already perpendicular to forward, so it is matched exactly.
    Quat q = Quat::lookRotation(Vec3::forward(), Vec3::right());
    EXPECT_TRUE(vecNear(q * Vec3::up(), Vec3::right()));
    EXPECT_EQ(Quat::lookRotation(Vec3::zero()), Quat::identity());
    // Forward parallel to up: still points forward where asked.
    EXPECT_TRUE(vecNear(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up()));
    // The direction is parallel to the default up, so their cross product is zero and can't supply
    // the right axis. Only forward is checked, since the roll is arbitrary here.
    EXPECT_TRUE(vecNear(Quat::lookRotation({0, -2, 0}) * Vec3::forward(), Vec3::down()));
}

TEST(QuatLook, FromToRotationTurnsOneDirectionIntoTheOther) {
    Vec3 from{1, 2, -1};
    // A general target, the same direction, and the exact opposite. For the opposite, the cross
    // product of the two is zero, so the turn needs some other perpendicular axis.
    for (Vec3 to : {Vec3{-3, 0, 2}, Vec3{1, 2, -1}, Vec3{-1, -2, 1}}) {
        // The lengths of from and to differ, so only directions can be compared.
        EXPECT_TRUE(vecNear(Quat::fromToRotation(from, to) * from.normalized(), to.normalized()));
    }
}

// --- Interpolation -------------------------------------------------------------------------

TEST(QuatSlerp, EndpointsAndMidpoint) {
    Quat a = Quat::angleAxis(10, Vec3::up());
    Quat b = Quat::angleAxis(100, Vec3::up());
    EXPECT_TRUE(sameRotation(Quat::slerp(a, b, 0), a));
    EXPECT_TRUE(sameRotation(Quat::slerp(a, b, 1), b));
    // The arc is 90 degrees, so halfway is 10 + 45 = 55. Unclamped, t = 2 goes on to 10 + 180 =
    // 190.
    EXPECT_TRUE(sameRotation(Quat::slerp(a, b, 0.5f), Quat::angleAxis(55, Vec3::up())));
    EXPECT_TRUE(sameRotation(Quat::slerp(a, b, 2), b));  // t is clamped
    EXPECT_TRUE(sameRotation(Quat::slerpUnclamped(a, b, 2), Quat::angleAxis(190, Vec3::up())));

    Quat c = Quat::fromEuler(30, 60, 90);
    Quat d = Quat::fromEuler(-20, 250, 10);
    Quat mid = Quat::slerp(c, d, 0.5f);
    // For rotations about different axes, the midpoint must be equally far from both ends, which
    // shows constant angular speed where no simple expected angle exists.
    EXPECT_NEAR(Quat::angle(c, mid), Quat::angle(c, d) / 2, 1e-3f);
    EXPECT_NEAR(Quat::angle(mid, d), Quat::angle(c, d) / 2, 1e-3f);
}

TEST(QuatSlerp, TakesTheShorterArc) {
    Quat a = Quat::angleAxis(350, Vec3::up());
    Quat b = Quat::angleAxis(10, Vec3::up());
    // From 350 to 10 the short way passes through 0; the long way would give 180 at the midpoint.
    EXPECT_TRUE(sameRotation(Quat::slerp(a, b, 0.5f), Quat::identity()));
    // The same rotation as b with all signs flipped. Blending towards it unchanged would take the
    // long arc, so the sign has to be accounted for.
    Quat negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(sameRotation(Quat::slerp(a, negB, 0.25f), Quat::slerp(a, b, 0.25f)));
}

TEST(QuatAngle, MeasuresAndRotatesTowards) {
    Quat from = Quat::identity();
    // The axis is not of unit length, so the 30 degrees measured below also show that angleAxis
    // normalises it.
    Quat to = Quat::angleAxis(30, Vec3{1, 1, 0});
    EXPECT_NEAR(Quat::angle(from, to), 30.0f, 1e-3f);
    EXPECT_NEAR(Quat::angle(to, to), 0.0f, 1e-3f);
    // 200 degrees one way is 160 the other, and angle reports the smaller.
    EXPECT_NEAR(Quat::angle(Quat::angleAxis(0, Vec3::up()), Quat::angleAxis(200, Vec3::up())),
                160.0f, 1e-3f);

    EXPECT_TRUE(sameRotation(Quat::rotateTowards(from, to, 10), Quat::angleAxis(10, {1, 1, 0})));
    // A step larger than the remaining 30 degrees ends at the target without overshooting.
    EXPECT_TRUE(sameRotation(Quat::rotateTowards(from, to, 50), to));
    // With no angle left, the target must come back exactly, not as the result of dividing by a
    // zero angle.
    EXPECT_EQ(Quat::rotateTowards(to, to, 5), to);
}

}  // namespace
}  // namespace lv
