#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "client/SceneRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/ClientFixture.h"

namespace lv {
namespace {

using LeanShadingTest = test::ClientFixture;

MeshRenderer& lay(Scene& s, const char* name, Vec3 at, Vec3 size, MeshKind kind,
                  const char* texture, Color colour = Color::white()) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    o.transform().setLocalScale(size);
    MeshRenderer& r = o.addComponent<MeshRenderer>();
    r.mesh = kind;
    auto m = std::make_shared<Material>(name, colour);
    m->mainTexture = texture;
    r.setMaterial(m);
    return r;
}

// The slow renderer's cheaper shading draws the same picture, a shade off: every kind of surface
// still draws (a lean build that failed to compile would leave its batches out), and no part of
// the view changes much.
TEST_F(LeanShadingTest, DrawsWhatFullShadingDrawsWithinAShade) {
    auto build = [](Scene& s) {
        GameObject& cam = s.createObject("Main Camera");
        cam.transform().setPosition({0, 6, -14});
        cam.transform().lookAt({0, 0, 4});
        cam.addComponent<Camera>().clearFlags = CameraClear::Skybox;
        GameObject& sun = s.createObject("Sun");
        sun.transform().setEulerAngles({50, 30, 0});
        sun.addComponent<Light>();
        lay(s, "Meadow", {0, 0, 0}, {60, 1, 60}, MeshKind::Plane, "grass");
        lay(s, "Field", {-6, 0.02f, 2}, {8, 1, 8}, MeshKind::Plane, "soil");
        lay(s, "Pond", {6, 0.03f, 4}, {8, 1, 6}, MeshKind::Plane, "water");
        lay(s, "Shed", {0, 1.5f, 6}, {3, 3, 3}, MeshKind::Box, "", Color{0.7f, 0.2f, 0.15f, 1});
        lay(s, "Silo", {-3, 2, 9}, {2, 4, 2}, MeshKind::Cylinder, "", Color::gray());
    };
    show(build);
    const std::vector<std::uint8_t> full = rgba;
    ASSERT_NE(client->sceneRenderer(), nullptr);
    client->sceneRenderer()->setLeanShading(true);
    draw(2);
    const std::vector<std::uint8_t>& lean = rgba;
    ASSERT_EQ(full.size(), lean.size());
    long total = 0;
    int farOff = 0, changed = 0;
    const std::size_t pixels = full.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(static_cast<int>(full[i * 4 + c]) - lean[i * 4 + c]);
            total += d;
            worst = std::max(worst, d);
        }
        if (worst > 40) ++farOff;
        if (worst > 0) ++changed;
    }
    const double mean = static_cast<double>(total) / static_cast<double>(pixels * 3);
    EXPECT_LT(mean, 6.0);
    EXPECT_LT(farOff, static_cast<int>(pixels / 50));
    // It is a cheaper build indeed, not the same one again.
    EXPECT_GT(changed, static_cast<int>(pixels / 10));
}

}  // namespace
}  // namespace lv
