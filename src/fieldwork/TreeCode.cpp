/*
 * Follows the trigger contacts of the cutting head. Trunk contacts set ChainMAchine and
 * CurrentTree, which RespawnIt reads when the cut button is pressed; tree area contacts show the
 * controls and, once, the next objective. The two Rect objects are switched as a pair, so one is
 * shown while the other is hidden.
 */
#include "fieldwork/TreeCode.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "level/GameLogic.h"

namespace lv {

namespace {

constexpr std::string_view kTrunkBase = "Trunk_Base";
constexpr std::string_view kTreeArea = "treeArea";

void show(GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

LV_REFLECT(TreeCode)

void TreeCode::reflect(TypeBuilder<TreeCode>& t) {
    using T = TreeCode;
    t.field(LV_MEMBER(T, ChainMAchine))
        .field(LV_MEMBER(T, CurrentTree))
        .field(LV_MEMBER(T, VehicleControl))
        .field(LV_MEMBER(T, MachineControl))
        .field(LV_MEMBER(T, VehicleControlRect))
        .field(LV_MEMBER(T, MachineControlRect))
        .field(LV_MEMBER(T, GLCode))
        .field(LV_MEMBER(T, AnimationButton))
        .field(LV_MEMBER(T, InTreeAreaOnce))
        .op(LV_MEMBER(T, VehicleControlActive))
        .op(LV_MEMBER(T, MAchineControllerREct));
}

void TreeCode::VehicleControlActive() {
    show(VehicleControlRect, true);
    show(MachineControlRect, false);
}

void TreeCode::MAchineControllerREct() {
    show(VehicleControlRect, false);
    show(MachineControlRect, true);
}

// The trunk base is a child of the tree, so its parent is what gets stored and later hidden by
// RespawnIt. CurrentTree keeps its value after the exit; ChainMAchine tells whether the head is
// still there.
void TreeCode::onTriggerEnter(GameObject& other) {
    if (other.name() != kTrunkBase) return;
    ChainMAchine = true;
    CurrentTree = other.parent();
    show(AnimationButton, true);
}

// Runs repeatedly while the head is in the area. The controls are switched on each time, but what
// follows the InTreeAreaOnce test happens a single time.
void TreeCode::onTriggerStay(GameObject& other) {
    if (other.name() != kTreeArea) return;
    show(VehicleControl, true);
    show(MachineControl, true);
    if (InTreeAreaOnce) return;
    // The engine keeps running: the player goes on to the arm from here.
    if (GLCode) {
        // Speed zero freezes the fuel gauge's animation, and it is that animation which reports an
        // empty tank.
        if (GLCode->FuelAnim) GLCode->FuelAnim->speed = 0.0f;
        show(GLCode->objectivePanel, true);
        GLCode->OnceTimeOfTimer = true;
        // Index 1 is the second message, so the list needs at least two entries.
        if (GLCode->GameState && GLCode->MsgToShow.size() > 1) {
            GLCode->GameState->text = GLCode->MsgToShow[1];
        } else {
            Log::warn("TreeCode: no second objective message to show");
        }
    } else {
        Log::warn("TreeCode: no level controller");
    }
    // Set even when GLCode or the message is missing, so the warnings are not logged again on
    // every contact.
    InTreeAreaOnce = true;
}

void TreeCode::onTriggerExit(GameObject& other) {
    if (other.name() == kTrunkBase) {
        ChainMAchine = false;
        show(AnimationButton, false);
    } else if (other.name() == kTreeArea) {
        show(VehicleControl, false);
        show(MachineControl, false);
        // Goes back to the vehicle layout, so the next visit to the area starts with it whatever
        // was chosen last.
        VehicleControlActive();
    }
}

}  // namespace lv
