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
    t.field("MaxHeight", &H::MaxHeight)
        .field("MaxSpeed", &H::MaxSpeed)
        .field("MaxAngle", &H::MaxAngle)
        .field("MaxEngineForce", &H::MaxEngineForce)
        .field("Acceleration", &H::Acceleration)
        .field("RotationSpeed", &H::RotationSpeed)
        .field("TiltSpeed", &H::TiltSpeed)
        .field("StabilizationForce", &H::StabilizationForce)
        .field("upspeed", &H::upspeed)
        .field("downspeed", &H::downspeed)
        .field("speedMovPar", &H::speedMovPar)
        .field("EnableControls", &H::EnableControls)
        .field("MouseControl", &H::MouseControl)
        .field("slidval", &H::slidval)
        .field("DronesObj", &H::DronesObj)
        .field("gamemangager", &H::gamemangager)
        .field("LookAtScript", &H::LookAtScript)
        .field("TutorialCode", &H::TutorialCode)
        .field("ThrowEffect", &H::ThrowEffect)
        .field("watereffect", &H::watereffect)
        .field("filedRender", &H::filedRender)
        .field("CultivatedTexture", &H::CultivatedTexture)
        .field("lastDrive", &H::lastDrive)
        .field("StartButton", &H::StartButton)
        .field("StopButton", &H::StopButton)
        .field("CurEngineForce", &H::CurEngineForce)
        .field("_forceToTakeOff", &H::_forceToTakeOff)
        .field("_curAcceleration", &H::_curAcceleration)
        .field("_minAngle", &H::_minAngle)
        .field("_input", &H::_input)
        .field("_anyInput", &H::_anyInput)
        .field("_takeOff", &H::_takeOff)
        .field("rightPressed", &H::rightPressed)
        .field("leftPressed", &H::leftPressed)
        .field("uppressed", &H::uppressed)
        .field("downpressed", &H::downpressed)
        .field("forwardpressed", &H::forwardpressed)
        .field("backpress", &H::backpress)
        .field("_lastPos", &H::_lastPos)
        .field("IsStarted", &H::IsStarted)
        .field("counterOfProgress", &H::counterOfProgress)
        .field("PercentageProgress", &H::PercentageProgress)
        .field("Counter1", &H::Counter1)
        .field("Counter2", &H::Counter2)
        .field("Counter3", &H::Counter3)
        .field("onceTime", &H::onceTime)
        .field("fieldindication", &H::fieldindication)
        .field("HeliPar", &H::HeliPar)
        .field("heliparcount", &H::heliparcount)
        .property(
            "fildworkdoneonheli", [](const H&) { return fildworkdoneonheli; },
            [](H&, const Value& v) { return valueToBool(v, fildworkdoneonheli); })
        .property(
            "oncetime2", [](const H&) { return oncetime2; },
            [](H&, const Value& v) { return valueToBool(v, oncetime2); })
        .property(
            "GetEngineForceValue", [](const H& h) { return h.GetEngineForceValue(); },
            [](H&, const Value&) { return false; })
        .op("RightButton_Down", &H::RightButton_Down)
        .op("RightButton_Up", &H::RightButton_Up)
        .op("LeftButton_Down", &H::LeftButton_Down)
        .op("LeftButton_Up", &H::LeftButton_Up)
        .op("UP_Down", &H::UP_Down)
        .op("UP_Up", &H::UP_Up)
        .op("Down_Down", &H::Down_Down)
        .op("Down_Up", &H::Down_Up)
        .op("ForwardMovementDown", &H::ForwardMovementDown)
        .op("ForwardMovementUP", &H::ForwardMovementUP)
        .op("BackMovementDown", &H::BackMovementDown)
        .op("BackMovementUP", &H::BackMovementUP)
        .op("ChangingSliderValue", &H::ChangingSliderValue)
        .op("TakeOffVoid", &H::TakeOffVoid)
        .op("delay", &H::delay)
        .op("StartEffectDrop", &H::StartEffectDrop)
        .op("StopEffectDrop", &H::StopEffectDrop)
        .op("TurnOnSprayButton", &H::TurnOnSprayButton)
        .op("TurnffnSprayButton", &H::TurnffnSprayButton)
        .op("FieldWorkDone", &H::FieldWorkDone)
        .op("EngineSlowDown", &H::EngineSlowDown)
        .op("RotateAround", &H::RotateAround);
}

}  // namespace lv
