#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace lv {

// The guide arrow: it turns toward the current waypoint, and when the player's machine carries
// it into a waypoint's volume it moves on to the next one, waiting at the level's wait points
// until the level event of that point has happened.
class LookAtGuide : public Component {
    LV_COMPONENT(LookAtGuide)
public:
    static constexpr const char* waypointTag = "target";
    static constexpr float turnSeconds = 1.0f;

    std::vector<GameObject*> AllPoints;  // in order; each named by its index, tagged "target"
    std::vector<int> toStopPoint = std::vector<int>(4, -1);  // waypoints that wait for an event
    bool IsItHelil = false;
    bool IsItHarvest = false;
    bool transportlevel = false;
    int a = 0;
    GameObject* RealTarget = nullptr;
    bool MovetoNext = false;

    void start() override;
    void update() override;
    void onTriggerStay(GameObject& other) override;

private:
    bool waitsAt(int slot) const;
    void decideMoveOn();
    void reach(GameObject& waypoint);
    GameObject* point(int index) const;
};

}  // namespace lv
