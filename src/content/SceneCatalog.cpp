#include "content/SceneCatalog.h"

#include "content/SandboxScene.h"
#include "engine/core/Engine.h"

namespace lv {

void registerAllScenes(Engine& engine) {
    engine.sceneRegistry().add("Sandbox", buildSandboxScene);
}

void ensureKeptObjects(Engine&) {}

const char* startSceneName() { return "Start"; }

}  // namespace lv
