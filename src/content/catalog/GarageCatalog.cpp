/*
 * Puts the three garage scene builders in the engine's scene registry. The names follow no single
 * style ("garage" is all lower case), so use them exactly as spelled here.
 */
#include "content/catalog/Catalogs.h"
#include "content/garage/CarSelectionScene.h"
#include "content/garage/OlderGarageScene.h"
#include "content/garage/RecomendedScene.h"
#include "engine/core/Engine.h"

namespace lv {

void registerGarageScenes(Engine& engine) {
    engine.sceneRegistry().add("CarSelection", buildCarSelectionScene);
    engine.sceneRegistry().add("RecomendedScene", buildRecomendedScene);
    engine.sceneRegistry().add("garage", buildOlderGarageScene);
}

}  // namespace lv
