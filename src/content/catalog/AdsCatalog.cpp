/*
 * Puts the ads sandbox's builder in the engine's scene registry under the name "AdsSandbox".
 */
#include "content/ads/AdsSandboxScene.h"
#include "content/catalog/Catalogs.h"
#include "engine/core/Engine.h"

namespace lv {

void registerAdsScenes(Engine& engine) {
    engine.sceneRegistry().add("AdsSandbox", buildAdsSandboxScene);
}

}  // namespace lv
