/*
 * Drives the tree-felling level by sending trigger events straight to the head, the object that
 * carries TreeCode, instead of steering a vehicle. TreeCode's reactions show in its public flags
 * and in which panels are active; RespawnIt's cut takes effect only while the head is at a tree
 * base. The fixture must let a second pass and close the objective panel first, or the checks for
 * a newly opened panel would prove nothing.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "fieldwork/RespawnIt.h"
#include "fieldwork/TreeCode.h"
#include "level/LevelSceneFixture.h"

namespace lv::test {
namespace {

struct ForestryLevel : LevelSceneFixture {
    TreeCode* detector = nullptr;
    GameObject* head = nullptr;

    ForestryLevel() {
        openLevel("10", 9);
        detector = engine.findObjectOfType<TreeCode>();
        head = &detector->gameObject();
        seconds(1.0f);
        logic->ObjectivePanelClose();
    }
    GameObject& named(const char* name) { return *engine.find(name, true); }
};

TEST(TreeCode, TreeAreaObjectiveIsShownOnlyOnTheFirstStay) {
    ForestryLevel f;
    GameObject& area = f.named("treeArea");
    ASSERT_FALSE(f.logic->objectivePanel->activeSelf());
    f.engine.sendTriggerStay(*f.head, area);
    EXPECT_TRUE(f.detector->InTreeAreaOnce);
    EXPECT_TRUE(f.logic->objectivePanel->activeSelf());
    EXPECT_TRUE(f.logic->OnceTimeOfTimer);
    EXPECT_EQ(f.logic->GameState->text, f.logic->MsgToShow[1]);
    EXPECT_EQ(f.logic->FuelAnim->speed, 0.0f);
    EXPECT_TRUE(f.detector->VehicleControl->activeSelf());
    EXPECT_TRUE(f.detector->MachineControl->activeSelf());

    f.logic->ObjectivePanelClose();
    // Swaps the two rects first, so that the exit below has something to put back.
    f.detector->MAchineControllerREct();
    EXPECT_TRUE(f.detector->MachineControlRect->activeSelf());
    EXPECT_FALSE(f.detector->VehicleControlRect->activeSelf());
    f.engine.sendTriggerExit(*f.head, area);
    EXPECT_FALSE(f.detector->VehicleControl->activeSelf());
    EXPECT_FALSE(f.detector->MachineControl->activeSelf());
    EXPECT_TRUE(f.detector->VehicleControlRect->activeSelf());
    EXPECT_FALSE(f.detector->MachineControlRect->activeSelf());

    // The exit hides the controls but does not re-arm the objective: further stays bring the
    // controls back, while the panel stays closed and the timer flag stays false.
    f.engine.sendTriggerStay(*f.head, area);
    f.engine.sendTriggerStay(*f.head, area);
    EXPECT_FALSE(f.logic->objectivePanel->activeSelf());
    EXPECT_FALSE(f.logic->OnceTimeOfTimer);
    EXPECT_TRUE(f.detector->MachineControl->activeSelf());
}

TEST(TreeCode, CutOnlyWithTheHeadAtATreeBase) {
    ForestryLevel f;
    RespawnIt& cutting = *f.engine.findObjectOfType<RespawnIt>();
    GameObject& base = f.named("Trunk_Base");
    GameObject& tree = f.named("CuttableTree");
    // No base has been entered yet, so the call must neither fell the tree nor schedule the
    // delayed step.
    cutting.PlayAnimation();
    EXPECT_TRUE(tree.activeSelf());
    EXPECT_FALSE(cutting.isInvoking("PlatyDelay"));

    f.engine.sendTriggerEnter(*f.head, base);
    EXPECT_TRUE(f.detector->ChainMAchine);
    EXPECT_EQ(f.detector->CurrentTree, &tree);
    EXPECT_TRUE(f.detector->AnimationButton->activeSelf());
    f.engine.sendTriggerExit(*f.head, base);
    EXPECT_FALSE(f.detector->ChainMAchine);
    EXPECT_FALSE(f.detector->AnimationButton->activeSelf());

    // The exit above took the cut button away, so the head has to enter again before a cut can
    // work.
    f.engine.sendTriggerEnter(*f.head, base);
    cutting.PlayAnimation();
    EXPECT_FALSE(tree.activeSelf());
    EXPECT_FALSE(f.detector->AnimationButton->activeSelf());
    EXPECT_FALSE(cutting.gameObject().getComponent<Animator>()->enabled());
    // The cut leaves the Animator disabled at first; the state is reached only after a delay,
    // hence the wait of just over a second.
    f.seconds(1.05f);
    EXPECT_TRUE(cutting.gameObject().getComponent<Animator>()->isInState("wodcutting"));
}

}  // namespace
}  // namespace lv::test
