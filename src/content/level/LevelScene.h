#pragma once

#include "content/level/LevelSceneSetup.h"

namespace lv {

class Scene;

// Builds a complete level scene of the setup's kind: the level controller with every object its
// fields name, the screens and their buttons, the fuel gauge and respawn countdown, and one
// placeholder vehicle for every vehicle number.
void buildLevelScene(Scene& scene, const LevelSceneSetup& setup);

}  // namespace lv
