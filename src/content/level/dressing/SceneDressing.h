#pragma once

#include <string>
#include <vector>

#include "content/level/dressing/DressingKit.h"

namespace lv {

// The country round each of the twelve level scenes, so that a player knows where they are: its
// own farmyard, its mix of trees, the tracks from the yard to the work, and a landmark on the
// skyline. Everything stands beyond the ground the level's machines work on.
struct SceneDressing {
    // The dressing of scene `name` (nothing for a name no level scene has).
    static void build(DressingKit& kit, const std::string& name);
    // The trees of that scene's woods and hedgerows.
    static const std::vector<DressingKit::Species>& woods(const std::string& name);
};

// The scenes' own layouts, by the work done in them.
namespace country {
// Shared pieces: a farmyard at `at` turned `yaw` (its buildings facing +z before the turn),
// and a pasture of cattle.
enum class Yard { Dairy, Arable, Smallholding };
void farmyard(DressingKit& kit, Vec3 at, float yaw, Yard kind);
void pasture(DressingKit& kit, Vec3 centre, float width, float depth, int cattle);

void churchVillage(DressingKit& kit);  // "1"
void lakesideFarm(DressingKit& kit);   // "2"
void windFarm(DressingKit& kit);       // "3"
void orchard(DressingKit& kit);        // "4"
void seaCoast(DressingKit& kit);       // "7"
void vineyard(DressingKit& kit);       // "15"
void fireStation(DressingKit& kit);    // "9"
void grainRailway(DressingKit& kit);   // "8"
void sawmill(DressingKit& kit);        // "10"
void riverBridge(DressingKit& kit);    // "11"
void castleHill(DressingKit& kit);     // "12"
void nightTown(DressingKit& kit);      // "13"
}  // namespace country

}  // namespace lv
