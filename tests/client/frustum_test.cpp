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

}  // namespace
}  // namespace lv
