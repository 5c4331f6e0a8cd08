#include <gtest/gtest.h>

#include <vector>

#include "client/Frustum.h"
#include "client/LocalLights.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mat4.h"
#include "engine/render/Light.h"
#include "support/EngineFixture.h"

namespace lv {
namespace {

// A wide batch (the ground of a night street) reached by more lights than an object takes:
// the ones kept are those by the eye, the vehicle's own lights and the lamp beside it, not the
// lamps that happen to stand nearest the middle of the ground far down the street.
TEST(LocalLights, AWideBatchKeepsTheLightsByTheEye) {
    test::EngineFixture f;
    std::vector<Light*> lights;
    f.open([&](Scene& s) {
        // Far down the street, round the ground's middle, then two by the eye.
        const Vec3 at[] = {{0, 4, 60}, {3, 4, 62}, {-3, 4, 58}, {0, 4, 64}, {0, 1, 4}, {2, 4, 2}};
        for (const Vec3& p : at) {
            GameObject& o = s.createObject("Lamp");
            o.transform().setPosition(p);
            Light& l = o.addComponent<Light>();
            l.lightType = LightType::Point;
            l.range = 12.0f;
            l.intensity = 1.0f;
            lights.push_back(&l);
        }
    });
    const Vec3 eye{0, 3, -6};
    const Mat4 viewProj =
        Mat4::perspective(60.0f, 16.0f / 9.0f, 0.3f, 500.0f) * Mat4::lookAt(eye, Vec3{0, 0, 40});
    LocalLights local;
    local.gather(lights, Frustum(viewProj), eye);
    ASSERT_EQ(local.inView(), 6);

    struct Case {
        int limit;
        std::vector<int> expected;  // indices in gathered order, in the order chosen
    };
    const Case cases[] = {{2, {5, 4}}, {3, {5, 4, 2}}, {8, {5, 4, 2, 0, 1, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        local.setLimit(c.limit);
        // The ground: 150 m across, its middle at the far lamps.
        ASSERT_EQ(local.choose(Vec3{0, 0, 60}, 150.0f), static_cast<int>(c.expected.size()));
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            EXPECT_EQ(local.chosen(static_cast<int>(k)), c.expected[k]);
        }
    }
    // A small thing far down the street still takes the lamps round it, nearest first, though
    // others stand nearer the eye.
    local.setLimit(2);
    ASSERT_EQ(local.choose(Vec3{0, 0.5f, 64.5f}, 1.0f), 2);
    EXPECT_EQ(local.chosen(0), 3);
    EXPECT_EQ(local.chosen(1), 1);
}

}  // namespace
}  // namespace lv
