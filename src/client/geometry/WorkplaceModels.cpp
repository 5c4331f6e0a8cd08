// Places of work around the farms: a grain elevator with its railway and a parked train, a
// sawmill and its log piles, wind turbines, a fire engine, a jetty with a rowing boat, a winery
// and its vine rows. Painted parts take the scene's colour; the rest keep theirs.
#include <cmath>

#include "client/geometry/MeshBuilder.h"
#include "client/geometry/ModelCatalog.h"
#include "client/geometry/ModelPalette.h"
#include "client/geometry/ModelRecipe.h"

namespace lv::models {

namespace {

constexpr Color kSteel{0.50f, 0.51f, 0.53f, 1};
constexpr Color kGlass{0.12f, 0.17f, 0.22f, 1};
constexpr Color kPineBark{0.40f, 0.28f, 0.17f, 1};
constexpr Color kCutWood{0.84f, 0.70f, 0.47f, 1};
constexpr Color kPlank{0.50f, 0.38f, 0.24f, 1};
constexpr Color kSheet{0.36f, 0.37f, 0.39f, 1};

void grainElevator(MeshBuilder& b) {
    // Four concrete bins in a block, the head house over them, the bucket leg that lifts the
    // grain and the spout that reaches out to the railway.
    b.paint(shade(1.0f));
    for (float x : {-3.1f, 3.1f}) {
        for (float z : {-3.1f, 3.1f}) {
            b.at({x, 0, z});
            b.lathe({{3.1f, 0}, {3.1f, 24.0f}}, 16, false);
            b.lathe({{3.1f, 24.0f}, {0.0f, 24.4f}}, 16, false);
            b.at({});
        }
    }
    b.paint(shade(0.85f));
    for (int i = 1; i < 6; ++i) {
        const float y = 4.0f * static_cast<float>(i);
        b.box({0, y, 0}, {12.5f, 0.2f, 0.3f});
        b.box({0, y, 0}, {0.3f, 0.2f, 12.5f});
    }
    b.paint(shade(0.95f)).box({0, 27.0f, 0}, {7.0f, 5.0f, 7.0f});
    b.colour(kSheet).extrude({{-4.0f, 0}, {4.0f, 0}, {0, 1.8f}},
                             {{0, 29.5f, -3.8f}, {0, 29.5f, 3.8f}});
    b.colour(kWindow);
    for (float x : {-1.8f, 1.8f}) b.box({x, 27.5f, 3.52f}, {1.2f, 1.4f, 0.05f});
    b.colour(kSheet).box({7.5f, 14.0f, 0}, {1.2f, 28.0f, 1.2f});  // the leg
    b.colour(kDarkSteel).tube({{7.5f, 27.5f, 0}, {3.5f, 27.5f, 0}}, 0.3f, 8);
    b.colour(kDarkSteel).tube({{0, 24.5f, 6.0f}, {0, 18.0f, 10.0f}, {0, 10.0f, 13.0f}}, 0.25f, 8);
    // The office at the foot and the drive-over pit's hood.
    b.paint(shade(0.7f)).box({-9.0f, 1.6f, 3.0f}, {5.0f, 3.2f, 4.0f});
    b.colour(kSheet).box({-9.0f, 3.3f, 3.0f}, {5.6f, 0.2f, 4.6f});
    b.colour(kWindow).box({-9.0f, 1.9f, 5.02f}, {2.0f, 1.0f, 0.05f});
    b.colour(kSheet).box({10.0f, 2.5f, 0}, {5.0f, 0.2f, 6.0f});
    for (float x : {8.0f, 12.0f}) {
        for (float z : {-2.8f, 2.8f}) b.box({x, 1.25f, z}, {0.2f, 2.5f, 0.2f});
    }
    b.occludeBelow(0.0f, 2.0f, 0.3f);
}

void railTrack(MeshBuilder& b) {
    // Twelve metres of track along z on its ballast: sleepers and two rails.
    b.colour(Color{0.47f, 0.45f, 0.42f, 1})
        .extrude({{-1.9f, 0}, {1.9f, 0}, {1.3f, 0.3f}, {-1.3f, 0.3f}},
                 {{0, 0, -6.0f}, {0, 0, 6.0f}});
    b.colour(Color{0.33f, 0.25f, 0.18f, 1});
    for (int i = 0; i < 18; ++i) {
        b.box({0, 0.34f, -5.67f + 0.667f * static_cast<float>(i)}, {2.5f, 0.1f, 0.25f});
    }
    b.colour(Color{0.42f, 0.40f, 0.38f, 1});
    for (float x : {-0.72f, 0.72f}) b.box({x, 0.47f, 0}, {0.09f, 0.16f, 12.0f});
}

void bogie(MeshBuilder& b, float z) {
    b.colour(kDarkSteel).box({0, 0.75f, z}, {2.2f, 0.35f, 2.6f});
    for (float dz : {-0.9f, 0.9f}) {
        b.colour(kDarkSteel).cylinder({-0.75f, 0.5f, z + dz}, {0.75f, 0.5f, z + dz}, 0.45f, 12);
        b.colour(kSteel).cylinder({-0.08f, 0.5f, z + dz}, {0.08f, 0.5f, z + dz}, 0.12f, 6);
    }
}

void locomotive(MeshBuilder& b) {
    // A diesel with a cab at the front and a long hood behind, standing on the rail heads.
    const float y = 0.55f;
    b.colour(kDarkSteel).box({0, y + 0.9f, 0}, {2.8f, 0.35f, 15.5f});
    bogie(b, 4.8f);
    bogie(b, -4.8f);
    b.paint(shade(1.0f)).box({0, y + 2.35f, -1.6f}, {2.2f, 2.6f, 11.5f}, 0.12f);
    b.paint(shade(1.0f)).box({0, y + 2.7f, 5.6f}, {2.9f, 3.3f, 3.6f}, 0.12f);
    b.paint(shade(0.75f)).box({0, y + 4.45f, 5.6f}, {3.0f, 0.2f, 3.8f}, 0.05f);
    b.colour(kGlass).at({0, y + 3.4f, 7.42f}, {-6, 0, 0}).panel({}, {2.5f, 1.1f});
    b.at({});
    for (float x : {-1.46f, 1.46f}) b.box({x, y + 3.4f, 5.7f}, {0.04f, 1.0f, 1.6f});
    b.colour(Color{0.95f, 0.78f, 0.10f, 1});
    for (float z : {-7.45f, 7.42f}) b.box({0, y + 1.45f, z}, {2.8f, 0.3f, 0.06f});
    b.colour(kLamp);
    for (float x : {-0.9f, 0.9f}) b.ellipsoid({x, y + 1.9f, 7.45f}, {0.25f, 0.25f, 0.08f}, 8, 5);
    b.colour(kDarkSteel);
    for (int i = 0; i < 8; ++i) {
        b.box({0, y + 3.05f, -6.6f + 1.3f * static_cast<float>(i)}, {2.25f, 0.6f, 0.08f});
    }
    b.cylinder({0, y + 3.6f, 0.6f}, {0, y + 4.1f, 0.6f}, 0.3f, 8);
    b.colour(kSteel);
    for (float x : {-1.3f, 1.3f}) b.tube({{x, y + 1.2f, -7.0f}, {x, y + 1.2f, 7.0f}}, 0.03f, 4);
}

void hopperWagon(MeshBuilder& b) {
    // A covered grain hopper: sloping sides meeting three chutes under the body.
    const float y = 0.55f;
    b.colour(kDarkSteel).box({0, y + 0.9f, 0}, {2.6f, 0.3f, 13.5f});
    bogie(b, 4.6f);
    bogie(b, -4.6f);
    b.paint(shade(1.0f))
        .extrude({{-1.5f, 1.2f},
                  {-0.4f, 0.0f},
                  {0.4f, 0.0f},
                  {1.5f, 1.2f},
                  {1.5f, 3.4f},
                  {1.2f, 3.7f},
                  {-1.2f, 3.7f},
                  {-1.5f, 3.4f}},
                 {{0, y + 1.05f, -6.3f}, {0, y + 1.05f, 6.3f}});
    b.paint(shade(0.8f));
    for (int i = 0; i < 7; ++i) {
        b.box({0, y + 3.0f, -5.4f + 1.8f * static_cast<float>(i)}, {3.08f, 1.6f, 0.12f});
    }
    b.colour(kDarkSteel);
    for (float z : {-3.0f, 0.0f, 3.0f}) b.box({0, y + 0.75f, z}, {0.8f, 0.5f, 1.0f});
    b.box({0, y + 4.8f, 0}, {0.7f, 0.08f, 12.0f});
}

void sawmill(MeshBuilder& b) {
    // A long open-sided saw shed beside a boarded mill house with its sawdust cyclone.
    const float w = 10.0f, d = 24.0f, h = 5.5f;
    b.colour(kDarkSteel);
    for (int i = 0; i <= 6; ++i) {
        const float z = -d / 2 + d * static_cast<float>(i) / 6.0f;
        for (float x : {-w / 2, w / 2}) b.box({x, h / 2, z}, {0.3f, h, 0.3f});
    }
    b.colour(kSheet);
    for (float side : {-1.0f, 1.0f}) {
        b.at({side * w / 4, h + 0.8f, 0}, {0, 0, -side * 17.0f});
        b.box({}, {w / 2 + 0.9f, 0.12f, d + 1.0f});
        b.at({});
    }
    // The saw line under it: a long bench, the log carriage and the blade.
    b.colour(kPlank).box({0, 0.5f, 0}, {1.6f, 1.0f, d - 2.0f});
    b.colour(kPineBark).cylinder({0, 1.4f, -6.0f}, {0, 1.4f, 2.0f}, 0.4f, 10);
    b.colour(kSteel).cylinder({-0.03f, 1.3f, 4.0f}, {0.03f, 1.3f, 4.0f}, 0.9f, 18);
    b.colour(kCutWood);
    for (int i = 0; i < 4; ++i) {
        b.box({2.5f, 0.15f + 0.3f * static_cast<float>(i), 6.0f}, {1.6f, 0.28f, 7.0f});
    }
    // The mill house.
    b.paint(shade(1.0f)).box({-w / 2 - 4.0f, 3.5f, -4.0f}, {8.0f, 7.0f, 12.0f});
    b.paint(shade(0.85f));
    for (int i = 0; i < 12; ++i) {
        b.box({-w / 2 - 8.03f, 3.5f, -9.5f + static_cast<float>(i)}, {0.05f, 7.0f, 0.1f});
    }
    b.colour(kSheet).extrude({{-4.5f, 0}, {4.5f, 0}, {0, 2.6f}},
                             {{-w / 2 - 4.0f, 7.0f, -10.4f}, {-w / 2 - 4.0f, 7.0f, 2.4f}});
    b.colour(kWindow);
    for (float z : {-7.0f, -1.0f}) b.box({-w / 2 - 8.05f, 4.0f, z}, {0.05f, 1.2f, 1.6f});
    b.colour(kSteel).lathe({{0.3f, 8.5f}, {1.3f, 10.5f}, {1.3f, 12.0f}, {0.3f, 12.3f}}, 12);
    b.colour(kSteel).tube(
        {{-w / 2 - 1.0f, 6.0f, -4.0f}, {-w / 2 + 0.3f, 9.0f, -4.0f}, {-w / 2 - 3.2f, 10.5f, -4.0f}},
        0.2f, 6);
    b.colour(Color{0.78f, 0.62f, 0.38f, 1})
        .ellipsoid({w / 2 + 3.0f, 0, -8.0f}, {6, 3.6f, 5}, 10, 5);
    b.occludeBelow(0.0f, 1.5f, 0.3f);
}

void logPile(MeshBuilder& b) {
    // Ten six-metre logs stacked four, three, two, one, between two stakes.
    int n = 0;
    for (int row = 0; row < 4; ++row) {
        const int count = 4 - row;
        for (int i = 0; i < count; ++i, ++n) {
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 0.7f;
            const float y = 0.35f + static_cast<float>(row) * 0.6f;
            const float r = 0.32f + 0.04f * std::sin(static_cast<float>(n) * 2.7f);
            const float dz = 0.2f * std::sin(static_cast<float>(n) * 1.3f);
            b.colour(kPineBark).cylinder({x, y, -3.0f + dz}, {x, y, 3.0f + dz}, r, 8, false);
            b.colour(kCutWood);
            for (float z : {-3.0f + dz, 3.0f + dz}) {
                b.cylinder({x, y, z - 0.01f}, {x, y, z + 0.01f}, r * 0.96f, 8);
            }
        }
    }
    b.colour(kPineBark);
    for (float x : {-1.6f, 1.6f}) {
        for (float z : {-2.2f, 2.2f}) b.box({x, 1.0f, z}, {0.15f, 2.0f, 0.15f});
    }
}

void turbineTower(MeshBuilder& b) {
    // A tapered white tower, the nacelle at 34 m facing +z; the rotor turns on its own.
    b.paint(shade(1.0f)).lathe({{1.7f, 0}, {1.45f, 12.0f}, {1.0f, 34.0f}}, 14, false);
    b.colour(shade(0.6f)).lathe({{2.2f, 0}, {2.2f, 0.5f}, {1.75f, 0.55f}}, 14);
    b.paint(shade(0.98f)).box({0, 34.6f, -0.6f}, {1.9f, 2.0f, 5.2f}, 0.6f);
    b.colour(kDarkSteel).box({0, 33.6f, -3.0f}, {0.6f, 0.1f, 0.6f});
    b.colour(Color{0.85f, 0.1f, 0.08f, 1}).ellipsoid({0, 35.7f, -2.6f}, {0.25f, 0.2f, 0.25f}, 6, 4);
    b.colour(kDarkSteel).box({0, 1.6f, 1.66f}, {1.0f, 2.2f, 0.1f});
}

void turbineRotor(MeshBuilder& b) {
    // Three blades about the z axis from the hub, which sits on the nacelle's nose.
    b.paint(shade(1.0f)).at({0, 0, 0.4f}, {90, 0, 0});
    b.lathe({{0.0f, -0.9f}, {0.55f, -0.5f}, {0.75f, 0.2f}, {0.7f, 0.6f}}, 12);
    b.at({});
    for (int i = 0; i < 3; ++i) {
        b.at({0, 0, 0.2f}, {0, 0, 90.0f + 120.0f * static_cast<float>(i)});
        b.blade(16.0f, 1.6f, 0.45f, 8.0f);
        b.at({});
    }
}

void fireEngine(MeshBuilder& b) {
    // A red appliance with its ladder on the roof, lockers along the sides and blue lamps.
    b.paint(shade(1.0f)).box({0, 1.9f, 2.7f}, {2.5f, 2.2f, 2.0f}, 0.15f);
    b.paint(shade(1.0f)).box({0, 1.9f, -1.3f}, {2.5f, 2.4f, 6.0f}, 0.08f);
    b.colour(kGlass).at({0, 2.4f, 3.71f}, {-6, 0, 0}).panel({}, {2.2f, 0.9f});
    b.at({});
    for (float x : {-1.26f, 1.26f}) b.box({x, 2.4f, 2.9f}, {0.04f, 0.8f, 1.1f});
    b.colour(shade(0.85f));
    for (float x : {-1.27f, 1.27f}) {
        for (int i = 0; i < 4; ++i) {
            b.box({x, 1.6f, -3.6f + 1.5f * static_cast<float>(i)}, {0.04f, 1.5f, 1.35f});
        }
        b.box({x, 1.0f, -1.3f}, {0.06f, 0.12f, 6.0f});
    }
    b.colour(kSteel);
    for (float x : {-0.5f, 0.5f}) b.box({x, 3.25f, -1.0f}, {0.1f, 0.1f, 7.5f});
    for (int i = 0; i < 15; ++i) {
        b.box({0, 3.25f, -4.5f + 0.5f * static_cast<float>(i)}, {1.0f, 0.05f, 0.05f});
    }
    b.colour(Color{0.15f, 0.35f, 1.0f, 1});
    for (float x : {-0.8f, 0.8f}) b.box({x, 3.08f, 3.2f}, {0.5f, 0.15f, 0.25f});
    b.colour(kLamp);
    for (float x : {-0.85f, 0.85f}) b.ellipsoid({x, 1.15f, 3.7f}, {0.3f, 0.2f, 0.08f}, 8, 5);
    b.colour(kSteel).box({0, 0.75f, 3.78f}, {2.5f, 0.3f, 0.15f});
    b.colour(kDarkSteel).box({0, 0.8f, -0.3f}, {1.2f, 0.35f, 7.6f});
    for (float z : {2.6f, -2.9f}) {
        for (float x : {-1.05f, 1.05f}) {
            b.at({x, 0.52f, z});
            b.colour(kRubber).tyre(0.52f, 0.36f, 12, kSteel);
            b.at({});
        }
    }
    b.occludeBelow(0.2f, 1.4f, 0.3f);
}

void jetty(MeshBuilder& b) {
    // A plank walk along z out over the water on posts, a bollard and a ladder at its end.
    const float len = 18.0f, y = 0.9f;
    b.colour(kPlank);
    for (int i = 0; i < 36; ++i) {
        const float z = 0.25f + 0.5f * static_cast<float>(i);
        b.box({0, y, z}, {2.8f, 0.08f, 0.44f});
    }
    b.colour(kPineBark);
    for (int i = 0; i <= 6; ++i) {
        const float z = 0.3f + (len - 0.6f) * static_cast<float>(i) / 6.0f;
        for (float x : {-1.3f, 1.3f}) b.cylinder({x, -0.8f, z}, {x, y + 0.05f, z}, 0.13f, 6);
    }
    for (float x : {-1.3f, 1.3f}) b.box({x, y - 0.15f, len / 2}, {0.15f, 0.2f, len});
    b.colour(kDarkSteel).cylinder({1.0f, y, len - 0.8f}, {1.0f, y + 0.5f, len - 0.8f}, 0.12f, 8);
    b.colour(kSteel);
    for (float x : {-0.3f, 0.3f}) b.box({x, y - 0.6f, len + 0.05f}, {0.05f, 1.4f, 0.05f});
}

void rowBoat(MeshBuilder& b) {
    // A clinker boat along z, half in the water, with two thwarts and its oars shipped.
    b.at({}, {}, {1.0f, 1.0f, 3.2f});
    b.paint(shade(1.0f))
        .lathe({{0.0f, -0.35f}, {0.55f, -0.2f}, {0.72f, 0.15f}, {0.74f, 0.3f}}, 12, false);
    b.at({});
    b.colour(kPlank);
    for (float z : {-0.6f, 0.6f}) b.box({0, 0.15f, z}, {1.3f, 0.06f, 0.3f});
    b.colour(Color{0.75f, 0.62f, 0.42f, 1});
    for (float x : {-0.35f, 0.35f}) b.box({x, 0.28f, 0}, {0.06f, 0.05f, 2.4f});
}

void winery(MeshBuilder& b) {
    // A stone cellar house under a tiled roof, a lower press house beside it and barrels.
    b.paint(shade(1.0f)).box({0, 3.0f, 0}, {10.0f, 6.0f, 8.0f});
    b.colour(kTile).extrude(
        {{-5.5f, -0.05f}, {5.5f, -0.05f}, {5.5f, 0.12f}, {0, 2.4f}, {-5.5f, 0.12f}},
        {{0, 6.0f, -4.4f}, {0, 6.0f, 4.4f}});
    b.paint(shade(0.95f));
    for (float z : {-4.0f, 4.0f}) {
        b.extrude({{-5.0f, 0}, {5.0f, 0}, {0, 2.3f}}, {{0, 6.0f, z - 0.05f}, {0, 6.0f, z + 0.05f}});
    }
    b.paint(shade(0.9f)).box({8.0f, 2.0f, 0.5f}, {6.0f, 4.0f, 7.0f});
    b.colour(kTile).at({8.0f, 4.0f, 0.5f}, {0, 0, -10.0f}).box({}, {6.8f, 0.2f, 7.8f});
    b.at({});
    b.colour(Color{0.35f, 0.22f, 0.12f, 1});
    b.box({0, 1.3f, 4.03f}, {2.2f, 2.6f, 0.08f});
    b.cylinder({0, 2.6f, 3.99f}, {0, 2.6f, 4.07f}, 1.1f, 10);
    b.colour(kWindow);
    for (float x : {-3.2f, 3.2f}) b.box({x, 3.8f, 4.03f}, {1.0f, 1.2f, 0.06f});
    b.colour(Color{0.48f, 0.3f, 0.16f, 1});
    for (int i = 0; i < 5; ++i) {
        const float x = 5.5f + 1.15f * static_cast<float>(i % 3);
        const float y = i < 3 ? 0.55f : 1.5f;
        const float xx = i < 3 ? x : x + 0.55f;
        b.cylinder({xx, y, 4.6f}, {xx, y, 5.8f}, 0.55f, 10);
        b.colour(kDarkSteel).cylinder({xx, y, 4.85f}, {xx, y, 4.95f}, 0.57f, 10, false);
        b.cylinder({xx, y, 5.45f}, {xx, y, 5.55f}, 0.57f, 10, false);
        b.colour(Color{0.48f, 0.3f, 0.16f, 1});
    }
    b.occludeBelow(0.0f, 1.2f, 0.25f);
}

void vineRow(MeshBuilder& b) {
    // Twenty metres of trellised vines along z: posts, a wire and the leafy hedge with grapes.
    b.colour(kPineBark);
    for (int i = 0; i <= 5; ++i) {
        b.box({0, 0.8f, -10.0f + 4.0f * static_cast<float>(i)}, {0.1f, 1.6f, 0.1f});
    }
    b.colour(kSteel).box({0, 1.45f, 0}, {0.02f, 0.02f, 20.0f});
    for (int i = 0; i < 10; ++i) {
        const float z = -9.0f + 2.0f * static_cast<float>(i);
        b.paint(shade(0.85f + 0.15f * static_cast<float>(i % 3) / 2.0f));
        b.ellipsoid({0, 1.15f, z}, {0.8f, 0.9f, 2.6f}, 6, 4);
    }
    b.colour(Color{0.32f, 0.12f, 0.30f, 1});
    for (int i = 0; i < 10; ++i) {
        const float z = -9.5f + 2.0f * static_cast<float>(i);
        const float x = i % 2 ? 0.38f : -0.38f;
        b.ellipsoid({x, 0.8f, z}, {0.18f, 0.28f, 0.18f}, 5, 3);
    }
}

constexpr ModelRecipe kWorkplaces[] = {
    {"grainelevator", grainElevator},
    {"rail.track", railTrack},
    {"train.loco", locomotive},
    {"train.hopper", hopperWagon},
    {"sawmill", sawmill},
    {"logpile", logPile},
    {"windturbine.tower", turbineTower},
    {"windturbine.rotor", turbineRotor},
    {"fireengine", fireEngine},
    {"jetty", jetty},
    {"rowboat", rowBoat},
    {"winery", winery},
    {"vine.row", vineRow},
};

}  // namespace

bool workplace(std::string_view name, MeshData& out) {
    return buildFrom(kWorkplaces, name, out);
}

void workplaceNames(std::vector<std::string>& out) {
    namesOf(kWorkplaces, out);
}

}  // namespace lv::models
