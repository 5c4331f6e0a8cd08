// The drone levels' country: an orchard under a water tower, a coast with its lighthouse, a
// vineyard with its winery, and a village with its fire station. The drones take off south of
// the work (z -25), work between x -30 and 30, z 15 and 55, and land at z 70; everything here
// stands north of z 95, west of x -50 or south of z -50.
#include "content/level/dressing/SceneDressing.h"
#include "content/scenery/DistantLand.h"

namespace lv::country {

namespace {

constexpr Color kHedge{0.20f, 0.40f, 0.18f, 1};
constexpr Color kDirt{0.55f, 0.44f, 0.30f, 1};
constexpr Color kSand{0.86f, 0.79f, 0.58f, 1};
constexpr Color kRock{0.52f, 0.50f, 0.47f, 1};

}  // namespace

void orchard(DressingKit& kit) {
    kit.put("watertower", {-28, 0, 128}, Color{0.62f, 0.72f, 0.78f, 1}, 0.0f, 1.2f);
    // Rows of apple trees north of the work, hedged, with a track down the middle.
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            const float x = 2.0f + 7.0f * static_cast<float>(col) + (row % 2 ? 1.5f : 0.0f);
            const float z = 108.0f + 7.0f * static_cast<float>(row);
            kit.put("tree.fruit", {x, 0, z}, Color{0.28f, 0.50f, 0.20f, 1},
                    37.0f * static_cast<float>(row * 7 + col),
                    1.0f + 0.05f * static_cast<float>((row + col) % 3));
        }
    }
    kit.line("hedge", {-4, 0, 102}, {52, 0, 102}, 6.0f, kHedge);
    kit.line("hedge", {-4, 0, 102}, {-4, 0, 150}, 6.0f, kHedge);
    kit.track({22, 0, 80}, {22, 0, 150}, kDirt);
    for (int i = 0; i < 6; ++i) {
        kit.put("jerrycan", {-14.0f + 1.2f * static_cast<float>(i), 0, 102.0f},
                Color{0.9f, 0.85f, 0.3f, 1}, 90.0f, 2.0f);
    }
    farmyard(kit, {-70, 0, 112}, 180.0f, Yard::Smallholding);
    kit.track({-62, 0, 104}, {-28, 0, 116}, kDirt);
    kit.track({-62, 0, 104}, {-62, 0, -20}, kDirt);
    kit.track({-62, 0, -20}, {-8, 0, -25}, kDirt);
    pasture(kit, {30, 0, -80}, 50.0f, 20.0f, 3);
}

void seaCoast(DressingKit& kit) {
    // The sea along the north, a sandy shore, the lighthouse on its rocks and fishermen's
    // cottages above the beach.
    kit.put("water.sheet", {60, 0, 175}, Color{0.14f, 0.34f, 0.50f, 1}, 0.0f, Vec3{22.0f, 1, 1.0f});
    kit.put("yard.gravel", {60, 0, 149}, kSand, 0.0f, Vec3{88.0f, 1, 1.2f});
    kit.put("lighthouse", {-32, 0, 156}, Color{0.80f, 0.12f, 0.10f, 1}, 200.0f, 1.2f);
    kit.scatter("rock", {-32, 0, 156}, 11.0f, 12, kRock, 2.0f);
    kit.scatter("rock", {40, 0, 152}, 6.0f, 5, kRock, 1.5f);
    kit.put("rowboat", {12, 0, 148}, Color{0.25f, 0.45f, 0.70f, 1}, 80.0f);
    kit.put("rowboat", {18, 0, 147}, Color{0.85f, 0.75f, 0.25f, 1}, 100.0f);
    const Color walls[] = {
        {0.95f, 0.95f, 0.92f, 1}, {0.60f, 0.75f, 0.85f, 1}, {0.95f, 0.88f, 0.70f, 1}};
    for (int i = 0; i < 5; ++i) {
        kit.put(
            "house.cottage",
            {-5.0f + 13.0f * static_cast<float>(i), 0, 128.0f + 2.0f * static_cast<float>(i % 2)},
            walls[i % 3], 180.0f);
    }
    kit.scatter("bush", {-60, 0, 130}, 12.0f, 10, Color{0.36f, 0.48f, 0.24f, 1}, 1.3f);
    kit.road({-90, 0, 118}, {55, 0, 118});
    kit.track({-10, 0, 60}, {-10, 0, 117}, kDirt);
    farmyard(kit, {-72, 0, 40}, 90.0f, Yard::Arable);
    kit.track({-64, 0, 40}, {-30, 0, 40}, kDirt);
    pasture(kit, {20, 0, -80}, 50.0f, 20.0f, 2);
}

void vineyard(DressingKit& kit) {
    // Vines in rows running up the slope north of the work, a stone winery at their head and
    // an avenue of cypresses leading to it.
    for (int i = 0; i < 14; ++i) {
        const float x = -45.0f + 5.0f * static_cast<float>(i);
        kit.put("vine.row", {x, 0, 116}, Color{0.30f, 0.50f, 0.20f, 1});
        kit.put("vine.row", {x, 0, 140}, Color{0.34f, 0.52f, 0.22f, 1});
    }
    for (int i = 0; i < 8; ++i) {
        const float x = -40.0f + 5.0f * static_cast<float>(i);
        kit.put("vine.row", {x, 0, -72}, Color{0.30f, 0.50f, 0.20f, 1});
        kit.put("vine.row", {x, 0, -96}, Color{0.34f, 0.52f, 0.22f, 1});
    }
    kit.put("winery", {42, 0, 160}, Color{0.82f, 0.74f, 0.60f, 1}, 180.0f, 1.2f);
    kit.track({34, 0, 60}, {40, 0, 150}, kDirt);
    for (int i = 0; i < 7; ++i) {
        const float z = 98.0f + 8.0f * static_cast<float>(i);
        const float x = 34.0f + 6.0f * (z - 60.0f) / 90.0f;
        kit.put("tree.poplar", {x - 5.0f, 0, z}, Color{0.12f, 0.28f, 0.14f, 1}, z, 0.9f);
        kit.put("tree.poplar", {x + 5.0f, 0, z}, Color{0.12f, 0.28f, 0.14f, 1}, z + 40.0f, 0.9f);
    }
    kit.line("wall.stone", {-50, 0, 104}, {28, 0, 104}, 5.0f, Color{0.78f, 0.72f, 0.60f, 1});
    farmyard(kit, {-72, 0, -10}, 90.0f, Yard::Smallholding);
    kit.track({-64, 0, -10}, {-10, 0, -25}, kDirt);
    pasture(kit, {50, 0, -84}, 40.0f, 20.0f, 2);
}

void fireStation(DressingKit& kit) {
    // The village fire station on the road north of the farm, its engines out on the apron,
    // the pond it draws water from and the houses of the village along the road.
    kit.put("firestation", {-24, 0, 118}, Color{0.66f, 0.30f, 0.22f, 1}, 165.0f, 1.15f);
    kit.put("fireengine", {-30, 0, 103}, Color{0.80f, 0.08f, 0.06f, 1}, 150.0f);
    kit.put("fireengine", {-19, 0, 106}, Color{0.80f, 0.08f, 0.06f, 1}, 170.0f);
    kit.road({-95, 0, 101}, {55, 0, 101});
    DistantLand::pond(kit.scene(), &kit.parent(), "LakeWater", {-70, 0.05f, 124}, 16.0f, 12.0f);
    const std::vector<Color> walls{
        {0.92f, 0.90f, 0.84f, 1}, {0.84f, 0.70f, 0.55f, 1}, {0.75f, 0.80f, 0.72f, 1}};
    kit.houses({0, 0, 101}, {50, 0, 101}, 11.0f, -10.0f, walls);
    kit.houses({40, 0, 101}, {5, 0, 101}, 16.0f, -9.0f, walls);
    kit.houses({-60, 0, 101}, {-95, 0, 101}, 16.0f, -9.0f, walls);
    kit.line("streetlamp", {-90, 0, 105}, {50, 0, 105}, 24.0f, Color::white());
    kit.put("roadcone", {-40, 0.5f, 106}, Color{1.0f, 0.45f, 0.0f, 1}, 0.0f, 0.6f);
    kit.put("roadcone", {-20, 0.5f, 106}, Color{1.0f, 0.45f, 0.0f, 1}, 0.0f, 0.6f);
    farmyard(kit, {-72, 0, 30}, 90.0f, Yard::Dairy);
    kit.track({-64, 0, 30}, {-30, 0, 30}, kDirt);
    kit.track({-30, 0, 100}, {-30, 0, 60}, kDirt);
    pasture(kit, {10, 0, -80}, 60.0f, 22.0f, 3);
}

}  // namespace lv::country
