/*
 * Takes an implement through one job, driven by trigger callbacks and button calls. Zones set
 * flags as the tractor enters and leaves them, and the attach and detach calls test those flags
 * before they act. start() has to run first: it clears the class-wide state, finds the controller
 * and registers with it. IsMachineAttached then opens the way for counting field pieces and for
 * the entry gate. Finishing the field latches onceTime and parking latches onceTimeDeattach, so
 * neither stage repeats.
 */
#include "fieldwork/combinerScript.h"

#include "engine/anim/Tweener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "fieldwork/FieldWorkSteps.h"
#include "fieldwork/FlagListText.h"
#include "fieldwork/TutorialLink.h"
#include "fieldwork/VolumeNames.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"
#include "scenery/RoataionScript.h"

namespace lv {

LV_REFLECT(combinerScript)

std::array<bool, 4> combinerScript::eventbool{};

void combinerScript::reflect(TypeBuilder<combinerScript>& t) {
    using C = combinerScript;
    // onceTime and eventbool go through property() because they are static: the lambdas ignore the
    // instance they are given, and a value set through one implement holds for the whole class.
    t.field(LV_MEMBER(C, tutorialCode))
        .field(LV_MEMBER(C, ArrowguideScript))
        .field(LV_MEMBER(C, AllBox))
        .field(LV_MEMBER(C, startRotationOfMachine))
        .field(LV_MEMBER(C, ValueOfXRotation))
        .field(LV_MEMBER(C, IsMachineAttached))
        .field(LV_MEMBER(C, HalObj))
        .field(LV_MEMBER(C, fadeInFadeOut))
        .field(LV_MEMBER(C, isrotate))
        .property(
            "onceTime", [](const C&) { return onceTime; },
            [](C&, const Value& v) { return valueToBool(v, onceTime); })
        .property(
            "eventbool", [](const C&) { return FlagListText::format(eventbool); },
            [](C&, const Value& v) { return FlagListText::parse(v, eventbool); })
        .elements(std::span<bool>(eventbool))
        .field(LV_MEMBER(C, onceTimeDeattach))
        .field(LV_MEMBER(C, onceTimeAttachTut))
        .field(LV_MEMBER(C, onceTimeDEAttachTut))
        .field(LV_MEMBER(C, RotationOfmachine))
        .field(LV_MEMBER(C, counterOfProgress))
        .field(LV_MEMBER(C, PercentageProgress))
        .field(LV_MEMBER(C, gamemangager))
        .field(LV_MEMBER(C, rs))
        .field(LV_MEMBER(C, InAttachTriggerStayBool))
        .field(LV_MEMBER(C, InDEAttachTriggerStayBool))
        .field(LV_MEMBER(C, TempCultivatorColider))
        .field(LV_MEMBER(C, Sphere))
        .field(LV_MEMBER(C, lINEENAblw))
        .field(LV_MEMBER(C, BxOfEnter));
    // start() schedules DelayOFArrowOn by its name as a string, so renaming that method means
    // changing the string too.
    t.op(LV_MEMBER(C, DelayOFArrowOn))
        .op(LV_MEMBER(C, rotate))
        .op(LV_MEMBER(C, AttachSpecificObj))
        .op(LV_MEMBER(C, DeAttachSpecificObj))
        .op(LV_MEMBER(C, AttachCultivatorFunInCombiner))
        .op(LV_MEMBER(C, DettahCultivatorFinInCombiner))
        .op(LV_MEMBER(C, AttachCultivatorFunInCombinerAuto))
        .op(LV_MEMBER(C, DettahCultivatorFinInCombinerAuto));
}

void combinerScript::start() {
    // Both flags are static and would carry over from an implement that ran earlier; a leftover
    // onceTime would stop field pieces from counting at all.
    onceTime = false;
    eventbool.fill(false);
    IsMachineAttached = false;
    // Sets the angle directly, so the implement begins in its pose instead of swinging into it
    // over tiltSeconds.
    tilt(startRotationOfMachine, false);

    gamemangager = engine().findObjectOfType<GameLogic>();
    if (gamemangager) {
        gamemangager->registerImplement(*this, gameObject());
    } else {
        Log::warn("combinerScript: no level controller; the field work is not reported");
    }
    InAttachTriggerStayBool = false;
    InDEAttachTriggerStayBool = false;
    // The list is also a reflected field, so whatever the scene data put there is dropped before
    // the machine's own boxes are collected. The attach and detach calls rely on back() being the
    // implement's box.
    AllBox.clear();
    FieldWorkSteps::machineOf(gameObject()).getComponents(AllBox);
    if (gamemangager && gamemangager->ProgressBar) gamemangager->ProgressBar->setFillAmount(0.0f);

    // Every level after the first one counts as past the tractor tutorial.
    if (FieldWorkSteps::sceneNumber(*this) > 1)
        Platform::storeOf(*this).setInt(ProgressKeys::TutorialPref, 4);
    tutorialCode = TutorialLink::find(scene());

    // With a stored value above 0 the arrow shows at once, otherwise it is hidden; DelayOFArrowOn
    // turns it on 0.3 seconds later in either case.
    setArrow(Platform::storeOf(*this).getInt(ProgressKeys::TutorialPref) > 0);
    invoke("DelayOFArrowOn", 0.3f);
}

void combinerScript::DelayOFArrowOn() {
    setArrow(true);
}

void combinerScript::onTriggerStay(GameObject& other) {
    if (!gamemangager) return;
    if (VolumeNames::isAttachZone(other) && !IsMachineAttached) {
        FieldWorkSteps::showButton(gamemangager->attachButton);
        // Remembered so that AttachCultivatorFunInCombiner() can switch this zone off once the
        // implement is on.
        TempCultivatorColider = &other;
        InAttachTriggerStayBool = true;
        if (tutorialRunning() && !onceTimeAttachTut) {
            // The stay callback repeats for as long as the volumes overlap; this latch keeps the
            // tutorial prompt to a single call.
            onceTimeAttachTut = true;
            TutorialLink::call(tutorialCode, "PressAttachButton");
        }
    } else if (VolumeNames::isDetachZone(other) && !onceTimeDeattach) {
        FieldWorkSteps::showButton(gamemangager->DEattachButton);
        if (tutorialRunning() && !onceTimeDEAttachTut) {
            onceTimeDEAttachTut = true;
            TutorialLink::call(tutorialCode, "PressDettachButton");
        }
    }
}

void combinerScript::onTriggerExit(GameObject& other) {
    if (VolumeNames::isAttachZone(other)) {
        if (gamemangager) FieldWorkSteps::setActive(gamemangager->attachButton, false);
        InAttachTriggerStayBool = false;
    } else if (VolumeNames::isDetachZone(other)) {
        InDEAttachTriggerStayBool = false;
        if (gamemangager) FieldWorkSteps::setActive(gamemangager->DEattachButton, false);
    } else if (VolumeNames::is(other, VolumeNames::fieldIndication)) {
        setArrow(true);
    }
}

void combinerScript::onTriggerEnter(GameObject& other) {
    if (!gamemangager) return;
    // A piece touched with no implement attached stays active, because only countFieldPiece()
    // switches it off, so it can still count later.
    if (VolumeNames::is(other, VolumeNames::field) && IsMachineAttached && !onceTime)
        countFieldPiece(other);
    if (VolumeNames::is(other, VolumeNames::fieldIndication) && !onceTime) {
        setArrow(false);
        other.setActive(false);
    }
    if (VolumeNames::is(other, VolumeNames::lastDrive)) gamemangager->ClearCanvasShow();

    if (VolumeNames::isAttachZone(other)) {
        TempCultivatorColider = &other;
        InAttachTriggerStayBool = true;
    } else if (VolumeNames::isDetachZone(other)) {
        InDEAttachTriggerStayBool = true;
    } else if (VolumeNames::is(other, VolumeNames::enterGate)) {
        // Passing without an implement leaves the entry gate in place, so it still works once one
        // is attached.
        if (IsMachineAttached) enterGate(other);
    } else if (VolumeNames::is(other, VolumeNames::exitGate)) {
        exitGate(other);
    }
}

void combinerScript::countFieldPiece(GameObject& piece) {
    // A piece counts once: it goes out as it is worked.
    piece.setActive(false);
    // Worked example: with a multiplier of 4 and a booster of 1 each piece is worth 5, so piece 18
    // gives 90 and fills the bar to 0.9, and piece 19 gives 95 and finishes the field.
    ++counterOfProgress;
    // The current step times every piece so far, so a booster taken halfway also raises the
    // share of the pieces worked before it.
    PercentageProgress = (gamemangager->MultiplyForPercentage + gamemangager->Booster) *
                         static_cast<float>(counterOfProgress);
    if (gamemangager->ProgressBar)
        gamemangager->ProgressBar->setFillAmount(PercentageProgress / 100.0f);
    // Below doneAtPercent only the bar moves. From there on the field counts as finished although
    // pieces may remain, and the percentage jumps to 100 and the bar to 1.
    if (PercentageProgress < doneAtPercent) return;

    FieldWorkSteps::setActive(gamemangager->AllTriigerForProgrss, false);
    PercentageProgress = 100.0f;
    fieldDone();
    // From here onTriggerEnter() counts no more pieces and enterGate() no longer hides the arrow.
    onceTime = true;
    if (gamemangager->ProgressBar) gamemangager->ProgressBar->setFillAmount(1.0f);
    if (tutorialCode) TutorialLink::call(tutorialCode, "filedWorkDoneInTutorial");
    onFieldDone.invoke(engine());
}

// Uses the controller without testing it: the call comes from onTriggerEnter() through
// countFieldPiece(), and onTriggerEnter() returns early when there is none.
void combinerScript::fieldDone() {
    GameLogic& g = *gamemangager;
    g.playOneShot(g.EventHapeningclip);
    eventbool[1] = true;
    if (tutorialRunning()) {
        FieldWorkSteps::setActive(TutorialLink::object(tutorialCode, "DeattachytutorialObj"), true);
        TutorialLink::call(tutorialCode, "InFieldExit");
        TutorialLink::call(tutorialCode, "NowDeattachTrtactorMsg");
    }
    setArrow(true);
    if (g.fieldMeshRendrer) {
        Material& surface = g.fieldMeshRendrer->material();
        surface.mainTexture = g.CultivatedTexture;
        // A scale of 10 repeats the texture ten times along each axis instead of stretching it
        // once over the field.
        surface.mainTextureScale = Vec2{10.0f, 10.0f};
    }

    FieldWorkSteps::replayFade(g.FadeInFadeOut);
    FieldWorkSteps::setActive(g.SceneObjToDEAttach, true);
    // raisedAngle is 355 degrees, the same pose as -5.
    tilt(raisedAngle, true);
    FieldWorkSteps::setActive(g.FieldIndication, false);
    for (GameObject* s : Sphere) FieldWorkSteps::setActive(s, false);
    // This is the box of the last entry gate passed. exitGate() makes that gate's object active
    // again on the way out, so the box itself has to be off to keep the gate from triggering after
    // the work is done.
    if (BxOfEnter) BxOfEnter->setEnabled(false);
    if (lINEENAblw) {
        lINEENAblw->gameObject().setActive(false);
        lINEENAblw->setEnabled(false);
        lINEENAblw->time = 0.1f;
    }

    g.holdLevel(2);
    g.AutoParkFun();
}

// Swaps the gates, sets the working angle and starts the effects. onTriggerEnter() calls it only
// with the implement attached and the controller present, so neither is tested again here.
void combinerScript::enterGate(GameObject& gate) {
    GameLogic& g = *gamemangager;
    BxOfEnter = gate.getComponent<BoxCollider>();
    if (!onceTime) setArrow(false);
    FieldWorkSteps::setActive(g.FieldIndication, false);
    // The pair of gates shares a parent: entry first, exit second.
    if (GameObject* pair = gate.parent()) FieldWorkSteps::setActive(pair->child(1), true);
    gate.setActive(false);
    tilt(ValueOfXRotation, true);
    FieldWorkSteps::setActive(g.LevelProgressCheck, true);
    setWorkEffects(true);
    g.OpeningProgressBarOffer();
}

// The counterpart of enterGate(): the entry gate comes back, so the player can leave the field and
// drive in again before it is finished.
void combinerScript::exitGate(GameObject& gate) {
    setArrow(true);
    if (GameObject* pair = gate.parent()) FieldWorkSteps::setActive(pair->child(0), true);
    gate.setActive(false);
    tilt(raisedAngle, true);
    setWorkEffects(false);
}

void combinerScript::setWorkEffects(bool on) {
    if (rs) rs->setEnabled(on);
    for (GameObject* s : Sphere) FieldWorkSteps::setActive(s, on);
    // The trail depends on both its object and its own enabled state, and fieldDone() turns both
    // off, so both are switched together here.
    if (lINEENAblw) {
        lINEENAblw->gameObject().setActive(on);
        lINEENAblw->setEnabled(on);
    }
}

// Meant to be pressed while the tractor stands in the attach zone. It sets the state that field
// pieces and the entry gate depend on, then lets a running tutorial go on.
void combinerScript::AttachCultivatorFunInCombiner() {
    // Once on the tractor (or parked again for good) a second press changes nothing.
    if (!InAttachTriggerStayBool || IsMachineAttached || onceTimeDeattach || !gamemangager) return;
    GameLogic& g = *gamemangager;
    g.playOneShot(g.AttachSoundClip);
    eventbool[0] = true;

    // Nothing is moved from the ground to the tractor: CultivatorToOnOff is hidden here and HalObj
    // is shown below, and detaching swaps the two back.
    FieldWorkSteps::setActive(g.CultivatorToOnOff, false);
    FieldWorkSteps::setActive(g.FieldIndication, true);
    if (!AllBox.empty() && AllBox.back()) AllBox.back()->setEnabled(true);
    FieldWorkSteps::replayFade(g.FadeInFadeOut);
    g.showMessage(1);

    FieldWorkSteps::setActive(HalObj, true);
    FieldWorkSteps::setActive(TempCultivatorColider, false);
    // The zone went out under the tractor without a leave: nothing is left to attach.
    InAttachTriggerStayBool = false;
    FieldWorkSteps::setActive(g.LevelProgressCheck, true);
    FieldWorkSteps::setActive(g.attachButton, false);
    // Also stops onTriggerStay() from offering the attach button again.
    IsMachineAttached = true;
    setArrow(true);
    tutorialResumes();
}

// Parks the implement for the rest of the level: the tractor is set on its marker and stopped, the
// carried object gives way to the one in the scene, and the last destination appears.
void combinerScript::DettahCultivatorFinInCombiner() {
    // Only an attached implement can be parked, and only once.
    if (!InDEAttachTriggerStayBool || !IsMachineAttached || onceTimeDeattach || !gamemangager)
        return;
    GameLogic& g = *gamemangager;
    if (VehicleController* vehicle = FieldWorkSteps::playerVehicle(engine())) {
        // Only the position is taken from the marker; the vehicle keeps its heading. Without a
        // marker it is stopped where it stands.
        if (g.PostionOfTractorDeattach) {
            vehicle->transform().setPosition(g.PostionOfTractorDeattach->transform().position());
        }
        // Moving the vehicle does not stop it, so without this it would drive on from the marker
        // at its old speed.
        vehicle->setSpeed(0.0f);
    }
    g.playOneShot(g.DeAttachSoundClip);
    eventbool[2] = true;

    FieldWorkSteps::setActive(g.CultivatorToOnOff, true);
    FieldWorkSteps::setActive(g.SceneObjToAttach, true);
    // The same box that attaching enabled; an empty list or a null last entry is skipped.
    if (!AllBox.empty() && AllBox.back()) AllBox.back()->setEnabled(false);
    FieldWorkSteps::setActive(HalObj, false);
    FieldWorkSteps::replayFade(g.FadeInFadeOut);

    g.holdLevel(3);
    FieldWorkSteps::setActive(g.LastDes, true);

    // The parked implement is visible again, but its box goes off so that the tractor standing at
    // it does not collide with it.
    if (g.SceneObjToAttach) {
        if (BoxCollider* box = g.SceneObjToAttach->getComponent<BoxCollider>())
            box->setEnabled(false);
        FieldWorkSteps::setActive(g.SceneObjToAttach->child(1), false);
    }
    InDEAttachTriggerStayBool = true;
    FieldWorkSteps::setActive(g.DEattachButton, false);
    tutorialResumes();
    // IsMachineAttached stays true after parking. This latch is what turns away a second attach or
    // detach and keeps the detach button from coming back.
    onceTimeDeattach = true;
}

// The auto attach/detach booster is recorded per level; the implement itself is worked by hand.
void combinerScript::AttachCultivatorFunInCombinerAuto() {}
void combinerScript::DettahCultivatorFinInCombinerAuto() {}

// A toggle between two poses: starting from isrotate false, the first call sets an x angle of 10
// and the next returns to startRotationOfMachine.
void combinerScript::rotate() {
    isrotate = !isrotate;
    if (RotationOfmachine) {
        RotationOfmachine->transform().setLocalEulerAngles(
            Vec3{isrotate ? 10.0f : startRotationOfMachine, 180.0f, 0.0f});
    }
    // Back onto its mount: the implement rides where the tractor carries it.
    transform().setLocalRotation(Quat::identity());
    transform().setLocalPosition(Vec3{});
}

// Changes only what is seen: IsMachineAttached stays as it was, so field pieces do not begin to
// count because of this call.
void combinerScript::AttachSpecificObj() {
    FieldWorkSteps::replayFade(fadeInFadeOut);
    FieldWorkSteps::setActive(HalObj, true);
}

void combinerScript::DeAttachSpecificObj() {
    FieldWorkSteps::setActive(HalObj, false);
    FieldWorkSteps::replayFade(fadeInFadeOut);
}

// Only x varies; y is held at 180 and z at 0, so poses set here differ in pitch alone. Without a
// RotationOfmachine object the call does nothing.
void combinerScript::tilt(float xAngle, bool tween) {
    if (!RotationOfmachine) return;
    const Vec3 angles{xAngle, 180.0f, 0.0f};
    if (!tween) {
        RotationOfmachine->transform().setLocalEulerAngles(angles);
        return;
    }
    // The newest tilt wins outright: an earlier one still running would fight it.
    Tweener::kill(*RotationOfmachine);
    Tweener::localRotate(*RotationOfmachine, angles, tiltSeconds);
}

void combinerScript::setArrow(bool visible) {
    if (ArrowguideScript) ArrowguideScript->gameObject().setActive(visible);
}

void combinerScript::tutorialResumes() {
    if (!tutorialRunning()) return;
    FieldWorkSteps::setActive(TutorialLink::object(tutorialCode, "tutorialImg"), false);
    // Puts game time back to normal speed, whatever scale was in force while the prompt was up.
    engine().time().timeScale = 1.0f;
    TutorialLink::call(tutorialCode, "CheckITBanner");
}

// Asked afresh on every call rather than stored, so the answer follows the tutorial as it moves
// on.
bool combinerScript::tutorialRunning() const {
    return TutorialLink::running(tutorialCode);
}

}  // namespace lv
