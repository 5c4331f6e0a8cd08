// Farm buildings and fixtures. Walls are painted (the scene picks barn red or farmhouse white);
// roofs, doors and windows keep their own colours.
#include <cmath>

#include "client/geometry/MeshBuilder.h"
#include "client/geometry/ModelCatalog.h"
#include "client/geometry/ModelPalette.h"
#include "client/geometry/ModelParts.h"
#include "client/geometry/ModelRecipe.h"

namespace lv::models {

namespace {

constexpr Color kBarnSlate{0.30f, 0.30f, 0.34f, 1};
constexpr Color kWood{0.55f, 0.42f, 0.28f, 1};
constexpr Color kSheet{0.35f, 0.36f, 0.38f, 1};

// A gabled roof over a w x d footprint at height `eaves`, rising `rise`, overhanging a little.
void gable(MeshBuilder& b, float w, float d, float eaves, float rise, Color roof) {
    gabledRoof(b, {}, w, d, eaves, rise, roof, 0.4f, 0.1f);
}

void windowAt(MeshBuilder& b, Vec3 at, float yaw, float w, float h) {
    b.at(at, {0, yaw, 0});
    b.colour(kTrim).box({}, {w + 0.16f, h + 0.16f, 0.06f});
    b.colour(kWindow).box({0, 0, 0.03f}, {w, h, 0.04f});
    b.colour(kTrim).box({0, 0, 0.06f}, {0.05f, h, 0.02f});
    b.colour(kTrim).box({0, 0, 0.06f}, {w, 0.05f, 0.02f});
    b.at({});
}

void barn(MeshBuilder& b) {
    const float w = 14, d = 18, h = 7;
    b.paint(shade(1.0f)).box({0, h / 2, 0}, {w, h, d}, 0.05f);
    // Boards: faint vertical battens.
    b.paint(shade(0.85f));
    for (int i = 0; i <= 14; ++i) {
        const float x = -w / 2 + static_cast<float>(i);
        for (float z : {-d / 2 - 0.03f, d / 2 + 0.03f}) b.box({x, h / 2, z}, {0.08f, h, 0.05f});
    }
    gable(b, w, d, h, 4.5f, kBarnSlate);
    // The big door with its white cross braces.
    b.colour(shade(0.45f)).box({0, 2.4f, d / 2 + 0.05f}, {5.0f, 4.8f, 0.1f});
    b.colour(kTrim);
    b.box({0, 4.85f, d / 2 + 0.1f}, {5.2f, 0.2f, 0.06f});
    for (float x : {-2.55f, 0.0f, 2.55f}) b.box({x, 2.4f, d / 2 + 0.1f}, {0.2f, 4.8f, 0.06f});
    for (float side : {-1.0f, 1.0f}) {
        b.at({side * 1.27f, 2.4f, d / 2 + 0.12f}, {0, 0, side * 62.0f});
        b.box({}, {0.18f, 5.4f, 0.05f});
        b.at({});
    }
    windowAt(b, {0, 8.2f, d / 2 + 0.05f}, 0, 1.4f, 1.0f);
    b.colour(shade(0.2f)).box({0, 0.12f, 0}, {w + 0.2f, 0.24f, d + 0.2f});
}

void farmhouse(MeshBuilder& b) {
    const float w = 12, d = 9, h = 6;
    b.paint(shade(1.0f)).box({0, h / 2, 0}, {w, h, d}, 0.05f);
    gable(b, w, d, h, 3.5f, kBarnSlate);
    for (float x : {-3.5f, 0.0f, 3.5f}) {
        windowAt(b, {x, 4.3f, d / 2 + 0.03f}, 0, 1.2f, 1.3f);
        if (x != 0.0f) windowAt(b, {x, 1.8f, d / 2 + 0.03f}, 0, 1.2f, 1.3f);
    }
    b.colour(Color{0.45f, 0.25f, 0.15f, 1}).box({0, 1.2f, d / 2 + 0.05f}, {1.2f, 2.4f, 0.1f});
    b.colour(Color{0.6f, 0.3f, 0.22f, 1}).box({3.0f, h + 3.0f, 1.0f}, {0.9f, 2.2f, 0.9f});
    b.colour(shade(0.5f)).box({0, 0.15f, d / 2 + 0.9f}, {2.4f, 0.3f, 1.6f});
}

void shed(MeshBuilder& b) {
    // A machine shed: open front, posts, a shallow metal roof.
    const float w = 10, d = 7, h = 4.5f;
    b.paint(shade(1.0f));
    b.box({0, h / 2, -d / 2}, {w, h, 0.2f});
    for (float x : {-w / 2, w / 2}) b.box({x, h / 2, 0}, {0.2f, h, d});
    b.colour(kSheet).box({0, h + 0.35f, 0}, {w + 0.8f, 0.12f, d + 0.8f});
}

void silo(MeshBuilder& b) {
    b.paint(shade(1.0f)).lathe({{3.5f, 0}, {3.5f, 18.0f}}, 24, false);
    b.paint(shade(0.8f));
    for (int i = 1; i < 9; ++i) {
        const float y = static_cast<float>(i) * 2.0f;
        b.lathe({{3.52f, y - 0.06f}, {3.58f, y}, {3.52f, y + 0.06f}}, 24, false);
    }
    b.colour(Color{0.55f, 0.57f, 0.6f, 1}).lathe({{3.7f, 18.0f}, {0.4f, 20.8f}, {0.0f, 21.0f}}, 24);
    b.colour(Color{0.3f, 0.3f, 0.32f, 1});
    for (int i = 0; i < 18; ++i)
        b.box({0, 0.5f + static_cast<float>(i), 3.6f}, {0.6f, 0.05f, 0.05f});
    for (float x : {-0.3f, 0.3f}) b.box({x, 9.5f, 3.6f}, {0.05f, 19.0f, 0.05f});
}

void greenhouse(MeshBuilder& b) {
    // The frame only: the glass is drawn as its own pane so it can be see-through.
    b.colour(Color{0.9f, 0.92f, 0.92f, 1});
    for (int i = 0; i <= 6; ++i) {
        const float z = -12.0f + 4.0f * static_cast<float>(i);
        b.extrude({{-0.05f, -0.05f}, {0.05f, -0.05f}, {0.05f, 0.05f}, {-0.05f, 0.05f}},
                  {{-6, 0, z}, {-6, 3.5f, z}, {0, 5.0f, z}, {6, 3.5f, z}, {6, 0, z}},
                  Vec3::forward());
    }
    for (float x : {-6.0f, 6.0f}) b.box({x, 3.5f, 0}, {0.1f, 0.1f, 24});
    b.box({0, 5.0f, 0}, {0.1f, 0.1f, 24});
    b.colour(Color{0.3f, 0.55f, 0.25f, 1});
    for (float x : {-3.5f, 0.0f, 3.5f}) b.box({x, 0.4f, 0}, {1.4f, 0.8f, 22});
}

void windmillTower(MeshBuilder& b) {
    b.paint(shade(1.0f)).lathe({{1.5f, 0}, {1.2f, 8.0f}, {0.95f, 12.0f}}, 16);
    b.colour(Color{0.45f, 0.2f, 0.15f, 1})
        .lathe({{1.35f, 12.0f}, {1.3f, 12.6f}, {0.0f, 14.2f}}, 16);
    b.colour(kWood).box({0, 0.9f, 1.25f}, {0.9f, 1.8f, 0.3f});
    windowAt(b, {0, 6.5f, 1.28f}, 0, 0.6f, 0.8f);
    b.colour(kWood).cylinder({0, 11.5f, 0}, {0, 11.5f, -1.6f}, 0.2f, 8);
}

void windmillSail(MeshBuilder& b) {
    // One sail along +y from the hub: a spar with a lattice frame.
    b.colour(kWood).box({0, 3.2f, 0}, {0.18f, 6.4f, 0.12f});
    b.colour(kTrim).box({0.55f, 3.6f, 0}, {0.9f, 5.4f, 0.04f});
    b.colour(kWood);
    for (int i = 0; i < 7; ++i)
        b.box({0.55f, 1.1f + 0.85f * static_cast<float>(i), 0.04f}, {1.0f, 0.06f, 0.04f});
}

void fenceSection(MeshBuilder& b) {
    // Three metres of post-and-rail fence along z, its first post at the origin.
    b.colour(kWood);
    b.box({0, 0.6f, 0}, {0.14f, 1.2f, 0.14f}, 0.02f);
    for (float y : {0.5f, 1.0f}) b.box({0, y, 1.5f}, {0.07f, 0.12f, 3.05f}, 0.01f);
}

void stand(MeshBuilder& b) {
    // A low timber stand an implement waits on: planks over three bearers, 2 m square.
    b.colour(Color{0.45f, 0.33f, 0.2f, 1});
    for (float x : {-0.8f, 0.0f, 0.8f}) b.box({x, 0.15f, 0}, {0.2f, 0.3f, 2.0f}, 0.02f);
    b.colour(kWood);
    for (int i = 0; i < 7; ++i) {
        b.box({0, 0.33f, -0.9f + 0.3f * static_cast<float>(i)}, {2.0f, 0.06f, 0.24f}, 0.01f);
    }
}

void jerrycan(MeshBuilder& b) {
    b.paint(shade(1.0f)).box({0, 0.4f, 0}, {0.45f, 0.7f, 0.2f}, 0.04f);
    b.paint(shade(0.8f));
    for (float x : {-0.1f, 0.1f}) b.box({x, 0.4f, 0.105f}, {0.06f, 0.55f, 0.02f});
    b.colour(Color{0.15f, 0.15f, 0.15f, 1}).box({-0.05f, 0.82f, 0}, {0.22f, 0.08f, 0.08f}, 0.02f);
    b.colour(Color{0.8f, 0.75f, 0.2f, 1}).cylinder({0.15f, 0.75f, 0}, {0.2f, 0.85f, 0}, 0.04f, 8);
}

void coin(MeshBuilder& b) {
    // A gold coin standing on its rim, facing z, with a raised edge.
    b.paint(shade(1.0f)).cylinder({0, 0, -0.04f}, {0, 0, 0.04f}, 0.3f, 24);
    b.paint(shade(0.75f));
    for (float z : {-0.05f, 0.05f}) {
        b.at({0, 0, z}, {90, 0, 0})
            .lathe({{0.3f, -0.01f}, {0.24f, 0.0f}, {0.3f, 0.01f}}, 24, false);
        b.at({});
    }
}

void flag(MeshBuilder& b) {
    b.colour(Color{0.9f, 0.9f, 0.9f, 1}).cylinder({0, 0, 0}, {0, 6.0f, 0}, 0.06f, 8);
    b.colour(Color{0.95f, 0.85f, 0.2f, 1}).ellipsoid({0, 6.05f, 0}, {0.16f, 0.16f, 0.16f}, 8, 5);
    // The cloth with a chequer of painted and white squares.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            if ((i + j) % 2) {
                b.paint(shade(1.0f));
            } else {
                b.colour(Color{0.95f, 0.95f, 0.95f, 1});
            }
            b.box({0.06f + 0.3f * static_cast<float>(i) + 0.15f,
                   5.75f - 0.3f * static_cast<float>(j), 0},
                  {0.3f, 0.3f, 0.02f});
        }
    }
}

void roadCone(MeshBuilder& b) {
    // The primitive cone's size (1 across, 2 high, centred): a striped traffic cone on its base.
    b.colour(Color{0.15f, 0.15f, 0.15f, 1}).box({0, -0.95f, 0}, {1.0f, 0.1f, 1.0f}, 0.04f);
    b.paint(shade(1.0f)).lathe({{0.42f, -0.9f}, {0.3f, -0.2f}}, 14, false);
    b.colour(Color{0.95f, 0.95f, 0.95f, 1}).lathe({{0.3f, -0.2f}, {0.22f, 0.3f}}, 14, false);
    b.paint(shade(1.0f)).lathe({{0.22f, 0.3f}, {0.06f, 1.0f}, {0.0f, 1.0f}}, 14, false);
}

void fencePost(MeshBuilder& b) {
    b.colour(kWood).box({0, 0.6f, 0}, {0.14f, 1.2f, 0.14f}, 0.02f);
}

// A warning pole the size of the primitive cylinder (1 across, 2 high on y).
void warningPole(MeshBuilder& b) {
    for (int i = 0; i < 8; ++i) {
        if (i % 2) {
            b.colour(Color{0.95f, 0.95f, 0.95f, 1});
        } else {
            b.paint(shade(1.0f));
        }
        const float y = -1.0f + 0.25f * static_cast<float>(i);
        b.lathe({{0.5f, y}, {0.5f, y + 0.25f}}, 12, i == 0 || i == 7);
    }
}

// Everything here but the road cone stands on the ground with a shaded foot.
constexpr float kFootShade = 1.2f;
constexpr float kFootStrength = 0.25f;

constexpr ModelRecipe kBuildings[] = {
    {"barn", barn, kFootShade, kFootStrength},
    {"farmhouse", farmhouse, kFootShade, kFootStrength},
    {"shed", shed, kFootShade, kFootStrength},
    {"silo", silo, kFootShade, kFootStrength},
    {"greenhouse", greenhouse, kFootShade, kFootStrength},
    {"windmill.tower", windmillTower, kFootShade, kFootStrength},
    {"windmill.sail", windmillSail, kFootShade, kFootStrength},
    {"fence.section", fenceSection, kFootShade, kFootStrength},
    {"fence.post", fencePost, kFootShade, kFootStrength},
    {"pole.unit", warningPole, kFootShade, kFootStrength},
    {"stand", stand, kFootShade, kFootStrength},
    {"jerrycan", jerrycan, kFootShade, kFootStrength},
    {"coin", coin, kFootShade, kFootStrength},
    {"flag", flag, kFootShade, kFootStrength},
    {"roadcone", roadCone},
};

}  // namespace

bool building(std::string_view name, MeshData& out) {
    return buildFrom(kBuildings, name, out);
}

void buildingNames(std::vector<std::string>& out) {
    namesOf(kBuildings, out);
}

}  // namespace lv::models
