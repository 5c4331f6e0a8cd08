/*
 * Registers one builder for each level number in the list, which leaves out 5, 6 and 14. A level's
 * setup is looked up only when its scene is built, so a missing setup shows up then, as a warning
 * and a scene with nothing added.
 */
#include "content/catalog/Catalogs.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace lv {

void registerLevelScenes(Engine& engine) {
    for (const char* name : {"1", "2", "3", "4", "7", "8", "9", "10", "11", "12", "13", "15"}) {
        const std::string sceneName = name;
        // The name is captured by value, because the registered function is called after this
        // loop's string is gone.
        engine.sceneRegistry().add(sceneName, [sceneName](Scene& scene) {
            if (const LevelSceneSetup* setup = LevelSceneSetup::find(sceneName)) {
                buildLevelScene(scene, *setup);
            } else {
                Log::warn("no level setup for scene " + sceneName);
            }
        });
    }
}

}  // namespace lv
