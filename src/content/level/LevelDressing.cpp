#include "content/level/LevelDressing.h"

#include <string>

#include "content/level/dressing/DressingKit.h"
#include "content/level/dressing/SceneDressing.h"
#include "content/scenery/FarmScenery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace lv {

namespace {

// The levels play between about x -40 and 270 and z -75 and 75; the belt lies beyond.
constexpr float kNorth = 105.0f;
constexpr float kSouth = -105.0f;
constexpr float kWest = -75.0f;
constexpr float kEast = 310.0f;

constexpr Color kMeadow{0.40f, 0.62f, 0.26f, 1};

using S = FarmScenery;

// Always there: meadows, the woods round the farm in the scene's own mix of trees, birds and
// clouds, and the scene's own country: its farmyard, tracks and landmark.
void base(Scene& scene, GameObject& env) {
    S::strip(scene, env, "NorthMeadow", {117, 0, kNorth + 25}, {420, 0.01f, 60}, kMeadow);
    S::strip(scene, env, "SouthMeadow", {117, 0, kSouth - 25}, {420, 0.01f, 60}, kMeadow);
    DressingKit kit(scene, env);
    const std::vector<DressingKit::Species>& woods = SceneDressing::woods(scene.name());
    // The coast has the sea where the north woods would be.
    if (scene.name() != "7")
        kit.trees({kWest - 20, 0, kNorth + 72}, {kEast + 20, 0, kNorth + 72}, 9.0f, woods, 8.0f);
    kit.trees({kWest - 20, 0, kSouth - 45}, {kEast + 20, 0, kSouth - 45}, 9.0f, woods, 7.5f);
    kit.trees({kWest - 10, 0, kSouth - 30}, {kWest - 10, 0, kNorth + 30}, 8.0f, woods, 7.5f);
    kit.trees({kEast + 10, 0, kSouth - 30}, {kEast + 10, 0, kNorth + 30}, 8.0f, woods, 8.0f);
    SceneDressing::build(kit, scene.name());

    S::birds(scene, env, {60, 0, 0}, 70.0f, 34.0f, 5);
    // The clouds stand far off all round, low enough over the horizon for the play camera
    // to see them; a box of only the play area would keep them overhead, out of view.
    S::clouds(scene, env, {-800, 0, -800}, 1800.0f, 1600.0f, 120.0f, 18, 0.04f);
}

// 11-20: early summer, green crops and sunflowers along the north.
void earlySummer(Scene& scene, GameObject& env) {
    for (int i = 0; i < 6; ++i) {
        const float x = 100.0f + static_cast<float>(i) * 32.0f;
        S::strip(scene, env, "YoungCrop", {x, 0.02f, kNorth + 20}, {28, 0.3f, 22},
                 i % 2 ? Color{0.33f, 0.66f, 0.22f, 1} : Color{0.48f, 0.72f, 0.30f, 1});
    }
    for (int i = 0; i < 24; ++i) {
        const float x = 60.0f + static_cast<float>(i) * 8.0f;
        GameObject& flower =
            S::model(scene, &env, "Sunflower", "sunflower", {x, 0, kNorth + 5}, Color::white(),
                     {0, static_cast<float>(i) * 47.0f, 0}, {1.3f, 1.3f, 1.3f});
        (void)flower;
    }
}

// 21-30: harvest time, ripe wheat and round bales.
void harvestTime(Scene& scene, GameObject& env) {
    for (int i = 0; i < 6; ++i) {
        const float x = 100.0f + static_cast<float>(i) * 32.0f;
        S::strip(scene, env, "RipeWheat", {x, 0.02f, kNorth + 20}, {28, 0.8f, 22},
                 i % 2 ? Color{0.86f, 0.72f, 0.32f, 1} : Color{0.93f, 0.80f, 0.42f, 1});
    }
    for (int i = 0; i < 10; ++i) {
        const float x = 180.0f + static_cast<float>(i % 5) * 9.0f;
        const float z = kSouth - 8.0f - static_cast<float>(i / 5) * 9.0f;
        S::model(scene, &env, "HayBale", "haybale", {x, 0, z}, Color{0.9f, 0.78f, 0.42f, 1},
                 {0, static_cast<float>(i) * 23.0f, 0});
    }
}

// 31-40: autumn, turned crowns, ploughed strips and pumpkins.
void autumn(Scene& scene, GameObject& env) {
    const Color turned[] = {
        {0.85f, 0.45f, 0.12f, 1}, {0.75f, 0.22f, 0.12f, 1}, {0.90f, 0.70f, 0.18f, 1}};
    for (int i = 0; i < 14; ++i) {
        S::tree(scene, env, {70.0f + static_cast<float>(i) * 16.0f, 0, kNorth + 35}, 7.5f,
                turned[i % 3]);
    }
    for (int i = 0; i < 6; ++i) {
        const float x = 100.0f + static_cast<float>(i) * 32.0f;
        S::strip(scene, env, "Ploughed", {x, 0.02f, kNorth + 20}, {28, 0.15f, 22},
                 Color{0.42f, 0.28f, 0.16f, 1});
    }
    for (int i = 0; i < 30; ++i) {
        const float x = 200.0f + static_cast<float>(i % 10) * 3.5f;
        const float z = kSouth - 6.0f - static_cast<float>(i / 10) * 3.5f;
        S::model(scene, &env, "Pumpkin", "pumpkin", {x, 0, z}, Color{0.95f, 0.50f, 0.08f, 1},
                 {0, static_cast<float>(i) * 31.0f, 0});
    }
}

// 41-50: the farm has grown, with silos, greenhouses and a second barn.
void grownFarm(Scene& scene, GameObject& env) {
    for (int i = 0; i < 3; ++i) {
        const float x = 100.0f + static_cast<float>(i) * 9.0f;
        S::model(scene, &env, "Silo", "silo", {x, 0, kNorth + 14}, Color{0.78f, 0.80f, 0.82f, 1});
    }
    for (int i = 0; i < 4; ++i) {
        const float x = 135.0f + static_cast<float>(i) * 16.0f;
        S::model(scene, &env, "Greenhouse", "greenhouse", {x, 0, kNorth + 18}, Color::white());
        S::shape(scene, env, "GreenhouseGlass", MeshKind::Box, {x, 2.2f, kNorth + 18},
                 {12, 4.4f, 24}, Color{0.85f, 0.95f, 0.92f, 0.35f});
    }
    S::building(scene, env, "NewBarn", {210, 0, kNorth + 15}, {18, 10, 22},
                Color{0.40f, 0.45f, 0.55f, 1}, Color{0.25f, 0.25f, 0.28f, 1}, 90);
    S::windmill(scene, env, {250, 0, kNorth + 22});
}

}  // namespace

void LevelDressing::surroundings(Scene& scene, const std::vector<GameObject*>& farmingEnv) {
    void (*const variants[])(Scene&, GameObject&) = {base, earlySummer, harvestTime, autumn,
                                                     grownFarm};
    for (std::size_t i = 0; i < farmingEnv.size() && i < std::size(variants); ++i) {
        if (farmingEnv[i]) variants[i](scene, *farmingEnv[i]);
    }
}

}  // namespace lv
