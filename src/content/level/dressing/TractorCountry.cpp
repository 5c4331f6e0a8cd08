// The tractor levels' country: a village under its church, a farm on a lake, and a wind farm on
// the ridge. The tractors work a field between x -10 and 10, z 30 and 50, and start in a row
// along z 0; everything here stands west of x -45, north of z 95 or south of z -50.
#include "content/level/dressing/SceneDressing.h"
#include "content/scenery/DistantLand.h"
#include "content/scenery/FarmScenery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenery/RotationAllAxis.h"

namespace lv::country {

namespace {

constexpr Color kStone{0.72f, 0.70f, 0.64f, 1};
constexpr Color kHedge{0.20f, 0.40f, 0.18f, 1};
constexpr Color kDirt{0.55f, 0.44f, 0.30f, 1};

const std::vector<Color>& villageWalls() {
    static const std::vector<Color> walls{{0.92f, 0.90f, 0.84f, 1},
                                          {0.90f, 0.80f, 0.62f, 1},
                                          {0.80f, 0.58f, 0.46f, 1},
                                          {0.86f, 0.88f, 0.80f, 1},
                                          {0.70f, 0.66f, 0.58f, 1}};
    return walls;
}

// The way from the farmyard in the west to the field's west side.
void yardToField(DressingKit& kit, Vec3 yard) {
    kit.track(yard + Vec3{6, 0, 0}, {-30, 0, yard.z});
    kit.track({-30, 0, yard.z}, {-14, 0, 40});
}

}  // namespace

void churchVillage(DressingKit& kit) {
    // The church stands over the village on the north side, its tower to the fields, the graves
    // in a walled yard with dark yews.
    kit.put("church", {18, 0, 146}, kStone, 180.0f, 1.15f);
    kit.line("wall.stone", {2, 0, 124}, {34, 0, 124}, 5.0f, kStone);
    kit.line("wall.stone", {2, 0, 124}, {2, 0, 170}, 5.0f, kStone);
    kit.line("wall.stone", {34, 0, 124}, {34, 0, 170}, 5.0f, kStone);
    for (const Vec3& yew : {Vec3{6, 0, 128}, Vec3{30, 0, 128}, Vec3{7, 0, 160}, Vec3{30, 0, 162}}) {
        kit.put("tree.conifer", yew, Color{0.10f, 0.26f, 0.14f, 1}, yew.x * 7.0f, 0.7f);
    }
    for (int i = 0; i < 6; ++i) {
        kit.put(
            "rock",
            {8.0f + 2.2f * static_cast<float>(i % 3), 0, 150.0f + 3.0f * static_cast<float>(i / 3)},
            Color{0.62f, 0.62f, 0.60f, 1}, 90.0f, Vec3{0.35f, 0.9f, 0.2f});
    }
    // The village street along the foot of the churchyard, houses on both sides.
    kit.road({-95, 0, 112}, {52, 0, 112});
    kit.road({18, 0, 112}, {18, 0, 124}, 4.0f);
    kit.houses({-90, 0, 112}, {-8, 0, 112}, 12.0f, -10.0f, villageWalls());
    kit.houses({-8, 0, 112}, {-80, 0, 112}, 14.0f, -9.0f, villageWalls());
    kit.houses({40, 0, 112}, {52, 0, 112}, 12.0f, -10.0f, villageWalls());
    kit.line("streetlamp", {-85, 0, 116}, {45, 0, 116}, 26.0f, Color::white());
    // The farm on the west side, its cattle south of the fields.
    farmyard(kit, {-66, 0, 30}, 90.0f, Yard::Dairy);
    yardToField(kit, {-66, 0, 30});
    kit.track({-60, 0, 36}, {-60, 0, 108});
    pasture(kit, {20, 0, -80}, 60.0f, 24.0f, 3);
    kit.line("hedge", {-45, 0, 95}, {-45, 0, -45}, 6.0f, kHedge);
}

void lakesideFarm(DressingKit& kit) {
    // A lake north of the fields, a jetty out into it with a boat tied up, willows on the shore.
    DistantLand::pond(kit.scene(), &kit.parent(), "LakeWater", {8, 0.05f, 120}, 90.0f, 46.0f);
    kit.put("jetty", {-4, 0, 91}, Color::white());
    // A farm pond west of the field, near enough the work to be seen as water, willows over it.
    DistantLand::pond(kit.scene(), &kit.parent(), "LakeWater", {-36, 0.05f, 40}, 30.0f, 24.0f);
    kit.put("tree.willow", {-55, 0, 48}, Color{0.44f, 0.58f, 0.28f, 1}, 40.0f, 1.1f);
    kit.put("tree.willow", {-52, 0, 26}, Color{0.44f, 0.58f, 0.28f, 1}, 160.0f, 0.9f);
    kit.put("rowboat", {-1.2f, 0.08f, 105}, Color{0.85f, 0.35f, 0.20f, 1}, 8.0f);
    kit.put("rowboat", {30, 0.08f, 130}, Color{0.25f, 0.45f, 0.70f, 1}, 60.0f);
    kit.put("shed", {-52, 0, 118}, Color{0.48f, 0.34f, 0.22f, 1}, 120.0f);
    const Vec3 willows[] = {{-40, 0, 140}, {-30, 0, 160}, {57, 0, 126}, {58, 0, 150},
                            {20, 0, 168},  {-12, 0, 166}, {-42, 0, 118}};
    for (const Vec3& w : willows) {
        kit.put("tree.willow", w, Color{0.44f, 0.58f, 0.28f, 1}, w.z * 5.0f, 1.0f + 0.003f * w.z);
    }
    kit.scatter("bush", {58, 0, 106}, 6.0f, 5, Color{0.28f, 0.46f, 0.20f, 1}, 1.2f);
    kit.scatter("rock", {-40, 0, 102}, 4.0f, 4, Color{0.55f, 0.54f, 0.50f, 1});
    kit.track({-14, 0, 52}, {-4, 0, 90}, kDirt);
    // The farm on the west, with a windmill between it and the lake.
    farmyard(kit, {-70, 0, 40}, 90.0f, Yard::Dairy);
    yardToField(kit, {-70, 0, 40});
    FarmScenery::windmill(kit.scene(), kit.parent(), {-60, 0, 104})
        .transform()
        .setLocalEulerAngles({0, 160.0f, 0});
    pasture(kit, {-10, 0, -78}, 50.0f, 22.0f, 4);
}

void windFarm(DressingKit& kit) {
    // Turbines along the ridge to the north and south, their rotors turning in the wind.
    const Vec3 turbines[] = {{-70, 0, 162}, {-25, 0, 172},  {20, 0, 165},
                             {65, 0, 176},  {-40, 0, -170}, {40, 0, -175}};
    for (int i = 0; i < 6; ++i) {
        const Vec3 at = turbines[i];
        const float yaw = i < 4 ? 200.0f : 20.0f;
        GameObject& tower = kit.put("windturbine.tower", at, Color{0.95f, 0.95f, 0.94f, 1}, yaw);
        GameObject& rotor = kit.scene().createObject("TurbineRotor", &tower);
        rotor.transform().setLocalPosition({0, 34.6f, 2.1f});
        rotor.transform().setLocalEulerAngles({0, 0, 37.0f * static_cast<float>(i)});
        auto& spin = rotor.addComponent<RotationAllAxis>();
        spin.zAxis = 1.0f;
        spin.speed = 0.6f + 0.1f * static_cast<float>(i % 3);
        DressingKit blades(kit.scene(), rotor);
        blades.put("windturbine.rotor", {}, Color{0.95f, 0.95f, 0.94f, 1});
    }
    // Hedged fields and dry-stone walls between them, the farm of an arable grower.
    kit.line("hedge", {-45, 0, 98}, {50, 0, 98}, 6.0f, kHedge);
    kit.line("hedge", {-45, 0, 98}, {-45, 0, -45}, 6.0f, kHedge);
    kit.line("wall.stone", {-90, 0, 130}, {50, 0, 130}, 5.0f, kStone);
    kit.line("wall.stone", {-20, 0, 130}, {-20, 0, 165}, 5.0f, kStone);
    for (int i = 0; i < 12; ++i) {
        kit.put("haybale",
                {-60.0f + 9.0f * static_cast<float>(i % 6), 0,
                 112.0f + 8.0f * static_cast<float>(i / 6)},
                Color{0.90f, 0.78f, 0.42f, 1}, 25.0f * static_cast<float>(i));
    }
    farmyard(kit, {-68, 0, 20}, 90.0f, Yard::Arable);
    yardToField(kit, {-68, 0, 20});
    kit.track({-30, 0, 20}, {-30, 0, 96});
    kit.track({-30, 0, 100}, {-30, 0, 160});
    pasture(kit, {30, 0, -78}, 56.0f, 22.0f, 3);
}

}  // namespace lv::country
