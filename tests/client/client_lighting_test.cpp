#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "support/ClientFixture.h"

namespace lv {
namespace {

// A white ground seen from straight above, in a scene with no sun and no ambient light: only
// the point and spot lights each test adds show anything.
class ClientLightingTest : public test::ClientFixture {
protected:
    static constexpr Vec3 kEye{0, 20, 0};

    test::Pixels showLit(const std::function<void(Scene&)>& lights) {
        show([&](Scene& s) {
            GameObject& cam = s.createObject("Main Camera");
            cam.transform().setPosition(kEye);
            cam.transform().setEulerAngles({90, 0, 0});
            Camera& c = cam.addComponent<Camera>();
            c.clearFlags = CameraClear::SolidColor;
            c.backgroundColor = Color::black();
            // A sun that gives nothing, so the default daylight stays off.
            s.createObject("Sun").addComponent<Light>().intensity = 0.0f;
            GameObject& ground = s.createObject("Ground");
            ground.transform().setLocalScale({40, 1, 40});
            MeshRenderer& g = ground.addComponent<MeshRenderer>();
            g.mesh = MeshKind::Plane;
            g.setMaterial(std::make_shared<Material>("White", Color::white()));
            lights(s);
        });
        RenderSettings& rs = RenderSettings::of(host->engine());
        rs.ambientLight = Color::black();
        return draw();
    }
    static Light& addLight(Scene& s, LightType type, Vec3 at, float range,
                           Color colour = Color::white()) {
        GameObject& o = s.createObject("Lamp");
        o.transform().setPosition(at);
        o.transform().setEulerAngles({90, 0, 0});  // spots shine straight down
        Light& l = o.addComponent<Light>();
        l.lightType = type;
        l.range = range;
        l.color = colour;
        l.intensity = 2.0f;
        return l;
    }
    // The pixel that shows the ground point (x, 0, z).
    const std::uint8_t* ground(const test::Pixels& px, float x, float z) const {
        const Mat4 view = Mat4::trs(kEye, Quat::fromEuler(90, 0, 0), Vec3::one()).inverseAffine();
        const Mat4 vp =
            Mat4::perspective(60.0f, static_cast<float>(width) / static_cast<float>(height), 0.3f,
                              1000.0f) *
            view;
        const Vec3 ndc = vp.projectPoint({x, 0, z});
        const int sx = static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(width));
        const int sy = static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(height));
        return px.at(std::clamp(sx, 0, width - 1), std::clamp(sy, 0, height - 1));
    }
    int brightness(const test::Pixels& px, float x, float z) const {
        const std::uint8_t* p = ground(px, x, z);
        return p[0] + p[1] + p[2];
    }
};

TEST_F(ClientLightingTest, APointLightBrightensTheGroundNearItAndFadesToNothingAtItsRange) {
    auto px = showLit([](Scene& s) { addLight(s, LightType::Point, {-6, 1.5f, 0}, 6.0f); });
    const int under = brightness(px, -6, 0);
    const int half = brightness(px, -6, 3);
    const int edge = brightness(px, -6, 5.9f);
    EXPECT_GT(under, 3 * 200);
    EXPECT_LT(half, under);  // falls off with distance...
    EXPECT_GT(half, 30);
    EXPECT_LT(edge, 15);                 // ...smoothly to nothing at the range
    EXPECT_EQ(brightness(px, 6, 0), 0);  // far away: dark
    EXPECT_EQ(brightness(px, -6, 8), 0);
}

TEST_F(ClientLightingTest, ASpotLightLightsOnlyInsideItsConeInItsColour) {
    // 6 m up, a 40° cone: a disc of about 2.2 m radius on the ground.
    auto px = showLit([](Scene& s) {
        addLight(s, LightType::Spot, {3, 6, 0}, 12.0f, Color{1, 0.2f, 0.1f, 1}).spotAngle = 40.0f;
    });
    const std::uint8_t* centre = ground(px, 3, 0);
    EXPECT_GT(centre[0], 150);
    EXPECT_GT(centre[0], 3 * centre[1]);        // red light on white ground
    EXPECT_GT(brightness(px, 4.5f, 0), 100);    // inside the cone
    EXPECT_EQ(brightness(px, 3 + 3.2f, 0), 0);  // outside it, though well within range
    EXPECT_EQ(brightness(px, 3, 3.2f), 0);
}

TEST_F(ClientLightingTest, LightsThatAreOffOrOutOfViewAddNothing) {
    auto px = showLit([](Scene& s) {
        addLight(s, LightType::Point, {0, 1.5f, 0}, 6.0f).setEnabled(false);
        addLight(s, LightType::Point, {4, 1.5f, 0}, 6.0f).intensity = 0.0f;
        addLight(s, LightType::Point, {-4, 1.5f, 0}, 6.0f).gameObject().setActive(false);
    });
    EXPECT_EQ(px.count(0, 0, width, height, [](int r, int g, int b) { return r + g + b > 0; }), 0);
}

TEST_F(ClientLightingTest, EachObjectTakesTheNearestLightsWhenMoreReachIt) {
    // Ten lamps over one small tile: only eight are drawn on it, and they are the nearest.
    auto px = showLit([](Scene& s) {
        GameObject& tile = s.createObject("Tile");
        tile.transform().setPosition({0, 0.5f, 0});
        tile.transform().setLocalScale({8, 1, 8});
        MeshRenderer& t = tile.addComponent<MeshRenderer>();
        t.mesh = MeshKind::Plane;
        t.setMaterial(std::make_shared<Material>("White", Color::white()));
        // Two green ones high up come first in the scene, then eight red ones close over the tile.
        for (int i = 0; i < 2; ++i) {
            addLight(s, LightType::Point, {static_cast<float>(i) - 0.5f, 5.0f, 0.0f}, 20.0f,
                     Color{0, 1, 0, 1})
                .intensity = 0.3f;
        }
        for (int i = 0; i < 8; ++i) {
            const Vec3 at{static_cast<float>(i % 4) - 1.5f, 1.5f, i < 4 ? -1.0f : 1.0f};
            addLight(s, LightType::Point, at, 20.0f, Color{1, 0, 0, 1}).intensity = 0.3f;
        }
    });
    // The tile sits over the ground's middle, so ground(...) of its points sees the tile.
    const std::uint8_t* p = ground(px, 0, 0);
    EXPECT_GT(p[0], 100);
    EXPECT_LT(p[1], 5);  // the two farther green lamps are left out
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

using ClientViewportTest = test::ClientFixture;

TEST_F(ClientViewportTest, CamerasDrawOnlyIntoTheirViewportsAndTapsStillFindTheUi) {
    int taps = 0;
    auto px = show([&](Scene& s) {
        GameObject& left = camera(s, Color{0, 1, 0, 1});
        left.getComponent<Camera>()->rect = Rect{0, 0, 0.5f, 1};
        // A second view over the right half, drawn after the first.
        GameObject& right = camera(s, Color{1, 0, 1, 1});
        right.setTag("Untagged");
        Camera& r = *right.getComponent<Camera>();
        r.rect = Rect{0.5f, 0, 0.5f, 1};
        r.depth = 1;
        GameObject& box = s.createObject("Box");
        box.addComponent<MeshRenderer>().setMaterial(
            std::make_shared<Material>("Red", Color{0.9f, 0.1f, 0.1f, 1}));
        GameObject& ui = canvas(s);
        GameObject& button = widget(s, ui, "Play", {600, 100}, {80, 80});
        image(button, Color{1, 1, 1, 1});
        button.addComponent<Button>().onClick.add([&] { ++taps; });
    });
    auto green = [](int r, int g, int b) { return g > 200 && r < 40 && b < 40; };
    auto magenta = [](int r, int g, int b) { return r > 200 && b > 200 && g < 40; };
    auto red = [](int r, int g, int b) { return r > 60 && r > 2 * g && r > 2 * b; };
    // Each background stays in its half (the top band is clear of the box).
    EXPECT_GT(px.share(0, 0, 640, 200, green), 0.99);
    EXPECT_EQ(px.count(640, 0, 1280, 720, green), 0);
    EXPECT_GT(px.share(640, 0, 1280, 200, magenta), 0.99);
    EXPECT_EQ(px.count(0, 0, 640, 720, magenta), 0);
    // The box in the middle of each half, not squeezed: as tall as it is wide.
    const int leftBox = px.count(0, 0, 640, 720, red), rightBox = px.count(640, 0, 1280, 720, red);
    EXPECT_GT(leftBox, 1000);
    EXPECT_NEAR(leftBox, rightBox, leftBox / 10);
    EXPECT_GT(px.share(310, 350, 330, 370, red), 0.9);
    EXPECT_GT(px.share(950, 350, 970, 370, red), 0.9);
    int top = 720, bottom = 0, l = 640, r = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 640; ++x)
            if (const std::uint8_t* p = px.at(x, y); red(p[0], p[1], p[2])) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                l = std::min(l, x), r = std::max(r, x);
            }
    EXPECT_NEAR(static_cast<double>(r - l) / static_cast<double>(bottom - top), 1.0, 0.35);

    // The UI covers the whole window whatever the cameras do: a tap lands where it is drawn.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 640;
    e.button.y = height - 140;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    draw();
    EXPECT_EQ(taps, 1);
}

TEST_F(ClientViewportTest, AViewportOffTheWindowDrawsNothingAndOnePastAnEdgeIsCut) {
    auto px = show([](Scene& s) {
        camera(s, Color{0, 1, 0, 1}).getComponent<Camera>()->rect = Rect{0.75f, 0.5f, 0.5f, 1};
        GameObject& gone = camera(s, Color{1, 0, 1, 1});
        gone.setTag("Untagged");
        gone.getComponent<Camera>()->rect = Rect{1.5f, 0, 0.5f, 1};
    });
    auto green = [](int r, int g, int b) { return g > 200 && r < 40 && b < 40; };
    // The top-right quarter only (y down in the frame).
    EXPECT_GT(px.share(960, 0, 1280, 360, green), 0.99);
    EXPECT_EQ(px.count(0, 0, 960, 720, green), 0);
    EXPECT_EQ(px.count(960, 360, 1280, 720, green), 0);
    EXPECT_EQ(px.count(0, 0, width, height,
                       [](int r, int g, int b) { return r > 200 && b > 200 && g < 40; }),
              0);
}

}  // namespace
}  // namespace lv
