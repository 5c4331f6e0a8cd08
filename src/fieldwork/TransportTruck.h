#pragma once

#include "engine/core/Component.h"

namespace lv {

class GameLogic;

// The truck of a transport level: reaching the last destination clears the level, and every
// knock adds to the damage until the repair offer opens.
class TransportTruck : public Component {
    LV_COMPONENT(TransportTruck)
public:
    GameLogic* gamemangager = nullptr;
    static bool oncetime2;  // the repair offer has been made; a continue clears it

    void DelayAutoParkMsg();

    void start() override;
    void onTriggerEnter(GameObject& other) override;
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace lv
