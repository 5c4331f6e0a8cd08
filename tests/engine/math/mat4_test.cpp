#include "engine/math/Mat4.h"

#include <gtest/gtest.h>

#include "MathAsserts.h"

namespace lv {
namespace {

TEST(Mat4, IsColumnMajor) {
    Mat4 t = Mat4::translation({1, 2, 3});
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(Mat4{}, Mat4::identity());
}

TEST(Mat4, TrsTransformsPointsAndDirections) {
    Vec3 position{5, -1, 2};
    Quat rotation = Quat::fromEuler(30, 120, -45);
    Vec3 scale{2, 0.5f, 3};
    Mat4 m = Mat4::trs(position, rotation, scale);
    Vec3 p{1, 2, 3};
    EXPECT_TRUE(vecNear(m.transformPoint(p), position + rotation * Vec3::scale(scale, p), 1e-5f));
    EXPECT_TRUE(vecNear(m.transformDirection(p), rotation * Vec3::scale(scale, p), 1e-5f));
    EXPECT_TRUE(vecNear((m * Vec4::point(p)).xyz(), m.transformPoint(p), 1e-5f));
    // Composition: (A * B) p == A (B p).
    Mat4 other = Mat4::trs({0, 3, 0}, Quat::angleAxis(90, Vec3::up()), Vec3::one());
    EXPECT_TRUE(
        vecNear((other * m).transformPoint(p), other.transformPoint(m.transformPoint(p)), 1e-4f));
    EXPECT_TRUE(
        matNear(Mat4::trs(position, rotation, scale),
                Mat4::translation(position) * Mat4::rotation(rotation) * Mat4::scaling(scale)));
}

TEST(Mat4, TrsTimesInverseIsIdentity) {
    for (Vec3 euler : {Vec3{0, 0, 0}, Vec3{30, 120, -45}, Vec3{90, 10, 0}, Vec3{-70, 300, 170}}) {
        Mat4 m = Mat4::trs({5, -1, 2}, Quat::fromEuler(euler), {2, 0.5f, 3});
        EXPECT_TRUE(matNear(m * m.inverseAffine(), Mat4::identity()));
        EXPECT_TRUE(matNear(m.inverseAffine() * m, Mat4::identity()));
        EXPECT_TRUE(matNear(m * m.inverse(), Mat4::identity()));
    }
    Mat4 projection = Mat4::perspective(60, 16.0f / 9, 0.3f, 1000);
    EXPECT_TRUE(matNear(projection * projection.inverse(), Mat4::identity(), 1e-4f));
    EXPECT_TRUE(matNear(projection.transposed().transposed(), projection));
}

TEST(Mat4, CameraMatricesLookAlongPlusZ) {
    Vec3 eye{0, 10, -10};
    Vec3 target{0, 0, 0};
    Mat4 view = Mat4::lookAt(eye, target);
    EXPECT_TRUE(vecNear(view.transformPoint(eye), Vec3::zero(), 1e-5f));
    // The target lies straight ahead, on view +z at its distance.
    EXPECT_TRUE(
        vecNear(view.transformPoint(target), Vec3{0, 0, Vec3::distance(eye, target)}, 1e-4f));
    // World up stays up-ish on screen: a point above the target is at view y > 0.
    EXPECT_GT(view.transformPoint({0, 1, 0}).y, 0.0f);
    EXPECT_GT(view.transformPoint({1, 0, 0}).x, 0.0f);  // and right stays right

    Mat4 projection = Mat4::perspective(90, 2, 1, 100);
    EXPECT_NEAR(projection.projectPoint({0, 0, 1}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(projection.projectPoint({0, 0, 100}).z, 1.0f, 1e-5f);
    // 90 degrees vertical field: y = z is the top edge; aspect 2: x = 2z is the right edge.
    EXPECT_TRUE(vecNear(projection.projectPoint({10, 5, 5}),
                        {1, 1, projection.projectPoint({0, 0, 5}).z}, 1e-5f));
}

}  // namespace
}  // namespace lv
