#pragma once

namespace lv {

class GameLogic;
class Scene;

// Level scene "1": the walk from the farmhouse to the tractor, the tour of the driving controls,
// the driving steps and the attach and detach steps.
class TractorTutorial {
public:
    static void build(Scene& scene, GameLogic& logic);
};

}  // namespace lv
