#pragma once

#include "engine/core/Component.h"

namespace lv {

class GameLogic;
class combinerScript;

// On the player tractor's root: the last destination, the birds it scares up, the auto-attach
// point on the way to the yard, and the damage every knock adds to the level's damage bar.
class TractorAddOnScript : public Component {
    LV_COMPONENT(TractorAddOnScript)
public:
    static constexpr float damagePerHit = 0.032525f;

    combinerScript* combinerCode = nullptr;
    GameLogic* gamelogic = nullptr;
    // Class-wide: the damage limit has been reported (until a continue or the next start).
    static bool oncetime2;

    void start() override;
    void onTriggerEnter(GameObject& other) override;
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace lv
