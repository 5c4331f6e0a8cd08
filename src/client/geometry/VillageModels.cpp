// Village and farmyard pieces: houses, street lamps, roads and dirt tracks, ponds and the sea,
// fruit trees and willows, stacked bales, a hay barn and a dry-stone wall. Walls, foliage and
// water are painted, so one model serves many colours; roofs, glass and tarmac keep their own.
#include <cmath>

#include "client/geometry/MeshBuilder.h"
#include "client/geometry/ModelCatalog.h"
#include "client/geometry/ModelPalette.h"
#include "client/geometry/ModelParts.h"
#include "client/geometry/ModelRecipe.h"

namespace lv::models {

namespace {

constexpr Color kDoor{0.30f, 0.20f, 0.12f, 1};
constexpr Color kLampGlass{1.0f, 0.92f, 0.62f, 1};
constexpr Color kTarmac{0.22f, 0.22f, 0.23f, 1};
constexpr Color kStraw{0.88f, 0.76f, 0.42f, 1};

void roof(MeshBuilder& b, float w, float d, float eaves, float rise, Color c) {
    gabledRoof(b, {}, w, d, eaves, rise, c, 0.35f, 0.1f);
}

void window(MeshBuilder& b, Vec3 at, float w, float h) {
    b.colour(kTrim).box(at, {w + 0.14f, h + 0.14f, 0.05f});
    b.colour(kWindow).box(at + Vec3{0, 0, 0.03f}, {w, h, 0.04f});
}

void cottage(MeshBuilder& b) {
    // A one-and-a-half storey cottage, its ridge along the street, a chimney and a porch.
    const float w = 8.0f, d = 6.0f, h = 3.6f;
    b.paint(shade(1.0f)).box({0, h / 2, 0}, {w, h, d});
    b.at({}, {0, 90, 0});
    roof(b, d, w, h, 3.2f, kTile);
    b.at({});
    for (float x : {-2.4f, 2.4f}) window(b, {x, 1.8f, d / 2 + 0.02f}, 1.0f, 1.1f);
    b.colour(kDoor).box({0, 1.05f, d / 2 + 0.04f}, {1.0f, 2.1f, 0.08f});
    b.colour(kTile).at({0, 2.5f, d / 2 + 0.6f}, {20, 0, 0}).box({}, {2.0f, 0.1f, 1.3f});
    b.at({});
    b.colour(Color{0.55f, 0.3f, 0.22f, 1}).box({2.6f, h + 2.8f, -0.8f}, {0.7f, 2.0f, 0.7f});
    window(b, {0, h + 1.2f, d / 2 - 1.3f}, 0.8f, 0.7f);
}

void townHouse(MeshBuilder& b) {
    // A narrow house of two storeys with a slate roof, its gable to the street.
    const float w = 6.0f, d = 9.0f, h = 6.5f;
    b.paint(shade(1.0f)).box({0, h / 2, 0}, {w, h, d});
    roof(b, w, d, h, 3.6f, kSlate);
    for (float x : {-1.5f, 1.5f}) window(b, {x, 4.8f, d / 2 + 0.02f}, 1.0f, 1.3f);
    window(b, {1.5f, 1.9f, d / 2 + 0.02f}, 1.0f, 1.3f);
    window(b, {0, h + 1.3f, d / 2 + 0.02f}, 0.8f, 0.9f);
    b.colour(kDoor).box({-1.5f, 1.1f, d / 2 + 0.04f}, {1.0f, 2.2f, 0.08f});
    b.colour(kTrim).box({0, 3.3f, d / 2 + 0.04f}, {w, 0.15f, 0.06f});
    b.colour(shade(0.45f)).box({0, 0.2f, 0}, {w + 0.1f, 0.4f, d + 0.1f});
}

void streetLamp(MeshBuilder& b) {
    b.colour(kDarkSteel).lathe({{0.18f, 0}, {0.14f, 0.6f}, {0.07f, 0.7f}, {0.06f, 5.0f}}, 8);
    b.tube({{0, 4.9f, 0}, {0, 5.3f, 0.3f}, {0, 5.3f, 1.0f}}, 0.05f, 5);
    b.colour(kDarkSteel).lathe({{0.0f, 4.9f}, {0.32f, 5.05f}, {0.1f, 5.3f}}, 10);
    b.at({0, 0, 1.0f});
    b.colour(kDarkSteel).lathe({{0.0f, 4.9f}, {0.32f, 5.05f}, {0.1f, 5.3f}}, 10);
    b.colour(kLampGlass).lathe({{0.26f, 4.85f}, {0.2f, 4.7f}, {0.0f, 4.65f}}, 10);
    b.at({});
}

void roadSegment(MeshBuilder& b) {
    // Ten metres of a six-metre country road along z: tarmac, white edges and a dashed middle.
    b.colour(kTarmac).box({0, 0.015f, 0}, {6.0f, 0.03f, 10.0f});
    b.colour(kTrim);
    for (float x : {-2.75f, 2.75f}) b.box({x, 0.032f, 0}, {0.12f, 0.01f, 10.0f});
    b.box({0, 0.032f, -2.5f}, {0.12f, 0.01f, 3.0f});
    b.box({0, 0.032f, 2.5f}, {0.12f, 0.01f, 3.0f});
    b.colour(Color{0.42f, 0.40f, 0.36f, 1});
    for (float x : {-3.3f, 3.3f}) b.box({x, 0.01f, 0}, {0.6f, 0.02f, 10.0f});
}

void dirtTrack(MeshBuilder& b) {
    // Ten metres of farm track along z: two worn wheel ruts and the grass between them.
    b.paint(shade(1.0f));
    for (float x : {-0.85f, 0.85f}) b.box({x, 0.012f, 0}, {0.9f, 0.024f, 10.0f});
    b.paint(shade(0.82f));
    for (float x : {-1.5f, 1.5f}) b.box({x, 0.008f, 0}, {0.45f, 0.016f, 10.0f});
    b.colour(Color{0.36f, 0.50f, 0.22f, 1}).box({0, 0.01f, 0}, {0.8f, 0.02f, 10.0f});
}

void gravelPad(MeshBuilder& b) {
    // A yard of packed gravel, ten metres square, its edge worn into the grass.
    b.paint(shade(1.0f)).box({0, 0.012f, 0}, {10.0f, 0.024f, 10.0f});
    b.paint(shade(0.85f)).box({0, 0.006f, 0}, {10.8f, 0.012f, 10.8f});
}

void pond(MeshBuilder& b) {
    // A round pond ten metres across with a reedy sandy shore; scaled long for a lake.
    b.colour(Color{0.62f, 0.56f, 0.40f, 1}).lathe({{5.6f, 0.035f}, {0.0f, 0.04f}}, 28, false);
    b.paint(shade(1.0f)).lathe({{5.0f, 0.06f}, {0.0f, 0.065f}}, 28, false);
    b.colour(Color{0.36f, 0.48f, 0.20f, 1});
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 2.0f * kPi / 10.0f + scatter(i);
        b.cone({std::cos(a) * 5.2f, 0, std::sin(a) * 5.2f}, 0.25f, 1.0f + scatter(i + 3), 5);
    }
}

void waterSheet(MeshBuilder& b) {
    // Open water, forty metres square, for the sea and rivers (scaled to fit).
    b.paint(shade(1.0f)).box({0, 0.05f, 0}, {40.0f, 0.04f, 40.0f});
}

void fruitTree(MeshBuilder& b) {
    // A low orchard tree, its crown painted, apples on it in their own red.
    b.colour(kBark).lathe({{0.16f, 0}, {0.12f, 1.3f}}, 6, false);
    b.colour(kBark).tube({{0, 1.1f, 0}, {0.5f, 1.7f, 0.2f}}, 0.06f, 4);
    b.paint(shade(1.0f)).ellipsoid({0, 2.4f, 0}, {2.6f, 2.0f, 2.6f}, 9, 6);
    b.paint(shade(0.85f)).ellipsoid({0.6f, 2.9f, 0.3f}, {1.6f, 1.3f, 1.6f}, 7, 5);
    b.colour(Color{0.78f, 0.12f, 0.08f, 1});
    for (int i = 0; i < 9; ++i) {
        const float a = static_cast<float>(i) * 2.4f;
        const float y = 1.9f + 0.9f * scatter(i);
        const float r = 1.2f - 0.3f * std::fabs(y - 2.4f);
        b.ellipsoid({std::cos(a) * r, y, std::sin(a) * r}, {0.16f, 0.16f, 0.16f}, 4, 3);
    }
}

void willow(MeshBuilder& b) {
    // A weeping willow for the water's edge: a leaning trunk and a skirt of hanging leaves.
    b.colour(kBark).lathe({{0.35f, 0}, {0.25f, 2.5f}, {0.18f, 4.0f}}, 7);
    b.paint(shade(1.0f))
        .lathe({{3.4f, 1.0f}, {3.9f, 2.6f}, {3.6f, 4.6f}, {2.4f, 6.2f}, {0.0f, 6.8f}}, 11);
    b.paint(shade(0.85f)).ellipsoid({0.8f, 5.8f, 0.4f}, {3.2f, 1.8f, 3.0f}, 7, 5);
}

void baleStack(MeshBuilder& b) {
    // Small square bales stacked three, two and one, the twine showing on each.
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        const int count = 3 - row;
        for (int i = 0; i < count; ++i, ++n) {
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 1.0f;
            const float y = 0.23f + static_cast<float>(row) * 0.46f;
            b.paint(shade(0.9f + 0.1f * scatter(n)));
            b.box({x, y, 0}, {0.95f, 0.45f, 1.9f});
            b.colour(Color{0.6f, 0.45f, 0.25f, 1});
            for (float z : {-0.45f, 0.45f}) b.box({x, y, z}, {0.97f, 0.47f, 0.04f});
        }
    }
}

void hayBarn(MeshBuilder& b) {
    // An open Dutch barn: steel posts under a curved roof, half full of bales.
    const float w = 10.0f, d = 16.0f, h = 5.5f;
    b.colour(kDarkSteel);
    for (int i = 0; i <= 4; ++i) {
        const float z = -d / 2 + d * static_cast<float>(i) / 4.0f;
        for (float x : {-w / 2, w / 2}) b.box({x, h / 2, z}, {0.25f, h, 0.25f});
    }
    std::vector<Vec2> arcOut;
    for (int k = 0; k <= 10; ++k) {
        const float a = kPi * static_cast<float>(k) / 10.0f;
        arcOut.push_back({std::cos(a) * (w / 2 + 0.3f), std::sin(a) * 2.6f});
    }
    b.paint(shade(1.0f));
    for (std::size_t k = 0; k + 1 < arcOut.size(); ++k) {
        const Vec2 p = arcOut[k], q = arcOut[k + 1];
        const Vec2 mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
        const float len = std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y));
        const float slope = std::atan2(q.y - p.y, q.x - p.x) * 180.0f / kPi;
        b.at({mid.x, h + mid.y, 0}, {0, 0, slope});
        b.box({}, {len + 0.05f, 0.1f, d + 0.8f});
    }
    b.at({});
    for (int i = 0; i < 16; ++i) {
        const int col = i % 4, row = i / 4;
        if (row == 3 && col > 1) continue;
        const float f = 0.9f + 0.1f * scatter(i);
        b.colour(Color{kStraw.r * f, kStraw.g * f, kStraw.b * f, 1});
        b.box(
            {-3.0f + 2.0f * static_cast<float>(col), 0.6f + 1.2f * static_cast<float>(row), -3.0f},
            {1.9f, 1.15f, 8.5f});
    }
}

void stoneWall(MeshBuilder& b) {
    // Five metres of dry-stone wall along z, its coping stones set on edge.
    b.paint(shade(1.0f))
        .extrude({{-0.35f, 0}, {0.35f, 0}, {0.25f, 0.9f}, {-0.25f, 0.9f}},
                 {{0, 0, 0}, {0, 0, 5.0f}});
    b.paint(shade(0.8f));
    for (int i = 0; i < 10; ++i) {
        b.box({0, 1.0f, 0.25f + 0.5f * static_cast<float>(i)}, {0.5f, 0.22f, 0.4f});
    }
    b.flatShade();
}

void hedge(MeshBuilder& b) {
    // Six metres of clipped hedge along z.
    for (int i = 0; i < 3; ++i) {
        b.paint(shade(0.85f + 0.15f * scatter(i)));
        b.ellipsoid({0, 0.8f, 1.0f + 2.0f * static_cast<float>(i)}, {1.3f, 1.7f, 2.6f}, 7, 5);
    }
}

constexpr ModelRecipe kVillage[] = {
    {"house.cottage", cottage, 1.0f, 0.25f},
    {"house.town", townHouse, 1.0f, 0.25f},
    {"streetlamp", streetLamp},
    {"road.segment", roadSegment},
    {"track.dirt", dirtTrack},
    {"yard.gravel", gravelPad},
    {"water.pond", pond},
    {"water.sheet", waterSheet},
    {"tree.fruit", fruitTree},
    {"tree.willow", willow},
    {"bale.stack", baleStack},
    {"haybarn", hayBarn, 1.5f, 0.3f},
    {"wall.stone", stoneWall},
    {"hedge", hedge},
};

}  // namespace

bool village(std::string_view name, MeshData& out) {
    return buildFrom(kVillage, name, out);
}

void villageNames(std::vector<std::string>& out) {
    namesOf(kVillage, out);
}

}  // namespace lv::models
