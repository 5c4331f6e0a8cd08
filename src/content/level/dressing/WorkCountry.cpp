// The direct levels' country: a grain elevator by the railway, a sawmill in the pines, a river
// the road crosses on a stone bridge, a ruined castle over the wheat, and a town at night. The
// harvest fields lie between x -15 and 15, z 30 and 70 with the truck east of them; the
// forestry work round (0, 44); the delivery road runs along x 0 from z -10 to 130. Everything
// here stands clear of those.
#include "content/level/dressing/SceneDressing.h"
#include "content/scenery/FarmScenery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "scenery/LampLights.h"

namespace lv::country {

namespace {

constexpr Color kDirt{0.55f, 0.44f, 0.30f, 1};
constexpr Color kStone{0.66f, 0.64f, 0.60f, 1};
constexpr Color kRock{0.52f, 0.50f, 0.47f, 1};
constexpr Color kRiver{0.18f, 0.38f, 0.48f, 1};

const std::vector<Color>& townWalls() {
    static const std::vector<Color> walls{{0.92f, 0.90f, 0.84f, 1},
                                          {0.86f, 0.74f, 0.58f, 1},
                                          {0.74f, 0.52f, 0.42f, 1},
                                          {0.80f, 0.84f, 0.78f, 1}};
    return walls;
}

// A lorry parked for the eye, from the same models the levels drive.
void parkedLorry(DressingKit& kit, Vec3 at, float yaw, Color paint, const char* load) {
    kit.put("truck.cab", at, paint, yaw);
    kit.put("truck.bed", at, Color{0.85f, 0.85f, 0.82f, 1}, yaw);
    if (load) kit.put(load, at + Vec3{0, 1.3f, 0}, Color::white(), yaw);
}

// A street lamp whose head shines down in a warm cone; `street` lights the nearest few.
void litLamp(DressingKit& kit, LampLights& street, Vec3 at, float yaw) {
    GameObject& lamp = kit.put("streetlamp", at, Color::white(), yaw);
    GameObject& head = kit.scene().createObject("LampLight", &lamp);
    head.transform().setLocalPosition(Vec3{0, 4.6f, 1.0f});
    head.transform().setLocalEulerAngles(Vec3{90.0f, 0, 0});
    Light& light = head.addComponent<Light>();
    light.lightType = LightType::Spot;
    light.color = Color{1.0f, 0.80f, 0.52f, 1};
    light.range = 13.0f;
    light.spotAngle = 125.0f;
    light.intensity = 0.0f;
    light.shadows = false;
    street.lamps.push_back(&light);
}

}  // namespace

void grainRailway(DressingKit& kit) {
    // The railway runs along the north with a grain train waiting under the elevator's spout.
    kit.put("grainelevator", {10, 0, 135}, Color{0.80f, 0.78f, 0.74f, 1});
    for (int i = 0; i < 26; ++i) {
        kit.put("rail.track", {-100.0f + 12.0f * static_cast<float>(i), 0, 150}, Color::white(),
                90.0f);
    }
    kit.put("train.loco", {-24, 0, 150}, Color{0.85f, 0.50f, 0.10f, 1}, 90.0f);
    const Color wagons[] = {{0.55f, 0.22f, 0.16f, 1}, {0.62f, 0.60f, 0.56f, 1}};
    for (int i = 0; i < 4; ++i) {
        kit.put("train.hopper", {-6.5f + 14.0f * static_cast<float>(i), 0, 150}, wagons[i % 2],
                90.0f);
    }
    kit.put("silo", {32, 0, 126}, Color{0.78f, 0.80f, 0.82f, 1}, 0.0f, 0.9f);
    kit.put("silo", {42, 0, 128}, Color{0.78f, 0.80f, 0.82f, 1}, 0.0f, 0.8f);
    kit.track({20, 0, 74}, {14, 0, 124}, kDirt);
    parkedLorry(kit, {22, 0, 112}, 200.0f, Color{0.75f, 0.15f, 0.12f, 1}, "load.grain");
    farmyard(kit, {-66, 0, 50}, 90.0f, Yard::Arable);
    kit.track({-58, 0, 50}, {-17, 0, 50}, kDirt);
    kit.line("hedge", {-45, 0, 96}, {60, 0, 96}, 6.0f, Color{0.20f, 0.40f, 0.18f, 1});
    pasture(kit, {20, 0, -80}, 50.0f, 20.0f, 3);
}

void sawmill(DressingKit& kit) {
    // The sawmill in a clearing of the pine wood, its log piles and a timber lorry waiting.
    kit.put("sawmill", {-26, 0, 124}, Color{0.58f, 0.26f, 0.16f, 1}, 180.0f);
    const Vec3 piles[] = {{2, 0, 112}, {10, 0, 114}, {18, 0, 110}, {6, 0, 124}, {14, 0, 126}};
    for (int i = 0; i < 5; ++i)
        kit.put("logpile", piles[i], Color::white(), 90.0f + 8.0f * static_cast<float>(i));
    parkedLorry(kit, {30, 0, 118}, 180.0f, Color{0.20f, 0.45f, 0.25f, 1}, "load.logs");
    kit.track({0, 0, 60}, {-10, 0, 108}, kDirt);
    kit.track({-10, 0, 108}, {30, 0, 108}, kDirt);
    const std::vector<DressingKit::Species> pines{
        {"tree.conifer", 10.0f, Color{0.13f, 0.33f, 0.18f, 1}},
        {"tree.conifer", 10.0f, Color{0.10f, 0.28f, 0.16f, 1}},
        {"tree.birch", 9.0f, Color{0.42f, 0.60f, 0.24f, 1}}};
    kit.trees({-90, 0, 145}, {60, 0, 145}, 6.0f, pines, 11.0f);
    kit.trees({-90, 0, 156}, {60, 0, 156}, 6.5f, pines, 12.0f);
    kit.trees({-60, 0, 100}, {-60, 0, -40}, 6.0f, pines, 10.0f);
    kit.trees({90, 0, 100}, {90, 0, -40}, 6.0f, pines, 10.0f);
    for (int i = 0; i < 8; ++i) {
        kit.put("log",
                {-45.0f + 4.0f * static_cast<float>(i), 0.2f,
                 100.0f + 3.0f * static_cast<float>(i % 3)},
                Color::white(), 30.0f * static_cast<float>(i), 1.3f);
    }
    kit.scatter("rock", {38, 0, 70}, 8.0f, 6, kRock, 1.4f);
    farmyard(kit, {-74, 0, -20}, 90.0f, Yard::Smallholding);
    pasture(kit, {-20, 0, -80}, 40.0f, 20.0f, 2);
}

void riverBridge(DressingKit& kit) {
    // Past the drop-off the road runs on between the village's first houses and over a stone
    // bridge across the river.
    kit.road({0, 0, 132}, {0, 0, 141}, 8.0f);
    kit.put("bridge.stone", {0, 0, 167}, kStone);
    kit.road({0, 0, 193}, {0, 0, 205}, 8.0f);
    kit.put("water.sheet", {0, 0, 167}, kRiver, 0.0f, Vec3{12.0f, 1, 0.55f});
    const Vec3 willows[] = {{-22, 0, 152}, {-40, 0, 181}, {24, 0, 150},
                            {46, 0, 182},  {-70, 0, 154}, {80, 0, 153}};
    for (const Vec3& w : willows)
        kit.put("tree.willow", w, Color{0.44f, 0.58f, 0.28f, 1}, w.x * 3.0f, 1.2f);
    kit.scatter("rock", {14, 0, 154}, 4.0f, 5, kRock);
    kit.houses({0, 0, 130}, {0, 0, 146}, 12.0f, 16.0f, townWalls());
    kit.houses({0, 0, 146}, {0, 0, 130}, 12.0f, 16.0f, townWalls());
    // The farm stands back west of the road; a track leads to it.
    farmyard(kit, {-40, 0, 100}, 90.0f, Yard::Dairy);
    kit.track({-32, 0, 100}, {-6, 0, 100}, kDirt);
    FarmScenery::windmill(kit.scene(), kit.parent(), {40, 0, 118})
        .transform()
        .setLocalEulerAngles({0, 240.0f, 0});
    pasture(kit, {40, 0, 50}, 36.0f, 30.0f, 3);
}

void castleHill(DressingKit& kit) {
    // The ruin stands over the wheat to the north, stones fallen round it, walls between fields.
    kit.put("castle.ruin", {-14, 0, 150}, kStone, 185.0f, 1.3f);
    kit.scatter("rock", {-14, 0, 150}, 26.0f, 14, kRock, 1.8f);
    kit.scatter("bush", {-14, 0, 150}, 30.0f, 12, Color{0.26f, 0.42f, 0.20f, 1}, 1.5f);
    kit.line("wall.stone", {-80, 0, 100}, {55, 0, 100}, 5.0f, kStone);
    kit.line("wall.stone", {-45, 0, 100}, {-45, 0, -40}, 5.0f, kStone);
    kit.track({20, 0, 74}, {24, 0, 98}, kDirt);
    kit.track({24, 0, 102}, {-6, 0, 128}, kDirt);
    farmyard(kit, {-70, 0, 40}, 90.0f, Yard::Arable);
    kit.track({-62, 0, 40}, {-17, 0, 40}, kDirt);
    for (int i = 0; i < 6; ++i) {
        kit.put("bale.stack",
                {40.0f + 6.0f * static_cast<float>(i % 3), 0,
                 110.0f + 5.0f * static_cast<float>(i / 3)},
                Color{0.90f, 0.78f, 0.42f, 1}, 90.0f);
    }
    pasture(kit, {10, 0, -80}, 50.0f, 20.0f, 3);
}

void nightTown(DressingKit& kit) {
    // The road runs on into town: lamps along it the whole way, houses on both sides past the
    // drop-off and the town hall's clock at the end of the street.
    kit.road({0, 0, 132}, {0, 0, 182}, 8.0f);
    LampLights& street =
        kit.scene().createObject("StreetLamps", &kit.parent()).addComponent<LampLights>();
    for (int i = 0; i < 12; ++i) {
        const float z = 5.0f + 15.0f * static_cast<float>(i);
        litLamp(kit, street, {-10.5f, 0, z}, 90.0f);
        litLamp(kit, street, {10.5f, 0, z + 7.5f}, -90.0f);
    }
    kit.houses({0, 0, 135}, {0, 0, 178}, 11.0f, 13.0f, townWalls());
    kit.houses({0, 0, 178}, {0, 0, 135}, 11.0f, 13.0f, townWalls());
    kit.houses({0, 0, 40}, {0, 0, 100}, 20.0f, 22.0f, townWalls());
    kit.put("townhall", {0, 0, 192}, Color{0.80f, 0.70f, 0.56f, 1}, 180.0f);
    farmyard(kit, {-40, 0, 110}, 90.0f, Yard::Dairy);
    kit.track({-32, 0, 110}, {-6, 0, 110}, kDirt);
    pasture(kit, {-40, 0, 60}, 30.0f, 40.0f, 2);
    parkedLorry(kit, {18, 0, 12}, 0.0f, Color{0.60f, 0.62f, 0.66f, 1}, nullptr);
    for (int i = 0; i < 4; ++i)
        kit.put("logpile", {20.0f, 0, -10.0f - 7.0f * static_cast<float>(i)}, Color::white(),
                90.0f);
}

}  // namespace lv::country
