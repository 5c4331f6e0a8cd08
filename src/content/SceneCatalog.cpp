/*
 * Adds the sandbox scene to the engine's registry, leaves the other scenes to each area's own
 * function, and names the scene a launch begins with.
 */
#include "content/SceneCatalog.h"

#include "content/SandboxScene.h"
#include "content/catalog/Catalogs.h"
#include "engine/core/Engine.h"

namespace lv {

void registerAllScenes(Engine& engine) {
    engine.sceneRegistry().add("Sandbox", buildSandboxScene);
    registerLevelScenes(engine);
    registerMenuScenes(engine);
    registerGarageScenes(engine);
    registerAdsScenes(engine);
}

const char* startSceneName() {
    return "Start";
}

}  // namespace lv
