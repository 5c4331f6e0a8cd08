/*
 * Switches an animal between walking and grazing: ReacPoints pauses the path and schedules
 * StartAgin, which resumes the path and the walk animation.
 */
#include "scenery/randomwalk.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PathMover.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(randomwalk)

void randomwalk::reflect(TypeBuilder<randomwalk>& t) {
    t.field(LV_MEMBER(randomwalk, Current))
        .field(LV_MEMBER(randomwalk, CurrentAnimat))
        .field(LV_MEMBER(randomwalk, WaitingTime))
        .op(LV_MEMBER(randomwalk, ReacPoints))
        .op(LV_MEMBER(randomwalk, StartAgin));
}

void randomwalk::start() {
    if (CurrentAnimat) CurrentAnimat->SetInteger(kParameter, kWalking);
}

void randomwalk::ReacPoints() {
    if (Current) Current->Pause();
    if (CurrentAnimat) CurrentAnimat->SetInteger(kParameter, kGrazing);
    // The method is named by a string the compiler does not check, so a rename must change both. A
    // WaitingTime of 3 asks for three seconds of grazing.
    invoke("StartAgin", WaitingTime);
}

void randomwalk::StartAgin() {
    if (Current) Current->Resume();
    if (CurrentAnimat) CurrentAnimat->SetInteger(kParameter, kWalking);
}

}  // namespace lv
