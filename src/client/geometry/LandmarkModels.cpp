// Landmarks that tell one level's countryside from another's: a church, a water tower, a
// lighthouse, a fire station, a ruined castle, a stone bridge and a town hall. Walls and towers
// are painted (the scene picks the stone or the brick); roofs, glass and trim keep their own.
// Each faces +z, so a scene turns it towards the ground the player works on.
#include <cmath>

#include "client/geometry/MeshBuilder.h"
#include "client/geometry/ModelCatalog.h"
#include "client/geometry/ModelPalette.h"
#include "client/geometry/ModelParts.h"
#include "client/geometry/ModelRecipe.h"

namespace lv::models {

namespace {

constexpr Color kDark{0.10f, 0.11f, 0.13f, 1};
constexpr Color kWood{0.42f, 0.28f, 0.16f, 1};
constexpr Color kGold{0.85f, 0.68f, 0.25f, 1};
constexpr Color kSteel{0.45f, 0.46f, 0.48f, 1};
constexpr Color kLampGlass{1.0f, 0.93f, 0.62f, 1};
constexpr Color kRed{0.72f, 0.08f, 0.06f, 1};

// A gabled roof along z over a w x d footprint from `eaves`, rising `rise`.
void gable(MeshBuilder& b, Vec3 centre, float w, float d, float eaves, float rise, Color roof) {
    gabledRoof(b, centre, w, d, eaves, rise, roof, 0.4f, 0.12f);
}

// A round-headed opening (window, door, belfry) on a wall facing +z (`acrossX`) or +x.
void arched(MeshBuilder& b, Vec3 foot, float w, float h, bool facingZ, Color c) {
    b.colour(c);
    const float t = 0.12f;
    if (facingZ) {
        b.box({foot.x, foot.y + (h - w / 2) / 2, foot.z}, {w, h - w / 2, t});
        b.cylinder({foot.x, foot.y + h - w / 2, foot.z - t / 2},
                   {foot.x, foot.y + h - w / 2, foot.z + t / 2}, w / 2, 8);
    } else {
        b.box({foot.x, foot.y + (h - w / 2) / 2, foot.z}, {t, h - w / 2, w});
        b.cylinder({foot.x - t / 2, foot.y + h - w / 2, foot.z},
                   {foot.x + t / 2, foot.y + h - w / 2, foot.z}, w / 2, 8);
    }
}

void church(MeshBuilder& b) {
    // The nave runs back from the tower; the apse rounds off its far end.
    const float navW = 9.0f, navD = 16.0f, navH = 8.0f;
    b.paint(shade(1.0f)).box({0, navH / 2, -5.0f}, {navW, navH, navD});
    gable(b, {0, 0, -5.0f}, navW, navD, navH, 5.0f, kSlate);
    b.at({0, 0, -13.0f});
    b.paint(shade(0.95f)).lathe({{3.8f, 0}, {3.8f, navH - 1.0f}}, 12, false);
    b.colour(kSlate).cone({0, navH - 1.0f, 0}, 4.1f, 3.2f, 12);
    b.at({});
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            arched(b, {side * (navW / 2 + 0.02f), 2.2f, -10.5f + 3.2f * static_cast<float>(i)},
                   1.2f, 3.6f, false, kWindow);
        }
    }
    // The tower, its belfry, the clock and the spire with its cross.
    const float tw = 5.4f, th = 15.0f, tz = 5.2f;
    b.paint(shade(1.05f)).box({0, th / 2, tz}, {tw, th, tw});
    b.paint(shade(0.85f)).box({0, th + 0.25f, tz}, {tw + 0.5f, 0.5f, tw + 0.5f});
    for (int face = 0; face < 4; ++face) {
        const float a = static_cast<float>(face) * kPi / 2.0f;
        const Vec3 out{std::sin(a), 0, std::cos(a)};
        const Vec3 at = Vec3{0, 11.5f, tz} + out * (tw / 2 + 0.03f);
        arched(b, at, 1.4f, 2.8f, face % 2 == 0, kDark);
    }
    b.colour(kTrim).cylinder({0, 9.0f, tz + tw / 2}, {0, 9.0f, tz + tw / 2 + 0.12f}, 1.1f, 16);
    b.colour(kDark);
    b.box({0, 9.35f, tz + tw / 2 + 0.16f}, {0.12f, 0.75f, 0.04f});
    b.box({0.3f, 9.0f, tz + tw / 2 + 0.16f}, {0.6f, 0.1f, 0.04f});
    arched(b, {0, 0, tz + tw / 2 + 0.03f}, 1.8f, 3.4f, true, kWood);
    b.colour(kSlate).at({0, th + 0.5f, tz}, {0, 45, 0}).cone({}, tw * 0.72f, 11.0f, 4);
    b.at({});
    b.colour(kGold);
    b.box({0, th + 12.2f, tz}, {0.14f, 1.8f, 0.14f});
    b.box({0, th + 12.5f, tz}, {0.9f, 0.14f, 0.14f});
    b.colour(shade(0.4f)).box({0, 0.15f, tz + tw / 2 + 1.0f}, {3.0f, 0.3f, 2.0f});
}

void waterTower(MeshBuilder& b) {
    // A steel tank on six legs, braced, with a ladder and a gallery round the tank's foot.
    const float top = 14.0f;
    b.colour(kSteel);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * kPi / 3.0f;
        const Vec3 foot{std::cos(a) * 4.2f, 0, std::sin(a) * 4.2f};
        const Vec3 head{std::cos(a) * 3.0f, top, std::sin(a) * 3.0f};
        b.tube({foot, head}, 0.22f, 6);
        const float a2 = static_cast<float>(i + 1) * kPi / 3.0f;
        for (float f : {0.3f, 0.65f}) {
            const float r = 4.2f - 1.2f * f;
            b.tube({{std::cos(a) * r, top * f, std::sin(a) * r},
                    {std::cos(a2) * r, top * f, std::sin(a2) * r}},
                   0.08f, 4);
        }
    }
    b.colour(shade(0.3f)).lathe({{0.6f, 0}, {0.6f, top}}, 8, false);  // the riser pipe
    b.paint(shade(1.0f))
        .lathe({{0.5f, top - 0.6f},
                {3.6f, top},
                {4.4f, top + 0.8f},
                {4.5f, top + 4.8f},
                {4.3f, top + 5.2f}},
               20);
    b.paint(shade(0.8f)).lathe({{4.56f, top + 2.6f}, {4.56f, top + 3.2f}}, 20, false);
    b.colour(shade(0.35f)).lathe({{4.55f, top + 5.1f}, {0.5f, top + 7.0f}, {0.0f, top + 7.2f}}, 20);
    b.colour(kSteel).lathe({{5.3f, top + 0.55f}, {5.3f, top + 0.7f}}, 20);
    b.lathe({{5.3f, top + 1.6f}, {5.3f, top + 1.7f}}, 20, false);
    for (float x : {-0.3f, 0.3f}) b.box({x, top / 2, 4.3f}, {0.06f, top, 0.06f});
    for (int i = 0; i < 14; ++i)
        b.box({0, 0.5f + static_cast<float>(i), 4.3f}, {0.6f, 0.05f, 0.05f});
    b.colour(kLampGlass).ellipsoid({0, top + 7.4f, 0}, {0.35f, 0.35f, 0.35f}, 6, 4);
}

void lighthouse(MeshBuilder& b) {
    // A tapered tower in painted and white bands, the gallery, the lamp room and the keeper's
    // cottage at its foot.
    const float h = 20.0f;
    for (int i = 0; i < 5; ++i) {
        const float y0 = h * static_cast<float>(i) / 5.0f,
                    y1 = h * static_cast<float>(i + 1) / 5.0f;
        const float r0 = 3.2f - 1.1f * y0 / h, r1 = 3.2f - 1.1f * y1 / h;
        if (i % 2 == 0) {
            b.paint(shade(1.0f));
        } else {
            b.colour(shade(0.93f));
        }
        b.lathe({{r0, y0}, {r1, y1}}, 18, false);
    }
    b.colour(kDark);
    for (float y : {6.0f, 11.0f, 15.5f}) b.box({0, y, 2.9f - y * 0.05f}, {0.6f, 1.0f, 0.2f});
    b.colour(shade(0.25f))
        .lathe({{2.1f, h}, {3.0f, h + 0.1f}, {3.0f, h + 0.4f}, {1.6f, h + 0.4f}}, 18);
    b.colour(shade(0.2f));
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6.0f;
        b.box({std::cos(a) * 2.9f, h + 0.9f, std::sin(a) * 2.9f}, {0.06f, 1.0f, 0.06f});
    }
    b.lathe({{2.92f, h + 1.35f}, {2.92f, h + 1.45f}}, 18, false);
    b.colour(kLampGlass).lathe({{1.5f, h + 0.4f}, {1.5f, h + 2.6f}}, 12);
    b.colour(shade(0.2f));
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * kPi / 3.0f;
        b.box({std::cos(a) * 1.52f, h + 1.5f, std::sin(a) * 1.52f}, {0.08f, 2.2f, 0.08f});
    }
    b.paint(shade(0.9f)).lathe({{1.8f, h + 2.6f}, {1.2f, h + 3.6f}, {0.0f, h + 4.2f}}, 12);
    b.colour(kDark).box({0, 1.2f, 3.1f}, {1.2f, 2.4f, 0.2f});
    // The cottage.
    b.colour(shade(0.93f)).box({6.0f, 2.0f, 0}, {6.0f, 4.0f, 5.0f});
    gable(b, {6.0f, 0, 0}, 6.0f, 5.0f, 4.0f, 2.4f, kTile);
    b.colour(kWindow);
    for (float x : {4.8f, 7.2f}) b.box({x, 2.3f, 2.52f}, {1.0f, 1.1f, 0.06f});
    b.colour(kDark).box({9.02f, 1.1f, 0}, {0.06f, 2.2f, 1.0f});
}

void fireStation(MeshBuilder& b) {
    // Two engine bays with red doors, a sign band, offices over them and the hose tower.
    const float w = 16.0f, d = 11.0f, h = 7.5f;
    b.paint(shade(1.0f)).box({0, h / 2, 0}, {w, h, d});
    b.paint(shade(0.8f)).box({0, h + 0.3f, 0}, {w + 0.3f, 0.6f, d + 0.3f});
    b.colour(shade(0.35f)).box({0, h + 0.05f, 0}, {w - 0.6f, 0.6f, d - 0.6f});
    for (float x : {-3.8f, 3.8f}) {
        b.colour(kTrim).box({x, 2.3f, d / 2 + 0.04f}, {5.0f, 4.6f, 0.06f});
        b.colour(kRed).box({x, 2.2f, d / 2 + 0.08f}, {4.6f, 4.4f, 0.06f});
        b.colour(kWindow).box({x, 3.2f, d / 2 + 0.12f}, {4.2f, 0.7f, 0.03f});
        b.colour(Color{0.55f, 0.06f, 0.05f, 1});
        for (int i = 0; i < 5; ++i) {
            b.box({x, 0.6f + 0.45f * static_cast<float>(i), d / 2 + 0.12f}, {4.5f, 0.05f, 0.03f});
        }
    }
    b.colour(kTrim).box({0, 5.3f, d / 2 + 0.05f}, {w - 1.0f, 0.9f, 0.08f});
    b.colour(kRed);
    for (int i = 0; i < 7; ++i) {
        b.box({-3.0f + static_cast<float>(i), 5.3f, d / 2 + 0.1f}, {0.6f, 0.5f, 0.03f});
    }
    b.colour(kWindow);
    for (int i = 0; i < 5; ++i) {
        b.box({-6.0f + 3.0f * static_cast<float>(i), 6.6f, d / 2 + 0.04f}, {1.4f, 0.9f, 0.05f});
    }
    // The hose tower at the back corner, with a little hipped roof and a siren.
    b.paint(shade(0.95f)).box({w / 2 - 1.8f, 8.5f, -d / 2 + 1.8f}, {3.2f, 17.0f, 3.2f});
    b.colour(kDark);
    for (float y : {10.0f, 13.0f}) b.box({w / 2 - 1.8f, y, -d / 2 + 3.42f}, {0.8f, 1.4f, 0.05f});
    b.colour(kTile).at({w / 2 - 1.8f, 17.0f, -d / 2 + 1.8f}, {0, 45, 0}).cone({}, 2.7f, 2.0f, 4);
    b.at({});
    b.colour(kSteel).cylinder({w / 2 - 1.8f, 19.0f, -d / 2 + 1.8f},
                              {w / 2 - 1.8f, 19.6f, -d / 2 + 1.8f}, 0.25f, 8);
    b.colour(shade(0.45f)).box({0, 0.06f, d / 2 + 4.0f}, {w, 0.12f, 8.0f});  // the apron
}

void castleRuin(MeshBuilder& b) {
    // A broken curtain wall round a roofless keep, one round tower standing, one fallen.
    auto merlons = [&b](Vec3 from, Vec3 to, float top, float gap) {
        const Vec3 span = to - from;
        const int n = static_cast<int>(span.length() / gap);
        for (int i = 0; i <= n; i += 2) {
            const Vec3 at = from + span * (static_cast<float>(i) / static_cast<float>(n));
            b.box({at.x, top + 0.5f, at.z}, {1.0f, 1.0f, 1.0f});
        }
    };
    b.paint(shade(1.0f));
    // The front wall, broken down in the middle.
    b.box({-9.0f, 4.0f, 8.0f}, {10.0f, 8.0f, 2.0f});
    b.box({-2.5f, 2.5f, 8.0f}, {3.0f, 5.0f, 2.0f});
    b.box({1.0f, 1.2f, 8.0f}, {4.0f, 2.4f, 2.0f});
    b.box({8.0f, 5.0f, 8.0f}, {8.0f, 10.0f, 2.0f});
    merlons({-13.5f, 0, 8.0f}, {-4.5f, 0, 8.0f}, 8.0f, 1.0f);
    merlons({4.5f, 0, 8.0f}, {11.5f, 0, 8.0f}, 10.0f, 1.0f);
    // The side walls.
    b.box({-14.0f, 3.5f, 0}, {2.0f, 7.0f, 14.0f});
    b.box({14.0f, 2.0f, -2.0f}, {2.0f, 4.0f, 10.0f});
    merlons({-14.0f, 0, -6.5f}, {-14.0f, 0, 6.5f}, 7.0f, 1.0f);
    // The keep: four walls without a roof, window slits, one corner fallen.
    b.paint(shade(0.92f));
    b.box({0, 8.0f, -8.0f}, {10.0f, 16.0f, 1.6f});
    b.box({-4.2f, 7.0f, -4.0f}, {1.6f, 14.0f, 8.0f});
    b.box({4.2f, 5.5f, -4.0f}, {1.6f, 11.0f, 8.0f});
    b.box({-1.5f, 6.0f, -0.2f}, {7.0f, 12.0f, 1.6f});
    merlons({-4.5f, 0, -8.0f}, {4.5f, 0, -8.0f}, 16.0f, 1.0f);
    b.colour(kDark);
    for (float y : {4.0f, 8.0f, 12.0f}) {
        b.box({-1.5f, y, 0.62f}, {0.35f, 1.4f, 0.05f});
        b.box({-5.02f, y, -4.0f}, {0.05f, 1.4f, 0.35f});
    }
    arched(b, {-1.5f, 0, 0.62f}, 1.6f, 3.0f, true, kDark);
    // The round tower at the left front corner and the stump of the right one.
    b.paint(shade(1.05f)).lathe({{3.4f, 0}, {3.0f, 12.0f}}, 14);
    b.at({-14.0f, 0, 8.0f});
    b.paint(shade(1.05f)).lathe({{3.4f, 0}, {3.0f, 12.0f}}, 14);
    for (int i = 0; i < 14; i += 2) {
        const float a = static_cast<float>(i) * 2.0f * kPi / 14.0f;
        b.box({std::cos(a) * 2.8f, 12.5f, std::sin(a) * 2.8f}, {0.9f, 1.0f, 0.9f});
    }
    b.colour(kDark);
    for (float y : {5.0f, 9.0f}) b.box({0, y, 3.2f}, {0.35f, 1.3f, 0.05f});
    b.at({14.0f, 0, 8.0f});
    b.paint(shade(1.0f)).lathe({{3.2f, 0}, {3.0f, 5.5f}}, 14);
    b.at({});
    // Fallen stones at the foot of the breach.
    b.paint(shade(0.85f));
    const Vec3 stones[] = {{-1.0f, 0.4f, 10.5f},
                           {1.5f, 0.35f, 11.0f},
                           {3.0f, 0.3f, 10.2f},
                           {-3.0f, 0.3f, 11.4f},
                           {0.2f, 0.9f, 10.0f}};
    for (int i = 0; i < 5; ++i) {
        b.at(stones[i], {static_cast<float>(i) * 17.0f, static_cast<float>(i) * 41.0f, 9.0f});
        b.box({}, {1.2f, 0.8f, 1.0f});
    }
    b.at({});
    b.flatShade();
    b.occludeBelow(0.0f, 2.0f, 0.3f);
}

void stoneBridge(MeshBuilder& b) {
    // Three arches over a river running along x; the road crosses along z on a humped deck.
    const float width = 8.0f;
    b.paint(shade(1.0f));
    const float spans[] = {-10.0f, 0.0f, 10.0f};
    for (float zc : spans) {
        // The voussoirs of one arch, seven metres across.
        for (int k = 0; k <= 8; ++k) {
            const float a = kPi * static_cast<float>(k) / 8.0f;
            b.at({0, 0.2f + std::sin(a) * 3.5f, zc + std::cos(a) * 3.5f},
                 {-a * 180.0f / kPi, 0, 0});
            b.box({}, {width, 0.8f, 1.5f});
        }
        b.at({});
    }
    // Piers between the arches and abutments at each end, with cutwaters upstream.
    for (float z : {-15.0f, -5.0f, 5.0f, 15.0f}) {
        const float thick = std::fabs(z) > 10.0f ? 4.0f : 3.0f;
        b.box({0, 1.2f, z}, {width, 2.8f, thick});
        if (std::fabs(z) < 10.0f) {
            b.at({-width / 2, -0.2f, z}, {0, 45, 0}).box({}, {2.1f, 2.6f, 2.1f});
            b.at({});
        }
    }
    // Spandrels filling above the arches up to the deck.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (width / 2 - 0.4f);
        b.extrude({{-0.4f, 0}, {0.4f, 0}, {0.4f, 4.2f}, {-0.4f, 4.2f}},
                  {{x, 3.4f, -16.0f}, {x, 3.4f, 16.0f}}, Vec3::up(), true);
    }
    // The deck: a humped road between parapets.
    const std::vector<Vec3> deck{{0, 0.0f, -26.0f}, {0, 2.8f, -15.0f}, {0, 4.0f, -5.0f},
                                 {0, 4.2f, 0.0f},   {0, 4.0f, 5.0f},   {0, 2.8f, 15.0f},
                                 {0, 0.0f, 26.0f}};
    b.extrude({{-width / 2, -0.8f}, {width / 2, -0.8f}, {width / 2, 0.25f}, {-width / 2, 0.25f}},
              deck);
    b.colour(Color{0.30f, 0.30f, 0.31f, 1})
        .extrude({{-3.0f, 0.25f}, {3.0f, 0.25f}, {3.0f, 0.3f}, {-3.0f, 0.3f}}, deck);
    b.paint(shade(0.9f));
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (width / 2 - 0.3f);
        b.extrude({{x - 0.3f, 0.25f}, {x + 0.3f, 0.25f}, {x + 0.3f, 1.3f}, {x - 0.3f, 1.3f}},
                  {{0, 2.0f, -18.5f},
                   {0, 2.8f, -15.0f},
                   {0, 4.0f, -5.0f},
                   {0, 4.2f, 0.0f},
                   {0, 4.0f, 5.0f},
                   {0, 2.8f, 15.0f},
                   {0, 2.0f, 18.5f}});
    }
    b.flatShade();
}

void townHall(MeshBuilder& b) {
    // A hall of two storeys with a clock tower over its door and a lantern on top.
    const float w = 18.0f, d = 10.0f, h = 9.0f;
    b.paint(shade(1.0f)).box({0, h / 2, 0}, {w, h, d});
    b.at({}, {0, 90, 0});  // the ridge runs along the front
    gable(b, {0, 0, 0}, d, w, h, 3.5f, kSlate);
    b.at({});
    b.colour(kTrim).box({0, 4.5f, d / 2 + 0.05f}, {w, 0.3f, 0.1f});
    for (int i = 0; i < 6; ++i) {
        const float x = -7.5f + 3.0f * static_cast<float>(i);
        if (std::fabs(x) > 2.0f) arched(b, {x, 1.2f, d / 2 + 0.03f}, 1.2f, 2.6f, true, kWindow);
        arched(b, {x, 5.6f, d / 2 + 0.03f}, 1.1f, 2.3f, true, kWindow);
    }
    arched(b, {0, 0, d / 2 + 0.05f}, 2.2f, 3.8f, true, kWood);
    const float tw = 4.0f;
    b.paint(shade(1.05f)).box({0, h + 4.0f, d / 2 - tw / 2}, {tw, 8.0f, tw});
    for (int face = 0; face < 4; ++face) {
        const float a = static_cast<float>(face) * kPi / 2.0f;
        const Vec3 out{std::sin(a), 0, std::cos(a)};
        const Vec3 at = Vec3{0, h + 5.0f, d / 2 - tw / 2} + out * (tw / 2 + 0.02f);
        b.colour(kTrim).cylinder(at - out * 0.05f, at + out * 0.1f, 1.2f, 16);
        b.colour(kDark).box(at + out * 0.14f + Vec3{0, 0.35f, 0},
                            face % 2 == 0 ? Vec3{0.1f, 0.8f, 0.04f} : Vec3{0.04f, 0.8f, 0.1f});
    }
    b.colour(kSlate).at({0, h + 8.0f, d / 2 - tw / 2}, {0, 45, 0}).cone({}, tw * 0.75f, 3.5f, 4);
    b.at({});
    b.colour(kGold).box({0, h + 12.2f, d / 2 - tw / 2}, {0.12f, 1.4f, 0.12f});
    b.colour(shade(0.45f)).box({0, 0.1f, d / 2 + 1.5f}, {5.0f, 0.2f, 3.0f});
}

constexpr ModelRecipe kLandmarks[] = {
    {"church", church, 1.5f, 0.25f},     {"watertower", waterTower},
    {"lighthouse", lighthouse},          {"firestation", fireStation, 1.2f, 0.25f},
    {"castle.ruin", castleRuin},         {"bridge.stone", stoneBridge},
    {"townhall", townHall, 1.2f, 0.25f},
};

}  // namespace

bool landmark(std::string_view name, MeshData& out) {
    return buildFrom(kLandmarks, name, out);
}

void landmarkNames(std::vector<std::string>& out) {
    namesOf(kLandmarks, out);
}

}  // namespace lv::models
