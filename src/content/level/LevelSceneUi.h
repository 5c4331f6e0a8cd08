#pragma once

#include <string>

namespace lv {

class GameLogic;
class GameObject;
class Scene;
struct LevelSceneSetup;

// The level's screens: play screen, objective panel, pause, clear, fail, respawn, settings,
// rating prompt, the booster offers and the vehicle offer, bound to the level controller.
class LevelSceneUi {
public:
    static void build(Scene& scene, GameObject& logicObject, GameLogic& logic,
                      const LevelSceneSetup& setup);
};

}  // namespace lv
