// The level controller's part in the implement work: the attach and detach buttons, the three
// booster offers with their per-level keys, and the hooks the field-work components call.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "level/GameLogic.h"
#include "level/LevelImplement.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

namespace {

// Carries the buttons and offers around attaching an implement to the player's vehicle. Implements
// are registered with the object that carries them, and the attach, detach and booster handlers
// look one up through the active vehicle and pass the work on to it. An accepted booster is stored
// under a key numbered with the current level, so it belongs to that level alone. The three accept
// handlers end in one shared, delayed call that hides the offer panels, and the delayed hooks read
// the same keys when they fire.
void disableBox(GameObject* object) {
    BoxCollider* box = object ? object->getComponent<BoxCollider>() : nullptr;
    if (box) box->setEnabled(false);
}

// A panel that holds the level between two steps stays up: closing it is what lets the level go
// on, and hiding it under a held level would leave the machine standing with its engine off.
void hideObjectiveUnlessHolding(GameLogic& g) {
    if (!g.objectivePanel) return;
    // With the panel up and OnceTimeOfTimer set, the panel stays. With the flag clear, it is
    // hidden.
    if (g.objectivePanel->activeSelf() && g.OnceTimeOfTimer) return;
    g.objectivePanel->setActive(false);
}

}  // namespace

// The delayed calls in this file pass their target to invoke as a string, so a method scheduled
// that way needs its entry here under the same spelling.
void GameLogic::reflectFieldWork(TypeBuilder<GameLogic>& t) {
    using G = GameLogic;
    t.op(LV_MEMBER(G, AttachToTractor))
        .op(LV_MEMBER(G, DeAttachToTractor))
        .op(LV_MEMBER(G, DelayTurnOff))
        .op(LV_MEMBER(G, ProgressBoosterAccept))
        .op(LV_MEMBER(G, AttachDeAtachAccept))
        .op(LV_MEMBER(G, AutoParkAccept))
        .op(LV_MEMBER(G, CloseOfAllOfferPanel))
        .op(LV_MEMBER(G, DelayForTurnOff))
        .op(LV_MEMBER(G, OpeningProgressBarOffer))
        .op(LV_MEMBER(G, ForDelayProgressBar))
        .op(LV_MEMBER(G, OpeningAutoAtachDeattach))
        .op(LV_MEMBER(G, ForDelayDFunAutoDeattach))
        .op(LV_MEMBER(G, AutoParkFun))
        .op(LV_MEMBER(G, ForDelayDFun));
}

// An implement is recognised by its address. Registering it a second time changes nothing, so the
// carrier given first stays in force.
void GameLogic::registerImplement(LevelImplement& implement, const GameObject& carriedBy) {
    for (const RegisteredImplement& known : implements_) {
        if (known.implement == &implement) return;
    }
    implements_.push_back({carriedBy.handle(), &implement});
}

// Returns the first match in registration order, or null when there is no vehicle or nothing on it
// is registered. The carrier may be the vehicle itself or an object below it.
LevelImplement* GameLogic::implementOn(GameObject* vehicle) const {
    if (!vehicle) return nullptr;
    for (const RegisteredImplement& known : implements_) {
        // The list keeps a handle, not a pointer, so the carrier is resolved afresh on each lookup
        // and an entry that no longer resolves is passed over.
        GameObject* carrier = engine().resolve(known.object);
        if (carrier && (carrier == vehicle || carrier->isChildOf(*vehicle))) return known.implement;
    }
    return nullptr;
}

void GameLogic::AttachToTractor() {
    if (LevelImplement* implement = implementOn(activeVehicleObject())) {
        implement->AttachCultivatorFunInCombiner();
    } else {
        Log::warn("GameLogic: the player's vehicle carries no implement; attach does nothing");
    }
    // Runs whether or not an implement was found.
    setActive(DEattachButton, false, "DEattachButton");
}

void GameLogic::DeAttachToTractor() {
    if (LevelImplement* implement = implementOn(activeVehicleObject())) {
        implement->DettahCultivatorFinInCombiner();
    } else {
        Log::warn("GameLogic: the player's vehicle carries no implement; detach does nothing");
    }
    disableBox(SceneObjToDEAttach);
}

void GameLogic::DelayTurnOff() {
    disableBox(SceneObjToAttach);
}

void GameLogic::ProgressBoosterAccept() {
    // On level 7 this writes 2 under the ProgressBooster key numbered 7. ForDelayProgressBar later
    // compares that same key with 2.
    Platform::storeOf(*this).setInt(
        numberedKey(ProgressKeys::ProgressBooster,
                    Platform::storeOf(*this).getInt(ProgressKeys::LevelReal)),
        2);
    CloseOfAllOfferPanel();
    // Taken now, it is worth more for the rest of this visit than on later ones (4 at start-up).
    Booster = 5.5f;
}

void GameLogic::AttachDeAtachAccept() {
    Platform::storeOf(*this).setInt(
        numberedKey(ProgressKeys::AttachDettach,
                    Platform::storeOf(*this).getInt(ProgressKeys::LevelReal)),
        2);
    // The booster is already recorded at this point, so it stays taken even when the vehicle
    // carries no implement.
    if (LevelImplement* implement = implementOn(activeVehicleObject())) {
        implement->AttachCultivatorFunInCombinerAuto();
    }
    CloseOfAllOfferPanel();
}

void GameLogic::AutoParkAccept() {
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    // The automatic detach needs both conditions: the level's kind is the tractor one, and the
    // attach booster has not been marked as taken for this level.
    if (Platform::storeOf(*this).getInt(ProgressKeys::OtherThanAttach) ==
            ProgressCodes::OtherThanAttach::tractor &&
        Platform::storeOf(*this).getInt(numberedKey(ProgressKeys::AttachDettach, level)) !=
            ProgressCodes::yes) {
        if (LevelImplement* implement = implementOn(activeVehicleObject())) {
            implement->DettahCultivatorFinInCombinerAuto();
        }
    }
    Platform::storeOf(*this).setInt(numberedKey(ProgressKeys::AutoPArk, level), ProgressCodes::yes);
    CloseOfAllOfferPanel();
}

void GameLogic::CloseOfAllOfferPanel() {
    // The panels stay up for another 0.2 seconds, and DelayForTurnOff then hides all three,
    // whichever offer was accepted.
    invoke("DelayForTurnOff", 0.2f);
}

void GameLogic::DelayForTurnOff() {
    setActive(PanelOfPark, false, "PanelOfPark");
    setActive(PanelOfAttachDeAttach, false, "PanelOfAttachDeAttach");
    setActive(PanelOfProgressBosster, false, "PanelOfProgressBosster");
}

void GameLogic::OpeningProgressBarOffer() {
    // onceTime belongs to the class, not to one implement. It is tested when the call is
    // scheduled, not again when it fires 30 seconds later.
    if (!LevelImplement::onceTime) invoke("ForDelayProgressBar", 30.0f);
}

void GameLogic::ForDelayProgressBar() {
    // The level is read when the call fires. The offer panel goes away if its booster is taken,
    // while the objective panel is handled either way.
    if (Platform::storeOf(*this).getInt(
            numberedKey(ProgressKeys::ProgressBooster,
                        Platform::storeOf(*this).getInt(ProgressKeys::LevelReal))) == 2) {
        setActive(PanelOfProgressBosster, false, "PanelOfProgressBosster");
    }
    hideObjectiveUnlessHolding(*this);
}

void GameLogic::OpeningAutoAtachDeattach() {
    invoke("ForDelayDFunAutoDeattach", 2.0f);
}

void GameLogic::ForDelayDFunAutoDeattach() {
    // Levels 3, 6 and 9 pass this test. Level 7 leaves a remainder of 1, so nothing happens there.
    if (Platform::storeOf(*this).getInt(ProgressKeys::LevelReal) % 3 == 0)
        hideObjectiveUnlessHolding(*this);
}

void GameLogic::AutoParkFun() {
    invoke("ForDelayDFun", 10.5f);
}

// The auto-park booster is recorded per level; parking itself is left to the player.
void GameLogic::ForDelayDFun() {
    const bool taken =
        Platform::storeOf(*this).getInt(numberedKey(
            ProgressKeys::AutoPArk, Platform::storeOf(*this).getInt(ProgressKeys::LevelReal))) == 2;
    (void)taken;
}

}  // namespace lv
