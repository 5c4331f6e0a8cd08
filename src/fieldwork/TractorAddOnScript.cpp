/*
 * Turns the tractor's contacts into level events. start finds the GameLogic that both handlers
 * depend on; without it they return at once. Trigger volumes clear the level, scare a bird or
 * start the automatic detach call, while collisions fill the damage bar and open the repair offer
 * when it is full. The static oncetime2 keeps that offer from reopening on every further knock,
 * until a continue or the next start resets it.
 */
#include "fieldwork/TractorAddOnScript.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PathMover.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "fieldwork/FieldWorkSteps.h"
#include "fieldwork/VolumeNames.h"
#include "fieldwork/combinerScript.h"
#include "level/ContinueResets.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "scenery/BIRDSCONTROLLER.h"

namespace lv {

LV_REFLECT(TractorAddOnScript)

bool TractorAddOnScript::oncetime2 = false;

namespace {
// Registered during static initialisation, so the reset is in place before any tractor starts. It
// touches only the static flag and needs no live component.
const bool continueClears = ContinueResets::add([] { TractorAddOnScript::oncetime2 = false; });
}  // namespace

void TractorAddOnScript::reflect(TypeBuilder<TractorAddOnScript>& t) {
    using T = TractorAddOnScript;
    t.field(LV_MEMBER(T, combinerCode))
        .field(LV_MEMBER(T, gamelogic))
        .property(
            "oncetime2", [](const T&) { return oncetime2; },
            [](T&, const Value& v) { return valueToBool(v, oncetime2); });
}

void TractorAddOnScript::start() {
    (void)continueClears;
    // A static value outlives the level, so it is cleared here; left true, it would block the
    // repair offer in the next one. This and the Fuel reset come before the GameLogic lookup and
    // happen even if that fails.
    oncetime2 = false;
    Platform::storeOf(*this).setInt(ProgressKeys::Fuel, 0);
    gamelogic = engine().findObjectOfType<GameLogic>();
    if (!gamelogic) {
        Log::warn(
            "TractorAddOnScript: no level controller; knocks and destinations are not reported");
        return;
    }
    if (gamelogic->DamageImage) gamelogic->DamageImage->setFillAmount(0.0f);
}

void TractorAddOnScript::onTriggerEnter(GameObject& other) {
    if (!gamelogic) return;
    if (VolumeNames::is(other, VolumeNames::lastDrive)) {
        gamelogic->ClearCanvasShow();
    } else if (VolumeNames::isCrow(other)) {
        // A volume that counts as a crow by name or tag may lack the bird component; it is then
        // ignored.
        if (BIRDSCONTROLLER* bird = other.getComponent<BIRDSCONTROLLER>()) bird->Fly();
    } else if (other.name() == VolumeNames::autoAttach && other.activeInHierarchy()) {
        const int level = FieldWorkSteps::level(engine());
        // The stored answer is kept per level number. If it is already yes, the volume stays in
        // the scene and nothing is called.
        if (Platform::storeOf(*this).getInt(numberedKey(ProgressKeys::AttachDettach, level)) ==
            ProgressCodes::yes)
            return;
        gamelogic->ForDelayDFunAutoDeattach();
        // Out at once as well: the tractor's other volumes may still report it this step.
        other.setActive(false);
        // The inactive state set above is what the activeInHierarchy test sees if the same volume
        // is reported again, so the call on gamelogic is not repeated.
        engine().destroy(other);
    }
}

// Ground contact is no knock. Each other hit adds 0.032525: from an empty bar, 30 hits give
// 0.97575 and the 31st passes 1.0 and opens the offer.
void TractorAddOnScript::onCollisionEnter(const Collision& collision) {
    if (!gamelogic || FieldWorkSteps::isGround(collision.other)) return;
    if (Image* damage = gamelogic->DamageImage) {
        damage->setFillAmount(damage->fillAmount() + damagePerHit);
        if (damage->fillAmount() >= 1.0f && !oncetime2) {
            // The repair code is stored before the panel opens, because the fuel offer uses the
            // same RespawnCanvasShow call with a different code.
            Platform::storeOf(*this).setInt(ProgressKeys::RespawnPref,
                                            ProgressCodes::RespawnPref::repair);
            gamelogic->RespawnCanvasShow();
            oncetime2 = true;
            gamelogic->ReasonOfLevelFailed = 2;
        }
    }
    if (collision.other && collision.other->name() == VolumeNames::cattle) {
        // The cow stops where it was hit.
        if (Animator* animator = collision.other->getComponent<Animator>())
            animator->SetInteger("Cattle", 3);
        if (PathMover* path = collision.other->getComponent<PathMover>()) path->Stop();
    }
}

}  // namespace lv
