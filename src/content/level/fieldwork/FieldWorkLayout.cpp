/*
 * Compares the scene's name as a whole string, so "12" is never taken for "1" or "2", and passes
 * scene and logic to at most one builder.
 */
#include "content/level/fieldwork/FieldWorkLayout.h"

#include "content/level/LevelSceneSetup.h"
#include "content/level/fieldwork/CultivationLayout.h"
#include "content/level/fieldwork/HarvestLayout.h"

namespace lv {

void FieldWorkLayout::build(Scene& scene, GameLogic& logic, const LevelSceneSetup& setup) {
    const std::string& name = setup.name;
    if (name == "1" || name == "2" || name == "3") {
        CultivationLayout::build(scene, logic);
    } else if (name == "8" || name == "12") {
        HarvestLayout::build(scene, logic);
    }
}

}  // namespace lv
