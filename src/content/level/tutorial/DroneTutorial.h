#pragma once

namespace lv {

class GameLogic;
class Scene;

// Level scene "4": take-off, the tour of the flight buttons, the flight steps and spraying.
class DroneTutorial {
public:
    static void build(Scene& scene, GameLogic& logic);
};

}  // namespace lv
