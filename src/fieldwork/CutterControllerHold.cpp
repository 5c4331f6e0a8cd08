/*
 * Calls the arm's operation once per frame while the button is held or a tap's time remains.
 */
#include "fieldwork/CutterControllerHold.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "fieldwork/CutterController.h"

namespace lv {

LV_REFLECT(CutterControllerHold)

void CutterControllerHold::reflect(TypeBuilder<CutterControllerHold>& t) {
    using H = CutterControllerHold;
    t.field(LV_MEMBER(H, Target))
        .field(LV_MEMBER(H, Operation))
        .field(LV_MEMBER(H, repeatSeconds))
        .field(LV_MEMBER(H, held))
        .op(LV_MEMBER(H, Press))
        .op(LV_MEMBER(H, PointerDown))
        .op(LV_MEMBER(H, PointerUp));
}

void CutterControllerHold::Press() {
    // A second tap restarts the time rather than adding to it.
    remaining_ = repeatSeconds;
}

void CutterControllerHold::update() {
    // The time is checked before it is reduced: 0.25 s left at 0.1 s frames gives three steps.
    if (!held && remaining_ <= 0.0f) return;
    remaining_ -= engine().time().deltaTime;
    if (!Target || !Target->call(Operation)) {
        Log::warn("CutterControllerHold: the arm has no operation " + Operation);
        // Ending the repeat here keeps the warning from being logged again every frame.
        held = false;
        remaining_ = 0.0f;
    }
}

}  // namespace lv
