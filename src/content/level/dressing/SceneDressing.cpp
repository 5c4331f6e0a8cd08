/*
 * Chooses the scenery round a level from the scene's name and supplies the pieces that the layouts
 * share. A static table pairs a name with a layout function and a mix of trees: build runs the
 * function on the caller's kit, and woods hands back the mix. Both use the same lookup, so they
 * agree on which names exist. The farmyard and pasture functions are called from the layouts
 * themselves and place their parts relative to the point passed in.
 */
#include "content/level/dressing/SceneDressing.h"

#include <cmath>

#include "content/scenery/FarmScenery.h"
#include "engine/core/GameObject.h"

namespace lv {

namespace {

using Species = DressingKit::Species;

constexpr Color kLeaf{0.22f, 0.48f, 0.20f, 1};
constexpr Color kDarkLeaf{0.16f, 0.38f, 0.17f, 1};
constexpr Color kPine{0.13f, 0.33f, 0.18f, 1};
constexpr Color kBirchLeaf{0.42f, 0.60f, 0.24f, 1};
constexpr Color kWillowLeaf{0.44f, 0.58f, 0.28f, 1};
constexpr Color kOlive{0.36f, 0.45f, 0.22f, 1};

const Species kBroadleaf{"tree.broadleaf", 8.0f, kLeaf};
const Species kDarkBroadleaf{"tree.broadleaf", 8.0f, kDarkLeaf};
const Species kConifer{"tree.conifer", 10.0f, kPine};
const Species kBirch{"tree.birch", 9.0f, kBirchLeaf};
const Species kPoplar{"tree.poplar", 12.0f, kDarkLeaf};
// Shares the poplar model and differs only in its darker green, just as the olive tree below is
// the broadleaf model in another colour.
const Species kCypress{"tree.poplar", 12.0f, Color{0.12f, 0.28f, 0.14f, 1}};
const Species kWillow{"tree.willow", 6.8f, kWillowLeaf};
const Species kOliveTree{"tree.broadleaf", 8.0f, kOlive};

struct Country {
    const char* scene;
    void (*build)(DressingKit&);
    // A species may be listed more than once: scene "10" has the conifer in three of its four
    // entries.
    std::vector<Species> woods;
};

const std::vector<Country>& countries() {
    // Built on the first call and not changed afterwards, so the pointers from find and the
    // references from woods stay valid. Row order is free, but if a name appeared twice the first
    // row would win.
    static const std::vector<Country> all{
        {"1", country::churchVillage, {kBroadleaf, kBirch, kBroadleaf, kConifer}},
        {"2", country::lakesideFarm, {kWillow, kPoplar, kBroadleaf, kBirch}},
        {"3", country::windFarm, {kBroadleaf, kPoplar, kDarkBroadleaf}},
        {"4", country::orchard, {kBroadleaf, kDarkBroadleaf, kBirch}},
        {"7", country::seaCoast, {kConifer, kConifer, kBirch}},
        {"15", country::vineyard, {kCypress, kOliveTree, kOliveTree}},
        {"9", country::fireStation, {kBroadleaf, kBirch, kPoplar}},
        {"8", country::grainRailway, {kPoplar, kBroadleaf, kBroadleaf}},
        {"10", country::sawmill, {kConifer, kConifer, kConifer, kBirch}},
        {"11", country::riverBridge, {kWillow, kBroadleaf, kPoplar}},
        {"12", country::castleHill, {kDarkBroadleaf, kConifer, kBroadleaf}},
        {"13", country::nightTown, {kBroadleaf, kBirch, kDarkBroadleaf}},
    };
    return all;
}

const Country* find(const std::string& name) {
    for (const Country& c : countries()) {
        // Compares the whole text, so "1" does not match "10".
        if (name == c.scene) return &c;
    }
    return nullptr;
}

}  // namespace

void SceneDressing::build(DressingKit& kit, const std::string& name) {
    if (const Country* c = find(name)) c->build(kit);
}

const std::vector<DressingKit::Species>& SceneDressing::woods(const std::string& name) {
    // Static because woods returns a reference; an ordinary local would be gone by the time the
    // caller read it.
    static const std::vector<Species> plain{kBroadleaf, kConifer};
    const Country* c = find(name);
    return c ? c->woods : plain;
}

namespace country {

void farmyard(DressingKit& kit, Vec3 at, float yaw, Yard kind) {
    const float rad = yaw * 3.14159265f / 180.0f;
    // Turns an offset about the vertical axis and moves it to the yard. At yaw 90 the sine is 1
    // and the cosine about 0, so {-12, 0, 6} becomes {6, 0, 12}; with the yard at {-66, 0, 30} the
    // farmhouse lands at {-60, 0, 42}.
    auto place = [&](Vec3 local) {
        return at + Vec3{local.x * std::cos(rad) + local.z * std::sin(rad), local.y,
                         -local.x * std::sin(rad) + local.z * std::cos(rad)};
    };
    const Color white{0.92f, 0.90f, 0.84f, 1};
    const Color cream{0.90f, 0.83f, 0.66f, 1};
    const Color barnRed{0.62f, 0.16f, 0.12f, 1};
    const Color barnGrey{0.45f, 0.47f, 0.50f, 1};
    const Color straw{0.90f, 0.78f, 0.42f, 1};
    kit.put("yard.gravel", place({0, 0, 0}), Color{0.62f, 0.58f, 0.50f, 1}, yaw,
            Vec3{2.6f, 1, 2.0f});
    // There is no default case, so a new kind of yard would get just the gravel and bushes until
    // it has a case here. Buildings add their own turn to yaw, which keeps the group's arrangement
    // whatever way the yard faces.
    switch (kind) {
        case Yard::Dairy:
            kit.put("farmhouse", place({-12, 0, 6}), white, yaw);
            kit.put("barn", place({8, 0, 8}), barnRed, yaw + 90.0f);
            kit.put("silo", place({20, 0, -4}), Color{0.78f, 0.80f, 0.82f, 1}, yaw, 0.8f);
            kit.put("shed", place({-4, 0, -12}), barnGrey, yaw + 180.0f);
            break;
        case Yard::Arable:
            kit.put("farmhouse", place({-12, 0, 6}), cream, yaw);
            kit.put("haybarn", place({6, 0, 8}), Color{0.30f, 0.42f, 0.34f, 1}, yaw);
            kit.put("barn", place({-2, 0, -14}), barnGrey, yaw + 90.0f, 0.85f);
            kit.put("bale.stack", place({16, 0, 0}), straw, yaw + 90.0f);
            kit.put("bale.stack", place({16, 0, -4}), straw, yaw + 75.0f);
            break;
        case Yard::Smallholding:
            kit.put("house.cottage", place({-8, 0, 4}), white, yaw);
            kit.put("shed", place({6, 0, 6}), Color{0.50f, 0.36f, 0.24f, 1}, yaw);
            kit.put("haybale", place({12, 0, -2}), straw, yaw + 30.0f);
            kit.put("haybale", place({14, 0, 1}), straw, yaw + 70.0f);
            break;
    }
    kit.scatter("bush", place({-18, 0, -6}), 4.0f, 4, Color{0.25f, 0.45f, 0.20f, 1}, 1.4f);
}

void pasture(DressingKit& kit, Vec3 centre, float width, float depth, int cattle) {
    kit.paddock(centre, width, depth);
    const Color hides[] = {{0.35f, 0.24f, 0.18f, 1},
                           {0.92f, 0.90f, 0.86f, 1},
                           {0.15f, 0.13f, 0.12f, 1},
                           {0.62f, 0.40f, 0.22f, 1}};
    for (int i = 0; i < cattle; ++i) {
        // The half step centres each cow in its share of the width: three cattle give 1/6, 1/2 and
        // 5/6. With no cattle the loop never runs, so there is no division by zero.
        const float f = (static_cast<float>(i) + 0.5f) / static_cast<float>(cattle);
        // The two ends mirror each other across the middle, so the cows' lines cross. For width 60
        // and three cattle, x runs from -16 to 12, 0 to 0 and 16 to -12 about the centre, and the
        // small z steps keep the ends from forming straight rows.
        const Vec3 a = centre + Vec3{(f - 0.5f) * width * 0.8f, 0,
                                     -depth * 0.3f + 2.0f * static_cast<float>(i % 3)};
        const Vec3 b = centre + Vec3{(0.5f - f) * width * 0.6f, 0,
                                     depth * 0.3f - 1.5f * static_cast<float>(i % 2)};
        // Numbering starts again at Cow1 in every pasture, and the hides repeat from the fifth cow
        // on.
        FarmScenery::cow(kit.scene(), kit.parent(), "Cow" + std::to_string(i + 1), a, b,
                         hides[i % 4]);
    }
}

}  // namespace country

}  // namespace lv
