/*
 * Runs the cutting of a tree as a chain of delayed calls and animation events. PlayAnimation needs
 * a TreeCode that reports a tree in reach; it hides that tree and schedules PlatyDelay, which
 * starts the cutting state. The four base methods then go through dropLog, which swaps one
 * animated log for its physical twin, and Complete schedules the call that clears the level
 * through gamemangager.
 */
#include "fieldwork/RespawnIt.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "fieldwork/TreeCode.h"
#include "level/GameLogic.h"

namespace lv {

namespace {

constexpr char kCuttingState[] = "wodcutting";

}  // namespace

LV_REFLECT(RespawnIt)

void RespawnIt::reflect(TypeBuilder<RespawnIt>& t) {
    using R = RespawnIt;
    t.field(LV_MEMBER(R, FirstBase))
        .field(LV_MEMBER(R, SecondBase))
        .field(LV_MEMBER(R, thirdBase))
        .field(LV_MEMBER(R, FourthBase))
        .field(LV_MEMBER(R, FirstBaseReal))
        .field(LV_MEMBER(R, SecondBaseReal))
        .field(LV_MEMBER(R, thirdBaseReal))
        .field(LV_MEMBER(R, FourthBaseReal))
        .field(LV_MEMBER(R, AnimationButton))
        .field(LV_MEMBER(R, gamemangager))
        .op(LV_MEMBER(R, PlayAnimation))
        .op(LV_MEMBER(R, PlatyDelay))
        .op(LV_MEMBER(R, FirstBaseFun))
        .op(LV_MEMBER(R, SecondBaseFun))
        .op(LV_MEMBER(R, ThirdBaseFun))
        .op(LV_MEMBER(R, FourthBaseFun))
        .op(LV_MEMBER(R, Complete))
        .op(LV_MEMBER(R, CompleteDelay));
}

// Does nothing unless TreeCode has ChainMAchine set, so a press away from a trunk leaves the
// button and the tree as they are.
void RespawnIt::PlayAnimation() {
    TreeCode* detector = engine().findObjectOfType<TreeCode>();
    if (!detector || !detector->ChainMAchine) return;
    if (gamemangager && gamemangager->FadeInFadeOut) {
        // Switching off and on again makes an already active fade object go through activation
        // once more; setting true alone would change nothing on it.
        gamemangager->FadeInFadeOut->setActive(false);
        gamemangager->FadeInFadeOut->setActive(true);
    }
    if (detector->CurrentTree) detector->CurrentTree->setActive(false);
    // The animator stays off for the second before PlatyDelay, so the cutting does not run while
    // the tree is being swapped out.
    if (Animator* animator = gameObject().getComponent<Animator>()) animator->setEnabled(false);
    // The delayed call names its method as text, so renaming PlatyDelay means changing this string
    // too.
    invoke("PlatyDelay", 1.0f);
    if (AnimationButton) AnimationButton->setActive(false);
}

void RespawnIt::PlatyDelay() {
    Animator* animator = gameObject().getComponent<Animator>();
    if (!animator) {
        Log::warn("RespawnIt: no wood-cutting animation on " + gameObject().name());
        return;
    }
    animator->setEnabled(true);
    animator->Play(kCuttingState);
}

// Takes the physical log first and the animated one second; the fields ending in Real hold the
// animated ones. If either is missing, neither is touched.
void RespawnIt::dropLog(GameObject* log, GameObject* animated) {
    if (!log || !animated) {
        Log::warn("RespawnIt: a log of the cutting animation is missing");
        return;
    }
    // The pose is copied before gravity and the collider come on, so the log starts to fall from
    // where the animation left it.
    log->transform().setPositionAndRotation(animated->transform().position(),
                                            animated->transform().rotation());
    if (Rigidbody* body = log->getComponent<Rigidbody>()) body->useGravity = true;
    if (BoxCollider* box = log->getComponent<BoxCollider>()) box->setEnabled(true);
    animated->setActive(false);
}

void RespawnIt::FirstBaseFun() {
    dropLog(FirstBase, FirstBaseReal);
}

void RespawnIt::SecondBaseFun() {
    dropLog(SecondBase, SecondBaseReal);
}

void RespawnIt::ThirdBaseFun() {
    dropLog(thirdBase, thirdBaseReal);
}

void RespawnIt::FourthBaseFun() {
    dropLog(FourthBase, FourthBaseReal);
}

void RespawnIt::Complete() {
    invoke("CompleteDelay", 1.0f);
}

void RespawnIt::CompleteDelay() {
    if (gamemangager) {
        gamemangager->ClearCanvasShow();
    } else {
        Log::warn("RespawnIt: no level controller to clear the level");
    }
}

}  // namespace lv
