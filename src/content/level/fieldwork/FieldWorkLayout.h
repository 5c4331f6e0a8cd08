#pragma once

namespace lv {

class GameLogic;
class Scene;
struct LevelSceneSetup;

// Lays out the field work of the level scenes that have it: cultivation in "1", "2" and "3",
// harvesting in "8" and "12". Other scenes are left as they are.
class FieldWorkLayout {
public:
    static void build(Scene& scene, GameLogic& logic, const LevelSceneSetup& setup);
};

}  // namespace lv
