/*
 * Runs a harvest from trigger and collision events. Plants entering the trigger go to cutPlant,
 * which drops bales and moves the progress bar until harvestDone sets onceTime. StartDropiing
 * needs that flag and InTiggerOfDropSeed; it freezes the machine and schedules StopDropiing, which
 * frees it and opens the last drive. Collisions fill a separate damage bar that can bring up the
 * respawn canvas. The static flags are shared by all harvesters and outlive a scene, so start
 * resets them.
 */
#include "fieldwork/HarvesterTest.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "fieldwork/FieldWorkSteps.h"
#include "fieldwork/FlagListText.h"
#include "fieldwork/VolumeNames.h"
#include "level/ContinueResets.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(HarvesterTest)

bool HarvesterTest::InTiggerOfDropSeed = false;
bool HarvesterTest::oncetime2 = false;
std::array<bool, 3> HarvesterTest::eventbool{};

namespace {
// Registered during static initialisation, so the reset is in place before a harvester starts. It
// lets the damage limit be reported again after a continue, when start may not run.
const bool continueClears = ContinueResets::add([] { HarvesterTest::oncetime2 = false; });
}  // namespace

void HarvesterTest::reflect(TypeBuilder<HarvesterTest>& t) {
    using H = HarvesterTest;
    t.field(LV_MEMBER(H, animRotate))
        .field(LV_MEMBER(H, blockOfGrass))
        .field(LV_MEMBER(H, PositionOfGrassPack))
        .property(
            "fORoTHERcORNlIKE",
            [](const H& h) {
                // Shown as the material's name only; the setter below refuses writes, since a name
                // is not enough to set the material.
                return h.fORoTHERcORNlIKE ? h.fORoTHERcORNlIKE->name : std::string();
            },
            [](H&, const Value&) { return false; })
        .field(LV_MEMBER(H, LastDrive))
        .field(LV_MEMBER(H, DropButton))
        .field(LV_MEMBER(H, DropingSeedEffect))
        .field(LV_MEMBER(H, grainCubefill))
        .field(LV_MEMBER(H, MainCanvasOfGame))
        .field(LV_MEMBER(H, GuideArrow))
        .field(LV_MEMBER(H, TotalCropsAll))
        .field(LV_MEMBER(H, gamemangager))
        .field(LV_MEMBER(H, onceTime))
        .field(LV_MEMBER(H, Count))
        .field(LV_MEMBER(H, Count2))
        .field(LV_MEMBER(H, PercentageProgress))
        .property(
            "InTiggerOfDropSeed", [](const H&) { return InTiggerOfDropSeed; },
            [](H&, const Value& v) { return valueToBool(v, InTiggerOfDropSeed); })
        .property(
            "oncetime2", [](const H&) { return oncetime2; },
            [](H&, const Value& v) { return valueToBool(v, oncetime2); })
        .property(
            "eventbool", [](const H&) { return FlagListText::format(eventbool); },
            [](H&, const Value& v) { return FlagListText::parse(v, eventbool); })
        .elements(std::span<bool>(eventbool));
    t.op(LV_MEMBER(H, StartDropiing))
        .op(LV_MEMBER(H, StopDropiing))
        .op(LV_MEMBER(H, FieldWorkDone));
}

void HarvesterTest::start() {
    (void)continueClears;
    onceTime = false;
    InTiggerOfDropSeed = false;
    eventbool.fill(false);
    // A damage limit reported in an earlier level must not keep this one from reporting its own.
    oncetime2 = false;
    // A controller assigned in the scene is kept. If none is found, the trigger, collision and
    // unloading code returns early instead of using a null pointer.
    if (!gamemangager) gamemangager = engine().findObjectOfType<GameLogic>();
    if (!gamemangager) Log::warn("HarvesterTest: no level controller; the harvest is not reported");

    const int level = FieldWorkSteps::level(engine());
    // Levels 21 to 30 keep the bale's own material; level 20 or 31 gets the replacement.
    if (level < 21 || level > 30) {
        MeshRenderer* bale = blockOfGrass ? blockOfGrass->getComponent<MeshRenderer>() : nullptr;
        if (bale && fORoTHERcORNlIKE) {
            // Set on the template, before dropBale makes copies of it.
            bale->setMaterial(fORoTHERcORNlIKE);
        } else {
            Log::warn("HarvesterTest: no bale renderer or bale material; the bale keeps its look");
        }
    }
}

void HarvesterTest::onTriggerEnter(GameObject& other) {
    if (!gamemangager) return;
    if (other.name() == VolumeNames::fieldSurface) {
        FieldWorkSteps::setActive(GuideArrow, false);
        // Off and on again: the reel starts turning from the beginning.
        if (animRotate) {
            animRotate->setEnabled(false);
            animRotate->setEnabled(true);
        }
    }
    // These checks are separate rather than chained, so one object may match by name and by tag.
    if (other.compareTag(VolumeNames::plantTag)) cutPlant(other);
    if (VolumeNames::is(other, VolumeNames::fieldIndication)) {
        gamemangager->OpeningProgressBarOffer();
        setMarkerMesh(other, false);
        if (!onceTime) FieldWorkSteps::setActive(GuideArrow, false);
    }
    if (VolumeNames::is(other, VolumeNames::lastDrive)) gamemangager->ClearCanvasShow();
}

// Undoes what entering did: the reel stops, and a field marker reappears unless the harvest is
// done. The arrow comes back either way.
void HarvesterTest::onTriggerExit(GameObject& other) {
    if (other.name() == VolumeNames::fieldSurface) {
        if (animRotate) animRotate->setEnabled(false);
    } else if (VolumeNames::is(other, VolumeNames::fieldIndication)) {
        if (!onceTime) setMarkerMesh(other, true);
        FieldWorkSteps::setActive(GuideArrow, true);
    }
}

// Count runs towards the next bale and restarts at zero; Count2 keeps the total that drives
// progress.
void HarvesterTest::cutPlant(GameObject& plant) {
    ++Count;
    if (Animator* cut = plant.getComponent<Animator>()) cut->setEnabled(true);
    // The count restarts even if the bale could not be made, so a missing template is warned about
    // once per 80 plants, not for every plant after that.
    if (Count >= plantsPerBale) {
        dropBale();
        Count = 0;
    }
    ++Count2;
    // The progress booster is for implements and sprayers: the harvester counts plants only.
    PercentageProgress = gamemangager->MultiplyForPercentage * static_cast<float>(Count2);
    // The bar takes 0..1. With a MultiplyForPercentage of 0.5, 100 plants give 50 per cent and a
    // fill of 0.5, and the harvest is done at plant 190.
    if (gamemangager->ProgressBar)
        gamemangager->ProgressBar->setFillAmount(PercentageProgress / 100.0f);
    if (PercentageProgress >= doneAtPercent && !onceTime) harvestDone();
}

void HarvesterTest::dropBale() {
    if (!blockOfGrass || !PositionOfGrassPack) {
        Log::warn("HarvesterTest: no bale template or bale place; no bale dropped");
        return;
    }
    // The bale lies where the marker object is but is turned like the harvester.
    GameObject& bale = engine().instantiate(
        *blockOfGrass, PositionOfGrassPack->transform().position(), transform().rotation());
    // The template waits out of sight; its copies lie in the field.
    bale.setActive(true);
}

void HarvesterTest::harvestDone() {
    GameLogic& g = *gamemangager;
    g.playOneShot(g.EventHapeningclip);
    // The harvest ends at 95 per cent, so the bar is filled up here to show it as complete.
    if (g.ProgressBar) g.ProgressBar->setFillAmount(1.0f);
    eventbool[0] = true;
    FieldWorkSteps::replayFade(g.FadeInFadeOut);
    FieldWorkSteps::setActive(DropButton, true);
    g.holdLevel(1);
    // Clears the plants left standing as well as those already cut.
    for (GameObject* plant : TotalCropsAll) FieldWorkSteps::setActive(plant, false);
    // From here StartDropiing can unload, markers stay hidden on exit, and cutPlant does not
    // report the harvest again.
    onceTime = true;
    FieldWorkSteps::setActive(GuideArrow, true);
}

void HarvesterTest::onCollisionEnter(const Collision& collision) {
    if (!gamemangager || FieldWorkSteps::isGround(collision.other)) return;
    Image* damage = gamemangager->DamageImage;
    if (!damage) return;
    // At 0.03 a hit, an empty bar passes 1 on the 34th hit (33 hits give 0.99).
    damage->setFillAmount(damage->fillAmount() + damagePerHit);
    // Later hits still find a full bar, so without oncetime2 each would bring the canvas up again.
    if (damage->fillAmount() >= 1.0f && !oncetime2) {
        // Stored before the canvas is shown, so the reason is already there for anything that
        // reads it from then on.
        Platform::storeOf(*this).setInt(ProgressKeys::RespawnPref,
                                        ProgressCodes::RespawnPref::repair);
        gamemangager->RespawnCanvasShow();
        oncetime2 = true;
    }
}

void HarvesterTest::StartDropiing() {
    if (!gamemangager) return;
    GameLogic& g = *gamemangager;
    if (InTiggerOfDropSeed && onceTime) {
        eventbool[1] = true;
        FieldWorkSteps::setActive(MainCanvasOfGame, false);
        FieldWorkSteps::setActive(DropingSeedEffect, true);
        setFrozen(true);
        // Called by name after five seconds, so renaming StopDropiing means changing this string
        // too. The machine stays frozen until that call.
        invoke("StopDropiing", unloadSeconds);
        FieldWorkSteps::setActive(GuideArrow, false);
        FieldWorkSteps::setActive(grainCubefill, true);
        return;
    }
    // Not at the truck yet, or nothing harvested: the objective says where to go.
    FieldWorkSteps::setActive(g.objectivePanel, true);
    g.showMessage(2);
    g.setFuelGaugeSpeed(0.0f);
    g.setVehicleEngine(false);
}

// Runs when the unloading time is over. It brings the canvas and arrow back, takes the drop button
// away and shows the last drive before the machine is freed.
void HarvesterTest::StopDropiing() {
    if (!gamemangager) return;
    GameLogic& g = *gamemangager;
    FieldWorkSteps::setActive(GuideArrow, true);
    FieldWorkSteps::setActive(MainCanvasOfGame, true);
    FieldWorkSteps::setActive(DropingSeedEffect, false);
    FieldWorkSteps::replayFade(g.FadeInFadeOut);
    FieldWorkSteps::setActive(DropButton, false);
    g.holdLevel(3);
    FieldWorkSteps::setActive(LastDrive, true);
    setFrozen(false);
    g.AutoParkFun();
}

// Moves straight to the last drive with no unloading. It sets the same step flag and level hold as
// harvestDone but leaves onceTime alone, so StartDropiing gains nothing from it.
void HarvesterTest::FieldWorkDone() {
    if (!gamemangager) return;
    GameLogic& g = *gamemangager;
    eventbool[0] = true;
    FieldWorkSteps::setActive(DropButton, false);
    FieldWorkSteps::replayFade(g.FadeInFadeOut);
    g.holdLevel(1);
    FieldWorkSteps::setActive(GuideArrow, true);
    FieldWorkSteps::setActive(LastDrive, true);
}

void HarvesterTest::setFrozen(bool frozen) {
    Rigidbody* body = FieldWorkSteps::bodyOf(gameObject());
    if (!body) {
        Log::warn("HarvesterTest: no body on the harvester; it is not held while unloading");
        return;
    }
    // Only the position locks come and go: any rotation locks of the machine stay.
    if (frozen) {
        body->constraints |= RigidbodyConstraints::FreezePosition;
        // The speed is cleared along with the lock, so the machine starts its hold at rest.
        body->setVelocity(Vec3{});
    } else {
        body->constraints &= ~RigidbodyConstraints::FreezePosition;
    }
}

// Hides only the mesh. The marker object stays active because its exit event has to show the mesh
// again.
void HarvesterTest::setMarkerMesh(GameObject& marker, bool visible) {
    if (MeshRenderer* mesh = marker.getComponent<MeshRenderer>()) mesh->setEnabled(visible);
}

}  // namespace lv
