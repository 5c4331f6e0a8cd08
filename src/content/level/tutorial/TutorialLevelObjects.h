#pragma once

namespace lv {

class GameLogic;
class Scene;
struct LevelSceneSetup;

// The guide arrow and its waypoints in every level scene, and the tutorials of level scenes
// "1" (tractor) and "4" (drone). Runs after the rest of the level is built: it binds onto the
// level's own buttons and vehicles.
void addTutorialObjects(Scene& scene, GameLogic& logic, const LevelSceneSetup& setup);

}  // namespace lv
