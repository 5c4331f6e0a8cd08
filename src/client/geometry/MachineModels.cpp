// The machines: tractor, combine, forestry machine, trucks, drones, their wheels, implements and
// moving parts. Painted parts take the machine's colour from its material; the rest keep theirs.
#include <charconv>
#include <cmath>

#include "client/geometry/MeshBuilder.h"
#include "client/geometry/ModelCatalog.h"
#include "client/geometry/ModelPalette.h"
#include "client/geometry/ModelRecipe.h"

namespace lv::models {

namespace {

constexpr Color kSteel{0.55f, 0.56f, 0.58f, 1};
constexpr Color kChassisSteel{0.22f, 0.23f, 0.25f, 1};
constexpr Color kGlass{0.10f, 0.16f, 0.20f, 1};
constexpr Color kRimYellow{0.86f, 0.72f, 0.16f, 1};
constexpr Color kAmber{1.0f, 0.55f, 0.08f, 1};
constexpr Color kRed{0.8f, 0.08f, 0.06f, 1};

// An arc of points round `centre` in the y-z plane at height offset x.
std::vector<Vec3> arc(Vec3 centre, float radius, float fromDeg, float toDeg, int steps) {
    std::vector<Vec3> p;
    for (int i = 0; i <= steps; ++i) {
        const float a =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) *
            kPi / 180.0f;
        p.push_back(centre + Vec3{0, std::sin(a) * radius, std::cos(a) * radius});
    }
    return p;
}

// A mudguard over a wheel at `hub`: a curved strip following the tyre.
void fender(MeshBuilder& b, Vec3 hub, float radius, float width) {
    b.extrude({{0, -width / 2}, {0.05f, -width / 2}, {0.05f, width / 2}, {0, width / 2}},
              arc(hub, radius, 10, 170, 10), Vec3::right());
}

// A cab: posts, roof and tinted glass all round, its floor at `floorY`.
void cab(MeshBuilder& b, Vec3 centre, Vec3 size, float floorY) {
    const float top = floorY + size.y;
    const float hx = size.x / 2, hz = size.z / 2;
    b.paint(shade(0.25f));
    for (float x : {-hx, hx}) {
        for (float z : {-hz, hz}) {
            b.box({centre.x + x, floorY + size.y / 2, centre.z + z}, {0.08f, size.y, 0.08f}, 0.02f);
        }
    }
    b.paint(shade(1.0f));
    b.box({centre.x, top + 0.06f, centre.z}, {size.x + 0.2f, 0.14f, size.z + 0.25f}, 0.05f);
    b.colour(kGlass);
    b.panel({centre.x, floorY + size.y / 2, centre.z + hz}, {size.x - 0.08f, size.y - 0.05f});
    b.panel({centre.x, floorY + size.y / 2, centre.z - hz}, {size.x - 0.08f, size.y - 0.05f});
    b.at({centre.x - hx, floorY + size.y / 2, centre.z}, {0, 90, 0});
    b.panel({}, {size.z - 0.08f, size.y - 0.05f});
    b.at({centre.x + hx, floorY + size.y / 2, centre.z}, {0, 90, 0});
    b.panel({}, {size.z - 0.08f, size.y - 0.05f});
    b.at({});
    // A seat and a wheel inside, seen through the glass.
    b.colour(shade(0.12f))
        .box({centre.x, floorY + 0.35f, centre.z - 0.15f}, {0.5f, 0.5f, 0.45f}, 0.06f);
    b.colour(kChassisSteel)
        .cylinder({centre.x, floorY + 0.45f, centre.z + hz - 0.35f},
                  {centre.x, floorY + 0.85f, centre.z + hz - 0.45f}, 0.03f, 6);
    b.at({centre.x, floorY + 0.87f, centre.z + hz - 0.46f}, {-60, 0, 0});
    b.lathe({{0.18f, -0.015f}, {0.2f, 0}, {0.18f, 0.015f}}, 12);
    b.at({});
}

void tractorBody(MeshBuilder& b) {
    b.paint(shade(0.35f)).box({0, 0.85f, 0.25f}, {0.85f, 0.45f, 3.3f}, 0.06f);
    b.paint(shade(1.0f)).box({0, 1.35f, 0.95f}, {1.0f, 0.78f, 1.9f}, 0.14f);
    // The grille, with slats, and the lamps beside it.
    b.colour(kChassisSteel).panel({0, 1.3f, 1.91f}, {0.78f, 0.55f}, 0.02f);
    b.colour(kSteel);
    for (int i = 0; i < 5; ++i) {
        b.box({0, 1.08f + 0.11f * static_cast<float>(i), 1.925f}, {0.74f, 0.025f, 0.02f});
    }
    b.colour(kLamp);
    for (float x : {-0.36f, 0.36f}) b.ellipsoid({x, 1.58f, 1.88f}, {0.16f, 0.12f, 0.06f}, 10, 6);
    b.colour(kChassisSteel).box({0, 0.72f, 2.05f}, {0.95f, 0.38f, 0.32f}, 0.04f);
    // Cab on its deck, fenders over the big wheels.
    b.paint(shade(0.8f)).box({0, 1.55f, -0.75f}, {1.35f, 0.28f, 1.7f}, 0.04f);
    cab(b, {0, 0, -0.72f}, {1.4f, 1.3f, 1.45f}, 1.69f);
    b.paint(shade(1.0f));
    fender(b, {-1.0f, 0.85f, -0.9f}, 0.98f, 0.68f);
    fender(b, {1.0f, 0.85f, -0.9f}, 0.98f, 0.68f);
    b.colour(kSteel).tube({{0.38f, 1.65f, 1.55f}, {0.38f, 2.5f, 1.55f}, {0.38f, 2.62f, 1.48f}},
                          0.055f, 8);
    b.colour(kAmber).ellipsoid({0.55f, 3.12f, -0.2f}, {0.14f, 0.14f, 0.14f}, 8, 6);
    b.colour(kChassisSteel);
    for (float x : {-0.75f, 0.75f}) b.box({x, 1.2f, -0.05f}, {0.25f, 0.04f, 0.3f});
    // The hitch at the back.
    b.colour(kChassisSteel).box({0, 0.75f, -1.55f}, {0.9f, 0.12f, 0.25f});
    b.occludeBelow(0.2f, 1.3f, 0.35f);
}

void combineBody(MeshBuilder& b) {
    // Standing on the ground (y = 0), front towards +z: the threshing body between the big
    // front wheels, the feeder house sloping down to the header, the cab high at the front with
    // its glass leaning out, the flared grain tank behind it and the engine at the back.
    b.paint(shade(1.0f)).box({0, 2.15f, -1.15f}, {2.5f, 2.3f, 4.6f}, 0.15f);
    b.paint(shade(0.8f)).box({0, 0.95f, -1.3f}, {2.2f, 0.5f, 4.4f}, 0.05f);
    // A stripe along each side and the service doors under it.
    b.colour(Color{0.93f, 0.78f, 0.18f, 1});
    for (float x : {-1.26f, 1.26f}) b.box({x, 2.75f, -1.2f}, {0.03f, 0.14f, 4.3f});
    b.paint(shade(0.7f));
    for (float x : {-1.265f, 1.265f}) {
        for (float z : {-2.5f, -1.2f, 0.1f}) b.box({x, 1.75f, z}, {0.02f, 1.0f, 1.15f});
    }
    // The feeder house, sloping from the body's nose down to the header.
    b.paint(shade(0.85f)).at({0, 1.05f, 2.05f}, {14, 0, 0}).box({}, {1.35f, 0.85f, 2.3f}, 0.06f);
    b.at({});
    b.colour(kChassisSteel);
    for (float x : {-0.75f, 0.75f}) b.cylinder({x, 1.2f, 1.2f}, {x * 1.4f, 0.9f, 2.4f}, 0.07f, 6);
    // The front axle with its final drives, the steering axle at the back.
    b.colour(kChassisSteel).box({0, 0.8f, 1.2f}, {2.4f, 0.35f, 0.45f});
    for (float x : {-1.2f, 1.2f}) b.cylinder({x, 0.8f, 1.2f}, {x * 0.9f, 0.8f, 1.2f}, 0.3f, 10);
    b.colour(kChassisSteel).box({0, 0.55f, -2.4f}, {2.4f, 0.22f, 0.3f});
    b.box({0, 0.75f, -2.4f}, {0.3f, 0.3f, 0.3f});
    // The cab: a platform over the feeder, posts, a roof with work lamps and a beacon, tinted
    // glass all round, the front pane leaning out at the top.
    const float floorY = 3.1f, cabH = 1.5f, cz = 1.45f, hx = 0.9f, hz = 0.75f;
    b.paint(shade(0.8f)).box({0, floorY - 0.08f, cz}, {1.9f, 0.16f, 1.6f}, 0.03f);
    b.colour(kChassisSteel);
    for (float x : {-hx, hx}) {
        b.tube({{x, floorY, cz - hz}, {x, floorY + cabH, cz - hz}}, 0.05f, 6);
        b.tube({{x, floorY, cz + hz - 0.1f}, {x, floorY + cabH, cz + hz + 0.25f}}, 0.05f, 6);
    }
    b.colour(kGlass);
    b.at({0, floorY + cabH / 2, cz + hz + 0.08f}, {-9.5f, 0, 0});
    b.panel({}, {hx * 2 - 0.06f, cabH + 0.05f});
    b.at({});
    for (float x : {-hx, hx}) {
        b.at({x, floorY + cabH / 2, cz + 0.05f}, {0, 90, 0});
        b.panel({}, {hz * 2 + 0.1f, cabH - 0.05f});
        b.at({});
    }
    b.panel({0, floorY + cabH / 2, cz - hz}, {hx * 2, cabH - 0.05f});
    b.paint(shade(1.0f)).box({0, floorY + cabH + 0.08f, cz + 0.12f}, {2.0f, 0.16f, 1.9f}, 0.06f);
    b.colour(shade(0.92f)).box({0, floorY + cabH + 0.2f, cz + 0.1f}, {1.6f, 0.08f, 1.5f}, 0.03f);
    b.colour(kLamp);
    for (float x : {-0.75f, -0.25f, 0.25f, 0.75f})
        b.ellipsoid({x, floorY + cabH + 0.08f, cz + 1.08f}, {0.16f, 0.1f, 0.06f}, 8, 5);
    b.colour(kAmber).ellipsoid({-0.7f, floorY + cabH + 0.32f, cz - 0.4f}, {0.16f, 0.18f, 0.16f}, 8,
                               6);
    // Inside: the seat and the wheel, seen through the glass.
    b.colour(shade(0.12f)).box({0, floorY + 0.35f, cz - 0.25f}, {0.55f, 0.5f, 0.45f}, 0.06f);
    b.colour(kChassisSteel)
        .cylinder({0, floorY + 0.4f, cz + 0.45f}, {0, floorY + 0.9f, cz + 0.35f}, 0.03f, 6);
    // The ladder up to the cab on the left, with its hand rail.
    b.colour(kChassisSteel);
    for (int i = 0; i < 5; ++i) {
        const float y = 0.55f + 0.5f * static_cast<float>(i);
        b.box({-1.55f, y, 2.05f - 0.05f * static_cast<float>(i)}, {0.45f, 0.05f, 0.22f});
    }
    b.tube({{-1.8f, 0.5f, 2.1f}, {-1.8f, 3.0f, 1.95f}, {-1.1f, 3.9f, 1.9f}}, 0.03f, 5);
    b.colour(kSteel).tube({{-1.05f, floorY + 0.9f, cz + 0.9f}, {-1.05f, floorY + 0.9f, cz - 0.6f}},
                          0.03f, 5);
    // The grain tank: flared sides narrowing to its floor, rounded corners, a darker rim.
    b.paint(shade(1.0f))
        .extrude({{-1.2f, 0.0f},
                  {1.2f, 0.0f},
                  {1.5f, 0.7f},
                  {1.55f, 1.15f},
                  {1.45f, 1.35f},
                  {-1.45f, 1.35f},
                  {-1.55f, 1.15f},
                  {-1.5f, 0.7f}},
                 {{0, 3.25f, -3.05f}, {0, 3.25f, 0.55f}});
    b.paint(shade(0.75f))
        .extrude({{-1.5f, 1.3f}, {1.5f, 1.3f}, {1.5f, 1.45f}, {-1.5f, 1.45f}},
                 {{0, 3.25f, -3.1f}, {0, 3.25f, 0.6f}});
    b.colour(shade(0.22f)).box({0, 4.71f, -1.25f}, {2.6f, 0.02f, 3.2f});
    b.colour(Color{0.93f, 0.78f, 0.18f, 1}).box({0, 4.73f, -1.25f}, {2.4f, 0.02f, 2.9f});
    // The engine at the back: its hood, the turning radiator screen and the exhaust.
    b.paint(shade(0.9f)).box({0, 3.7f, -3.55f}, {2.3f, 0.9f, 0.9f}, 0.12f);
    b.colour(kChassisSteel);
    for (float x : {-1.17f, 1.17f})
        b.cylinder({x, 3.7f, -3.55f}, {x * 1.04f, 3.7f, -3.55f}, 0.38f, 14);
    b.colour(kSteel).tube({{0.6f, 4.1f, -3.7f}, {0.6f, 4.7f, -3.7f}, {0.6f, 4.8f, -3.85f}}, 0.08f,
                          8);
    // The tail: louvres over the sieves, the straw chopper and its two spreader discs, the
    // rear lamps and indicators.
    b.colour(kChassisSteel);
    for (int i = 0; i < 6; ++i) {
        b.box({0, 2.05f + 0.16f * static_cast<float>(i), -3.47f}, {1.9f, 0.05f, 0.04f});
    }
    b.paint(shade(0.7f)).box({0, 1.25f, -3.55f}, {1.8f, 0.75f, 0.5f}, 0.12f);
    b.colour(kChassisSteel).box({0, 1.25f, -3.82f}, {1.5f, 0.5f, 0.06f});
    for (float x : {-0.45f, 0.45f}) b.cylinder({x, 0.8f, -3.7f}, {x, 0.86f, -3.7f}, 0.38f, 12);
    b.colour(kRed);
    for (float x : {-1.05f, 1.05f}) b.box({x, 2.7f, -3.46f}, {0.22f, 0.14f, 0.04f});
    b.colour(kAmber);
    for (float x : {-1.05f, 1.05f}) b.box({x, 2.5f, -3.46f}, {0.22f, 0.1f, 0.04f});
    // The auger's cradle on the right, where the folded pipe rests.
    b.colour(kChassisSteel).box({1.62f, 3.6f, -3.3f}, {0.2f, 1.0f, 0.2f});
    b.colour(kChassisSteel).cylinder({1.2f, 3.35f, -1.5f}, {1.2f, 3.8f, -1.5f}, 0.22f, 10);
    b.occludeBelow(0.3f, 2.0f, 0.35f);
}

void combineHeader(MeshBuilder& b) {
    // A wide cutter table: floor, back wall, end dividers and the knife bar, the cross auger
    // with its flights, the skids and the reel's arms; origin at its middle.
    const Color yellow{0.86f, 0.74f, 0.22f, 1};
    b.colour(yellow);
    b.box({0, -0.15f, 0}, {4.6f, 0.12f, 1.3f}, 0.03f);
    b.box({0, 0.25f, -0.6f}, {4.6f, 0.9f, 0.1f}, 0.03f);
    b.at({0, 0.62f, -0.45f}, {-35, 0, 0}).box({}, {4.6f, 0.08f, 0.4f});
    b.at({});
    for (float x : {-2.3f, 2.3f}) {
        b.extrude({{-0.05f, 0}, {0.05f, 0}, {0.05f, 0.75f}, {-0.05f, 0.45f}},
                  {{x, -0.2f, -0.65f}, {x, -0.2f, 0.85f}});
        b.colour(shade(0.9f)).cone({x, -0.16f, 0.85f}, 0.1f, 0.01f, 6);
        b.colour(yellow);
        // The crop divider's point, leaning forward and down.
        b.at({x, -0.1f, 0.9f}, {80, 0, 0}).cone({}, 0.12f, 0.5f, 6);
        b.at({});
        // The reel's support arm, from the back wall up to the reel's axle.
        b.colour(kChassisSteel)
            .tube({{x * 0.97f, 0.7f, -0.6f}, {x * 0.97f, 1.05f, -0.1f}}, 0.05f, 6);
        b.colour(yellow);
    }
    b.colour(kChassisSteel).box({0, -0.23f, 0.3f}, {4.4f, 0.04f, 0.9f});
    for (float x : {-1.6f, 0.0f, 1.6f}) b.box({x, -0.26f, 0.1f}, {0.25f, 0.05f, 1.1f}, 0.02f);
    b.colour(kSteel).box({0, -0.2f, 0.68f}, {4.5f, 0.04f, 0.08f});
    b.colour(kChassisSteel).cylinder({-2.2f, 0.05f, -0.2f}, {2.2f, 0.05f, -0.2f}, 0.2f, 12);
    b.colour(kSteel);
    for (int i = 0; i < 14; ++i) {
        const float x = -2.0f + 0.3f * static_cast<float>(i) + (i >= 7 ? 0.2f : 0.0f);
        const float lean = x < 0 ? 30.0f : -30.0f;
        b.at({x, 0.05f, -0.2f}, {0, 0, lean}).box({}, {0.04f, 0.5f, 0.5f});
        b.at({});
    }
    b.colour(kSteel);
    for (int i = 0; i < 16; ++i) {
        const float x = -2.1f + 0.28f * static_cast<float>(i);
        b.cone({x, -0.18f, 0.7f}, 0.04f, 0.12f, 4);
    }
}

void combineReel(MeshBuilder& b) {
    // The reel turns about x: a shaft, spiders and six bats with tines.
    b.colour(kRed);
    b.cylinder({-2.1f, 0, 0}, {2.1f, 0, 0}, 0.06f, 8);
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        for (int k = 0; k < 6; ++k) {
            const float a = static_cast<float>(k) * kPi / 3.0f;
            b.cylinder({x, 0, 0}, {x, std::sin(a) * 0.55f, std::cos(a) * 0.55f}, 0.025f, 5, false);
        }
    }
    b.colour(Color{0.9f, 0.85f, 0.75f, 1});
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * kPi / 3.0f;
        const Vec3 at{0, std::sin(a) * 0.55f, std::cos(a) * 0.55f};
        b.cylinder(at + Vec3{-2.1f, 0, 0}, at + Vec3{2.1f, 0, 0}, 0.035f, 6);
    }
}

void auger(MeshBuilder& b) {
    // The unloading pipe on its turret: a riser from the hinge, then the pipe reaching out
    // along +x, set off to +z so that, folded back, it rests along the tank's side rather than
    // through it; joint collars, a brace and the spout turned down at the end.
    b.colour(kChassisSteel).cylinder({0, -0.05f, 0}, {0, 0.3f, 0}, 0.24f, 10);
    b.paint(shade(0.9f)).tube({{0, 0.2f, 0}, {0, 0.75f, 0.25f}, {0.25f, 0.95f, 0.45f}}, 0.17f, 10);
    b.paint(shade(0.9f)).tube({{0.25f, 0.95f, 0.45f}, {4.1f, 1.25f, 0.45f}}, 0.17f, 10);
    b.colour(kChassisSteel);
    for (float x : {0.3f, 2.2f, 4.0f}) {
        const float y = 0.95f + 0.3f * (x - 0.25f) / 3.85f;
        b.cylinder({x - 0.06f, y, 0.45f}, {x + 0.06f, y, 0.45f}, 0.21f, 10);
    }
    b.tube({{0.1f, 0.3f, 0.1f}, {2.2f, 1.05f, 0.45f}}, 0.04f, 5);
    b.colour(kChassisSteel)
        .tube({{4.1f, 1.25f, 0.45f}, {4.35f, 1.15f, 0.45f}, {4.45f, 0.75f, 0.45f}}, 0.15f, 10);
}

void forestryBody(MeshBuilder& b) {
    // An articulated machine: the front frame under the cab, the joint, and the rear frame
    // carrying the bunk's stakes and the engine under a rounded hood at the back.
    b.paint(shade(1.0f)).box({0, 1.15f, 1.45f}, {2.3f, 0.9f, 2.1f}, 0.14f);
    b.paint(shade(1.0f)).box({0, 1.15f, -1.3f}, {2.3f, 0.9f, 2.6f}, 0.14f);
    b.paint(shade(0.4f)).box({0, 0.7f, 0.2f}, {1.6f, 0.4f, 4.4f}, 0.05f);
    b.colour(kChassisSteel).cylinder({0, 0.75f, 0.25f}, {0, 1.45f, 0.25f}, 0.32f, 12);
    cab(b, {0, 0, 1.75f}, {1.5f, 1.4f, 1.3f}, 1.6f);
    b.paint(shade(0.85f)).box({0, 2.0f, -1.45f}, {2.0f, 0.8f, 1.7f}, 0.3f);  // engine hood
    b.colour(kChassisSteel);
    for (int i = 0; i < 5; ++i) {
        b.box({0, 2.42f, -1.9f + 0.22f * static_cast<float>(i)}, {1.3f, 0.03f, 0.08f});
        b.box({0, 1.75f + 0.1f * static_cast<float>(i), -2.31f}, {1.4f, 0.04f, 0.03f});
    }
    for (float x : {-1.0f, 1.0f}) b.box({x, 2.1f, -0.3f}, {0.08f, 1.2f, 0.08f});
    b.box({0, 2.7f, -0.3f}, {2.1f, 0.08f, 0.08f});  // the log stakes' cross bar
    b.colour(kChassisSteel).box({0, 0.9f, -2.65f}, {2.2f, 0.3f, 0.2f}, 0.04f);  // the bumper
    b.colour(kRed);
    for (float x : {-0.9f, 0.9f}) b.box({x, 1.3f, -2.61f}, {0.22f, 0.14f, 0.04f});
    b.colour(kSteel).tube({{-0.7f, 2.3f, -1.8f}, {-0.7f, 3.1f, -1.8f}, {-0.7f, 3.2f, -1.9f}}, 0.06f,
                          8);
    b.colour(kChassisSteel);
    for (int i = 0; i < 3; ++i) {
        b.box({-1.22f, 0.75f + 0.35f * static_cast<float>(i), 1.0f}, {0.3f, 0.04f, 0.3f});
    }
    b.colour(kLamp);
    for (float x : {-0.5f, 0.5f}) b.ellipsoid({x, 3.1f, 1.95f}, {0.15f, 0.1f, 0.06f}, 8, 6);
    for (float x : {-0.8f, 0.8f}) b.ellipsoid({x, 1.35f, 2.5f}, {0.2f, 0.14f, 0.06f}, 8, 6);
    b.colour(kAmber).ellipsoid({0.55f, 3.2f, 1.3f}, {0.14f, 0.14f, 0.14f}, 8, 6);
    b.occludeBelow(0.3f, 1.4f, 0.35f);
}

// A crane section of `length` along +z from its joint, box-section steel.
void craneSection(MeshBuilder& b, float length, float thickness) {
    b.paint(shade(1.0f)).box({0, 0, length / 2}, {thickness, thickness * 1.3f, length}, 0.04f);
    b.colour(kChassisSteel)
        .cylinder({-thickness * 0.7f, 0, 0}, {thickness * 0.7f, 0, 0}, thickness * 0.45f, 10);
    b.colour(kSteel).cylinder({0, thickness * 0.8f, length * 0.15f},
                              {0, thickness * 0.7f, length * 0.7f}, 0.05f, 6);
}

void sawHead(MeshBuilder& b) {
    b.colour(Color{0.95f, 0.55f, 0.08f, 1}, MeshBuilder::Tint::Fixed)
        .box({0, 0, 0}, {0.5f, 0.9f, 0.4f}, 0.06f);
    b.colour(kChassisSteel);
    for (float side : {-1.0f, 1.0f}) {
        b.tube({{0, 0.2f, 0.15f}, {side * 0.45f, 0.25f, 0.45f}, {side * 0.2f, 0.3f, 0.7f}}, 0.04f,
               6);
    }
    b.colour(kSteel).box({0, -0.5f, 0.3f}, {0.05f, 0.08f, 0.7f});  // the bar
    b.colour(kChassisSteel).cylinder({-0.1f, -0.48f, 0}, {0.1f, -0.48f, 0}, 0.1f, 10);
}

void truckCab(MeshBuilder& b) {
    b.paint(shade(1.0f)).box({0, 1.9f, 2.6f}, {2.4f, 2.2f, 1.9f}, 0.2f);
    b.colour(kGlass).at({0, 2.35f, 3.56f}, {-8, 0, 0}).panel({}, {2.1f, 0.9f});
    b.at({-1.21f, 2.35f, 2.8f}, {0, 90, 0}).panel({}, {1.0f, 0.8f});
    b.at({1.21f, 2.35f, 2.8f}, {0, 90, 0}).panel({}, {1.0f, 0.8f});
    b.at({});
    b.colour(kChassisSteel).box({0, 1.2f, 3.56f}, {1.6f, 0.5f, 0.04f});  // grille
    b.colour(kSteel).box({0, 0.7f, 3.6f}, {2.4f, 0.3f, 0.2f}, 0.05f);    // bumper
    b.colour(kLamp);
    for (float x : {-0.9f, 0.9f}) b.ellipsoid({x, 1.0f, 3.56f}, {0.3f, 0.2f, 0.08f}, 10, 6);
    b.colour(kAmber);
    for (float x : {-0.8f, -0.3f, 0.3f, 0.8f})
        b.ellipsoid({x, 3.05f, 3.2f}, {0.12f, 0.08f, 0.08f}, 6, 4);
    b.colour(kChassisSteel);
    for (float x : {-1.35f, 1.35f}) {
        b.box({x, 2.3f, 3.45f}, {0.06f, 0.35f, 0.2f});
        b.box({x * 0.98f, 1.0f, 2.6f}, {0.08f, 0.2f, 0.5f});
    }
    b.colour(kChassisSteel).box({0, 0.85f, -0.3f}, {1.1f, 0.3f, 7.4f});  // chassis
    b.colour(kSteel).tube({{1.1f, 1.5f, 1.55f}, {1.1f, 3.6f, 1.55f}}, 0.08f, 8);
    // Mudguards over the axles.
    b.paint(shade(0.3f));
    for (float z : {2.3f, -1.6f, -2.9f}) {
        for (float x : {-1.1f, 1.1f}) fender(b, {x, 0.55f, z}, 0.62f, 0.4f);
    }
    b.colour(kRed);
    for (float x : {-1.05f, 1.05f}) b.box({x, 1.0f, -3.98f}, {0.3f, 0.15f, 0.05f});
    b.occludeBelow(0.2f, 1.5f, 0.3f);
}

void truckBed(MeshBuilder& b) {
    // An open box body behind the cab: floor, low sides and a tail board.
    b.paint(shade(0.75f)).box({0, 1.2f, -1.2f}, {2.5f, 0.15f, 5.2f}, 0.03f);
    b.paint(shade(0.9f));
    for (float x : {-1.22f, 1.22f}) b.box({x, 1.75f, -1.2f}, {0.06f, 1.0f, 5.2f}, 0.02f);
    b.box({0, 1.75f, -3.78f}, {2.5f, 1.0f, 0.06f}, 0.02f);
    b.box({0, 1.9f, 1.38f}, {2.5f, 1.3f, 0.06f}, 0.02f);
    b.colour(kChassisSteel);
    for (int i = 0; i < 6; ++i) {
        const float z = 1.2f - static_cast<float>(i) * 1.0f;
        for (float x : {-1.26f, 1.26f}) b.box({x, 1.75f, z}, {0.04f, 1.0f, 0.08f});
    }
}

void grainLoad(MeshBuilder& b) {
    // A heaped load: a low mound with a rounded top.
    b.colour(Color{0.92f, 0.78f, 0.36f, 1});
    b.box({0, 0, 0}, {2.3f, 0.5f, 5.0f}, 0.2f);
    b.ellipsoid({0, 0.25f, 0}, {2.1f, 0.5f, 4.6f}, 14, 6);
}

void logLoad(MeshBuilder& b) {
    for (int i = 0; i < 7; ++i) {
        const float x = -0.8f + 0.4f * static_cast<float>(i % 4) + (i >= 4 ? 0.2f : 0.0f);
        const float y = i >= 4 ? 0.38f : 0.0f;
        b.colour(Color{0.42f, 0.30f, 0.18f, 1})
            .cylinder({x, y, -2.4f}, {x, y, 2.4f}, 0.2f, 10, false);
        b.colour(Color{0.82f, 0.68f, 0.45f, 1});
        for (float z : {-2.4f, 2.4f}) {
            b.at({x, y, z}, {90, 0, 0}).lathe({{0.2f, -0.001f}, {0.0f, 0.0f}}, 10, false);
            b.at({});
        }
    }
}

void log(MeshBuilder& b) {
    // One log along z, 1.5 m: bark and cut ends with rings.
    b.colour(Color{0.40f, 0.28f, 0.17f, 1})
        .cylinder({0, 0, -0.75f}, {0, 0, 0.75f}, 0.2f, 10, false);
    for (float z : {-0.75f, 0.75f}) {
        b.colour(Color{0.85f, 0.70f, 0.46f, 1});
        b.at({0, 0, z}, {z > 0 ? 90.0f : -90.0f, 0, 0})
            .lathe({{0.2f, 0}, {0.0f, 0.001f}}, 10, false);
        b.at({});
    }
}

void cultivator(MeshBuilder& b) {
    // A frame behind the tractor with three rows of spring tines and a crumbler roller.
    b.paint(shade(1.0f));
    for (float z : {0.0f, -0.6f, -1.2f}) b.box({0, 0.75f, z}, {3.0f, 0.14f, 0.14f}, 0.02f);
    for (float x : {-1.4f, 0.0f, 1.4f}) b.box({x, 0.75f, -0.6f}, {0.14f, 0.14f, 1.4f}, 0.02f);
    b.paint(shade(0.8f)).box({0, 1.1f, 0.3f}, {0.2f, 0.6f, 0.2f});
    b.colour(kChassisSteel);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 9; ++i) {
            const float x = -1.35f + 0.34f * static_cast<float>(i) + (row % 2 ? 0.17f : 0.0f);
            const float z = -0.6f * static_cast<float>(row);
            b.tube({{x, 0.72f, z}, {x, 0.3f, z + 0.1f}, {x, 0.05f, z + 0.3f}}, 0.025f, 5);
        }
    }
    b.colour(kSteel).cylinder({-1.5f, 0.2f, -1.7f}, {1.5f, 0.2f, -1.7f}, 0.2f, 12);
}

void plough(MeshBuilder& b) {
    // Four mouldboard bodies staggered along a diagonal beam.
    b.paint(shade(1.0f)).box({0.4f, 0.85f, -1.3f}, {0.16f, 0.16f, 3.0f}, 0.02f);
    b.box({0, 1.0f, 0.1f}, {1.0f, 0.3f, 0.2f}, 0.04f);
    for (int i = 0; i < 4; ++i) {
        const float z = -0.2f - 0.8f * static_cast<float>(i);
        const float x = 0.4f + 0.35f * static_cast<float>(i) - 0.5f;
        b.paint(shade(0.6f)).box({x, 0.5f, z}, {0.1f, 0.7f, 0.1f});
        b.colour(Color{0.75f, 0.77f, 0.8f, 1});
        b.at({x + 0.15f, 0.2f, z + 0.1f}, {0, -30, 10});
        b.extrude({{-0.2f, 0.0f}, {0.2f, 0.0f}, {0.3f, 0.35f}, {-0.1f, 0.4f}},
                  {{0, 0, -0.25f}, {0, 0, 0.25f}});
        b.at({});
    }
}

void sprayer(MeshBuilder& b) {
    b.colour(Color{0.92f, 0.92f, 0.9f, 1})
        .lathe(
            {{0.0f, 0.55f}, {0.5f, 0.6f}, {0.6f, 1.0f}, {0.6f, 1.6f}, {0.45f, 1.9f}, {0.0f, 1.95f}},
            16);
    b.paint(shade(1.0f)).box({0, 0.5f, 0}, {1.2f, 0.12f, 1.4f}, 0.02f);
    b.colour(kChassisSteel).box({0, 0.9f, -0.8f}, {7.0f, 0.08f, 0.08f});
    b.colour(kSteel);
    for (int i = 0; i < 15; ++i) {
        const float x = -3.4f + 0.485f * static_cast<float>(i);
        b.cylinder({x, 0.88f, -0.8f}, {x, 0.72f, -0.8f}, 0.02f, 4);
    }
}

// A multicopter frame with `rotors` arms: centre body with canopy, spray tank, nozzles on a boom
// and landing gear. The rotors themselves are separate, to turn.
void droneFrame(MeshBuilder& b, int rotors) {
    const float radius = 1.0f + 0.08f * static_cast<float>(rotors);
    b.paint(shade(1.0f)).box({0, 0.35f, 0}, {0.9f, 0.3f, 0.9f}, 0.12f);
    b.paint(shade(0.85f)).ellipsoid({0, 0.55f, 0.1f}, {0.6f, 0.3f, 0.7f}, 14, 8);
    b.colour(Color{0.93f, 0.93f, 0.9f, 1})
        .lathe({{0.0f, -0.2f}, {0.24f, -0.15f}, {0.28f, 0.0f}, {0.24f, 0.15f}, {0.0f, 0.2f}}, 14);
    for (int i = 0; i < rotors; ++i) {
        const float angle =
            2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(rotors);
        const Vec3 tip{std::sin(angle) * radius, 0.4f, std::cos(angle) * radius};
        b.paint(shade(0.4f)).tube({{tip.x * 0.2f, 0.38f, tip.z * 0.2f}, tip}, 0.035f, 6);
        b.colour(kChassisSteel)
            .cylinder(tip - Vec3{0, 0.06f, 0}, tip + Vec3{0, 0.08f, 0}, 0.07f, 10);
    }
    b.colour(kSteel);
    for (float x : {-0.45f, 0.45f}) {
        b.tube({{x, -0.38f, -0.65f}, {x, -0.38f, 0.65f}}, 0.025f, 6);
        b.tube({{x * 0.6f, 0.2f, 0.25f}, {x, -0.38f, 0.3f}}, 0.02f, 5);
        b.tube({{x * 0.6f, 0.2f, -0.25f}, {x, -0.38f, -0.3f}}, 0.02f, 5);
    }
    b.colour(kChassisSteel).tube({{-0.9f, -0.25f, 0}, {0.9f, -0.25f, 0}}, 0.02f, 5);
    b.colour(Color{0.2f, 0.6f, 0.9f, 1});
    for (int i = 0; i < 6; ++i) {
        const float x = -0.8f + 0.32f * static_cast<float>(i);
        b.cone({x, -0.33f, 0}, 0.03f, 0.08f, 5);
    }
    b.colour(kLamp).ellipsoid({0, 0.35f, 0.46f}, {0.12f, 0.06f, 0.04f}, 6, 4);
}

void rotor(MeshBuilder& b) {
    b.colour(kChassisSteel).cylinder({0, -0.02f, 0}, {0, 0.04f, 0}, 0.04f, 8);
    b.colour(shade(0.12f));
    b.blade(0.38f, 0.07f, 0.04f, 10.0f);
    b.at({}, {0, 180, 0}).blade(0.38f, 0.07f, 0.04f, 10.0f);
    b.at({});
}

void craneTurret(MeshBuilder& b) {
    b.colour(kChassisSteel).lathe({{0.75f, -0.7f}, {0.75f, -0.5f}, {0.5f, -0.45f}}, 16);
    b.paint(shade(1.0f)).lathe({{0.42f, -0.45f}, {0.35f, 0.5f}}, 14);
    b.paint(shade(0.8f)).box({0, 0.55f, 0.15f}, {0.7f, 0.35f, 0.9f}, 0.08f);
}

// The wheels are tyres on rims in the machine's trim colour; seen from afar, without their
// lugs (which were nine tenths of a wheel's triangles) and in half the segments.
struct Wheel {
    std::string_view name;
    float radius, width;
    int lugs;
    Color rim;
};
constexpr Wheel kWheels[] = {
    {"wheel.tractor.rear", 0.85f, 0.6f, 16, kRimYellow},
    {"wheel.tractor.front", 0.5f, 0.38f, 12, kRimYellow},
    {"wheel.combine.front", 0.8f, 0.65f, 16, kSteel},
    {"wheel.combine.rear", 0.5f, 0.4f, 12, kSteel},
    {"wheel.truck", 0.52f, 0.38f, 20, kSteel},
    {"wheel.forestry", 0.65f, 0.6f, 14, kChassisSteel},
};

bool wheelModel(std::string_view name, bool far, MeshData& out) {
    for (const Wheel& w : kWheels) {
        if (w.name != name) continue;
        MeshBuilder b;
        b.colour(kRubber).tyre(w.radius, w.width, far ? 0 : w.lugs, w.rim, far ? 14 : 28);
        out = b.finish();
        return true;
    }
    return false;
}

constexpr ModelRecipe kMachines[] = {
    {"tractor.body", tractorBody},
    {"combine.body", combineBody},
    {"combine.header", combineHeader},
    {"combine.reel", combineReel},
    {"combine.auger", auger},
    {"forestry.body", forestryBody},
    {"crane.turret", craneTurret},
    {"crane.boom", [](MeshBuilder& b) { craneSection(b, 3.5f, 0.3f); }},
    {"crane.stick", [](MeshBuilder& b) { craneSection(b, 2.0f, 0.22f); }},
    {"crane.sawhead", sawHead},
    {"log", log},
    {"truck.cab", truckCab},
    {"truck.bed", truckBed},
    {"load.grain", grainLoad},
    {"load.logs", logLoad},
    {"implement.cultivator", cultivator},
    {"implement.plough", plough},
    {"implement.sprayer", sprayer},
    {"drone.rotor", rotor},
};

// A drone's frame is made for any count of rotors the garage sells, "drone.frame.N".
constexpr std::string_view kDroneFrame = "drone.frame.";

bool droneFrameModel(std::string_view name, MeshData& out) {
    if (name.substr(0, kDroneFrame.size()) != kDroneFrame) return false;
    int rotors = 0;
    const std::string_view count = name.substr(kDroneFrame.size());
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), rotors);
    if (error != std::errc{} || end != count.data() + count.size() || rotors < 1 || rotors > 24)
        return false;
    MeshBuilder b;
    droneFrame(b, rotors);
    out = b.finish();
    return true;
}

}  // namespace

bool machine(std::string_view name, MeshData& out) {
    return buildFrom(kMachines, name, out) || wheelModel(name, false, out) ||
           droneFrameModel(name, out);
}

bool machineCoarser(std::string_view name, MeshData& out) {
    return wheelModel(name, true, out);
}

void machineNames(std::vector<std::string>& out) {
    namesOf(kMachines, out);
    for (const Wheel& w : kWheels) out.emplace_back(w.name);
    for (const char* n : {"drone.frame.4", "drone.frame.8", "drone.frame.13"}) out.emplace_back(n);
}

}  // namespace lv::models
