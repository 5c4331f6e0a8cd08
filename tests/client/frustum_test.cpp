#include "client/Frustum.h"

#include <gtest/gtest.h>

namespace lv {
namespace {

TEST(Frustum, KeepsWhatTheCameraSeesAndDropsTheRest) {
    // Camera at the origin looking along +z.
    const Mat4 vp =
        Mat4::perspective(60.0f, 16.0f / 9.0f, 0.3f, 100.0f) * Mat4::lookAt({0, 0, 0}, {0, 0, 1});
    const Frustum f(vp);
    EXPECT_TRUE(f.intersectsSphere({0, 0, 10}, 1));
    EXPECT_FALSE(f.intersectsSphere({0, 0, -10}, 1));   // behind
    EXPECT_FALSE(f.intersectsSphere({0, 0, 150}, 1));   // past the far plane
    EXPECT_FALSE(f.intersectsSphere({40, 0, 10}, 1));   // far off to the side
    EXPECT_FALSE(f.intersectsSphere({0, 30, 10}, 1));   // far above
    EXPECT_TRUE(f.intersectsSphere({0, 0, -1}, 1.5f));  // straddles the near plane
    EXPECT_TRUE(f.intersectsSphere({12, 0, 10}, 5));    // centre out, edge in
}

TEST(Frustum, KeepsCastersWhoseShadowCanFallIntoTheView) {
    // Camera at the origin looking along +z; the sun high in the east (+x), so shadows fall
    // down and to the west.
    const Mat4 vp =
        Mat4::perspective(60.0f, 16.0f / 9.0f, 0.3f, 100.0f) * Mat4::lookAt({0, 0, 0}, {0, 0, 1});
    const Frustum f(vp);
    const Vec3 toLight = Vec3{1, 2, 0}.normalized();
    EXPECT_TRUE(f.mayShadowInto({0, 0, 10}, 1, toLight));     // seen itself
    EXPECT_TRUE(f.mayShadowInto({0, 40, 10}, 1, toLight));    // high above: its shadow comes down
    EXPECT_TRUE(f.mayShadowInto({40, 30, 10}, 1, toLight));   // east and up: falls west, down
    EXPECT_FALSE(f.mayShadowInto({-40, 0, 10}, 1, toLight));  // west: its shadow goes further west
    EXPECT_FALSE(f.mayShadowInto({0, 0, -20}, 1, toLight));   // behind, and so is its shadow
    EXPECT_FALSE(f.mayShadowInto({0, -30, 10}, 1, toLight));  // under the view, shadow deeper
}

}  // namespace
}  // namespace lv
