#include "scenery/BIRDSCONTROLLER.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PathMover.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(BIRDSCONTROLLER)

void BIRDSCONTROLLER::reflect(TypeBuilder<BIRDSCONTROLLER>& t) {
    t.field(LV_MEMBER(BIRDSCONTROLLER, FlyStart))
        .field(LV_MEMBER(BIRDSCONTROLLER, IdletoFlyOnPlayer))
        .op(LV_MEMBER(BIRDSCONTROLLER, Fly))
        .op(LV_MEMBER(BIRDSCONTROLLER, Idle));
}

PathMover* BIRDSCONTROLLER::mover() const {
    return gameObject().getComponent<PathMover>();
}
Animator* BIRDSCONTROLLER::animator() const {
    return gameObject().getComponent<Animator>();
}

void BIRDSCONTROLLER::start() {
    if (FlyStart) Fly();
    // A bird that waits for the player sits still until something calls Fly.
    if (IdletoFlyOnPlayer) {
        if (PathMover* m = mover()) m->setEnabled(false);
    }
}

void BIRDSCONTROLLER::Fly() {
    if (PathMover* m = mover()) {
        m->setEnabled(true);
        m->MoveToPath();
        m->Resume();
    }
    if (Animator* a = animator()) a->SetInteger(kParameter, kFlying);
}

void BIRDSCONTROLLER::Idle() {
    if (PathMover* m = mover()) m->Pause();
    if (Animator* a = animator()) a->SetInteger(kParameter, kResting);
    // One take-off per rest, however often the path asks it to rest meanwhile.
    cancelInvoke("Fly");
    invoke("Fly", engine().random().range(kMinRest, kMaxRest));
}

}  // namespace lv
