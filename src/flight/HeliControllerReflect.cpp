#include "engine/core/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "flight/HeliController.h"
#include "level/GameLogic.h"

namespace lv {

LV_REFLECT(HeliController)

void HeliController::reflect(TypeBuilder<HeliController>& t) {
    using H = HeliController;
    t.field(LV_MEMBER(H, MaxHeight))
        .field(LV_MEMBER(H, MaxSpeed))
        .field(LV_MEMBER(H, MaxAngle))
        .field(LV_MEMBER(H, MaxEngineForce))
        .field(LV_MEMBER(H, Acceleration))
        .field(LV_MEMBER(H, RotationSpeed))
        .field(LV_MEMBER(H, TiltSpeed))
        .field(LV_MEMBER(H, StabilizationForce))
        .field(LV_MEMBER(H, upspeed))
        .field(LV_MEMBER(H, downspeed))
        .field(LV_MEMBER(H, speedMovPar))
        .field(LV_MEMBER(H, EnableControls))
        .field(LV_MEMBER(H, MouseControl))
        .field(LV_MEMBER(H, slidval))
        .field(LV_MEMBER(H, DronesObj))
        .field(LV_MEMBER(H, gamemangager))
        .field(LV_MEMBER(H, LookAtScript))
        .field(LV_MEMBER(H, TutorialCode))
        .field(LV_MEMBER(H, ThrowEffect))
        .field(LV_MEMBER(H, watereffect))
        .field(LV_MEMBER(H, filedRender))
        .field(LV_MEMBER(H, CultivatedTexture))
        .field(LV_MEMBER(H, lastDrive))
        .field(LV_MEMBER(H, StartButton))
        .field(LV_MEMBER(H, StopButton))
        .field(LV_MEMBER(H, CurEngineForce))
        .field(LV_MEMBER(H, _forceToTakeOff))
        .field(LV_MEMBER(H, _curAcceleration))
        .field(LV_MEMBER(H, _minAngle))
        .field(LV_MEMBER(H, _input))
        .field(LV_MEMBER(H, _anyInput))
        .field(LV_MEMBER(H, _takeOff))
        .field(LV_MEMBER(H, rightPressed))
        .field(LV_MEMBER(H, leftPressed))
        .field(LV_MEMBER(H, uppressed))
        .field(LV_MEMBER(H, downpressed))
        .field(LV_MEMBER(H, forwardpressed))
        .field(LV_MEMBER(H, backpress))
        .field(LV_MEMBER(H, _lastPos))
        .field(LV_MEMBER(H, IsStarted))
        .field(LV_MEMBER(H, counterOfProgress))
        .field(LV_MEMBER(H, PercentageProgress))
        .field(LV_MEMBER(H, Counter1))
        .field(LV_MEMBER(H, Counter2))
        .field(LV_MEMBER(H, Counter3))
        .field(LV_MEMBER(H, onceTime))
        .field(LV_MEMBER(H, fieldindication))
        .field(LV_MEMBER(H, HeliPar))
        .field(LV_MEMBER(H, heliparcount))
        .property(
            "fildworkdoneonheli", [](const H&) { return fildworkdoneonheli; },
            [](H&, const Value& v) { return valueToBool(v, fildworkdoneonheli); })
        .property(
            "oncetime2", [](const H&) { return oncetime2; },
            [](H&, const Value& v) { return valueToBool(v, oncetime2); })
        .property(
            "GetEngineForceValue", [](const H& h) { return h.GetEngineForceValue(); },
            [](H&, const Value&) { return false; })
        .op(LV_MEMBER(H, RightButton_Down))
        .op(LV_MEMBER(H, RightButton_Up))
        .op(LV_MEMBER(H, LeftButton_Down))
        .op(LV_MEMBER(H, LeftButton_Up))
        .op(LV_MEMBER(H, UP_Down))
        .op(LV_MEMBER(H, UP_Up))
        .op(LV_MEMBER(H, Down_Down))
        .op(LV_MEMBER(H, Down_Up))
        .op(LV_MEMBER(H, ForwardMovementDown))
        .op(LV_MEMBER(H, ForwardMovementUP))
        .op(LV_MEMBER(H, BackMovementDown))
        .op(LV_MEMBER(H, BackMovementUP))
        .op(LV_MEMBER(H, ChangingSliderValue))
        .op(LV_MEMBER(H, TakeOffVoid))
        .op(LV_MEMBER(H, delay))
        .op(LV_MEMBER(H, StartEffectDrop))
        .op(LV_MEMBER(H, StopEffectDrop))
        .op(LV_MEMBER(H, TurnOnSprayButton))
        .op(LV_MEMBER(H, TurnffnSprayButton))
        .op(LV_MEMBER(H, FieldWorkDone))
        .op(LV_MEMBER(H, EngineSlowDown))
        .op(LV_MEMBER(H, RotateAround));
}

}  // namespace lv
