/*
 * Puts the four menu scene builders in the engine's scene registry. "Start" has to stay equal to
 * what startSceneName returns, or a launch would ask for a name that has no builder.
 */
#include "content/catalog/Catalogs.h"
#include "content/menus/LevelSelectScene.h"
#include "content/menus/MainMenuScene.h"
#include "content/menus/SplashScene.h"
#include "content/menus/StartScene.h"
#include "engine/core/Engine.h"

namespace lv {

void registerMenuScenes(Engine& engine) {
    engine.sceneRegistry().add("Start", buildStartScene);
    engine.sceneRegistry().add("Splash", buildSplashScene);
    engine.sceneRegistry().add("MainMenu", buildMainMenuScene);
    engine.sceneRegistry().add("LevelSelect", buildLevelSelectScene);
}

}  // namespace lv
