#pragma once

namespace lv {

class GameLogic;
class Scene;
struct LevelSceneSetup;

// The guide arrow over the player's machine and the waypoints it leads through, by level kind.
class GuideArrows {
public:
    static void build(Scene& scene, GameLogic& logic, const LevelSceneSetup& setup);
};

}  // namespace lv
