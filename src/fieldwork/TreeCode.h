#pragma once

#include "engine/core/Component.h"

namespace lv {

class GameLogic;

// The tree detector on the collider that follows the cutting head: it knows when the head is at
// a tree's base (and which tree), offers the arm controls inside the tree area, and shows the
// tree area's objective the first time the machine is there.
class TreeCode : public Component {
    LV_COMPONENT(TreeCode)
public:
    bool ChainMAchine = false;
    GameObject* CurrentTree = nullptr;
    GameObject* VehicleControl = nullptr;
    GameObject* MachineControl = nullptr;
    GameObject* VehicleControlRect = nullptr;
    GameObject* MachineControlRect = nullptr;
    GameLogic* GLCode = nullptr;
    GameObject* AnimationButton = nullptr;
    bool InTreeAreaOnce = false;

    void VehicleControlActive();
    void MAchineControllerREct();

    void onTriggerEnter(GameObject& other) override;
    void onTriggerStay(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
};

}  // namespace lv
