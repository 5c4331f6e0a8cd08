#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace lv {

class MapScroll;

// How the level map's stops look as the player reaches them: a locked stop shows its lock and
// none of the stars the star display gave it, the next level to play carries a flag that bobs
// gently, and the map opens slid along to that stop.
class LevelMapStops : public Component {
    LV_COMPONENT(LevelMapStops)
public:
    std::vector<GameObject*> stops;  // stops[k] is level k + 1
    std::vector<GameObject*> locks;  // the lock over each stop; empty where there is none
    std::vector<GameObject*> stars;  // the star row of each stop
    GameObject* nextMarker = nullptr;
    MapScroll* scroll = nullptr;
    int nextLevel = 0;  // the stop the marker stands on (set when the map opens)

    void start() override;
    void update() override;
};

}  // namespace lv
