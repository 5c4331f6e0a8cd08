/*
 * Runs an endless sequence that draws a number at a fixed interval and lets it decide both the
 * clip to play and whether the object moves along its path. An Animation and a PathMover on the
 * same object are each optional.
 */
#include "scenery/RandomAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/PathMover.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(RandomAnimation)

void RandomAnimation::reflect(TypeBuilder<RandomAnimation>& t) {
    // Only the size of the clip list is exposed, and the setter refuses every write.
    t.property(
         "allanim", [](const RandomAnimation& c) { return static_cast<int>(c.allanim.size()); },
         [](RandomAnimation&, const Value&) { return false; })
        .field(LV_MEMBER(RandomAnimation, Rangeel))
        .field(LV_MEMBER(RandomAnimation, CurrentObj));
}

void RandomAnimation::start() {
    CurrentObj = gameObject().getComponent<Animation>();
    startSequence(cycle());
    // The sequence waits before its first draw, so the object is held in place until then.
    if (PathMover* mover = gameObject().getComponent<PathMover>()) mover->Pause();
}

Sequence RandomAnimation::cycle() {
    for (;;) {
        co_await waitSeconds(kInterval);
        playRandomClip();
    }
}

void RandomAnimation::playRandomClip() {
    const int a = engine().random().range(0, Rangeel);
    if (a < 0 || static_cast<std::size_t>(a) >= allanim.size() ||
        !allanim[static_cast<std::size_t>(a)]) {
        // Rangeel larger than the clip list is a scene mistake: this turn plays nothing.
        Log::warn("RandomAnimation: no clip " + std::to_string(a) + " on " + gameObject().name());
    } else if (CurrentObj) {
        CurrentObj->play(allanim[static_cast<std::size_t>(a)]);
    }
    PathMover* mover = gameObject().getComponent<PathMover>();
    if (!mover) return;
    // The number drawn decides this, not the clip's content: reordering `allanim` changes which
    // clips travel.
    const bool walks = a == 0 || a == 7 || (a == 8 && gameObject().compareTag("move"));
    if (walks) {
        mover->Resume();
    } else {
        mover->Pause();
    }
}

}  // namespace lv
