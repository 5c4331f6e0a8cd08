/*
 * Runs timed changes of a transform from a list of tweens. The static helpers find or make the
 * object's Tweener and queue an entry through add(). Each frame animate() uses up the delay, lets
 * begin() capture the start pose, has apply() write the eased pose, and calls finish() at the end.
 * A finished or killed entry is only marked dead and stays in the list until animate() sweeps it,
 * so indexes stay valid while callbacks run.
 */
#include "engine/anim/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"

namespace lv {

LV_REFLECT(Tweener)

void Tweener::reflect(TypeBuilder<Tweener>& t) {
    t.property(
        "running", [](const Tweener& w) { return w.running(); },
        [](Tweener&, const Value&) { return false; });
}

Tweener& Tweener::on(GameObject& target) {
    if (Tweener* t = target.getComponent<Tweener>()) return *t;
    return target.addComponent<Tweener>();
}

TweenId Tweener::localRotate(GameObject& target, Vec3 eulerDegrees, float duration,
                             TweenOptions options) {
    return on(target).add(Kind::LocalRotate, eulerDegrees, duration, std::move(options));
}

TweenId Tweener::lookAt(GameObject& target, Vec3 worldPoint, float duration, TweenOptions options) {
    return on(target).add(Kind::LookAt, worldPoint, duration, std::move(options));
}

TweenId Tweener::localMove(GameObject& target, Vec3 localPosition, float duration,
                           TweenOptions options) {
    return on(target).add(Kind::LocalMove, localPosition, duration, std::move(options));
}

TweenId Tweener::add(Kind kind, Vec3 target, float duration, TweenOptions options) {
    // The first tween reserves room for eight, so the next few do not reallocate.
    if (tweens_.capacity() == 0) tweens_.reserve(8);
    Tween t;
    t.id = nextId_++;
    t.kind = kind;
    t.target = target;
    // Negative and NaN durations become 0, which animate() treats as complete on the first step
    // after the delay.
    t.duration = std::isnan(duration) ? 0.0f : std::max(0.0f, duration);
    t.delay = std::isnan(options.delay) ? 0.0f : std::max(0.0f, options.delay);
    t.ease = options.ease;
    t.onComplete = std::move(options.onComplete);
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

void Tweener::begin(Tween& t) {
    t.started = true;
    Transform& tr = transform();
    switch (t.kind) {
        case Kind::LocalRotate: {
            t.fromVec = tr.localEulerAngles();
            // From 350 to 10 the delta is 20 rather than -340, so halfway along a linear ease the
            // angle is 360.
            t.delta = Vec3{Mathf::deltaAngle(t.fromVec.x, t.target.x),
                           Mathf::deltaAngle(t.fromVec.y, t.target.y),
                           Mathf::deltaAngle(t.fromVec.z, t.target.z)};
            return;
        }
        case Kind::LookAt: {
            t.fromRot = tr.rotation();
            const Vec3 direction = t.target - tr.position();
            // Closer than about a millionth of a unit there is no usable direction, so the object
            // keeps the rotation it has.
            t.toRot = direction.sqrLength() > 1e-12f ? Quat::lookRotation(direction) : t.fromRot;
            return;
        }
        case Kind::LocalMove:
            t.fromVec = tr.localPosition();
            t.delta = t.target - t.fromVec;
            return;
    }
}

void Tweener::apply(Tween& t, float progress) {
    Transform& tr = transform();
    // The last step writes the target itself rather than start plus delta. That avoids rounding
    // error, and a turn from 350 to 10 ends on 10, not 370.
    const bool done = progress >= 1.0f;
    const float e = Easing::evaluate(t.ease, progress);
    switch (t.kind) {
        case Kind::LocalRotate:
            tr.setLocalEulerAngles(done ? t.target : t.fromVec + t.delta * e);
            return;
        case Kind::LookAt:
            // Unclamped because the Back and Elastic eases go outside 0..1 on the way, and
            // clamping would flatten their overshoot.
            tr.setRotation(done ? t.toRot : Quat::slerpUnclamped(t.fromRot, t.toRot, e));
            return;
        case Kind::LocalMove:
            tr.setLocalPosition(done ? t.target : t.fromVec + t.delta * e);
            return;
    }
}

void Tweener::finish(std::size_t index, bool callBack) {
    Tween& t = tweens_[index];
    // Set before the callback runs, so a callback that kills this tween again finds it dead and
    // cannot make it complete twice.
    t.dead = true;
    // Moved out first: the callback may add tweens, which can move the list.
    std::function<void()> done = std::move(t.onComplete);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    t.onComplete = nullptr;
    if (callBack && done) done();
}

void Tweener::animate() {
    const float dt = engine().time().deltaTime;
    // Tweens made by a callback during this pass start on the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.dead) continue;
        float step = dt;
        if (t.delay > 0.0f) {
            t.delay -= dt;
            if (t.delay > 0.0f) continue;
            // Only the time past the delay counts towards the tween. With 0.02 s of delay left and
            // a frame of 0.05 s, the first step is 0.03 s.
            step = -t.delay;
            t.delay = 0.0f;
        }
        if (!t.started) begin(t);
        t.elapsed += step;
        const float progress = t.duration > 0.0f ? std::min(1.0f, t.elapsed / t.duration) : 1.0f;
        apply(t, progress);
        // t must not be used after this call, since a callback that adds tweens may reallocate the
        // list under it.
        if (progress >= 1.0f) finish(i, true);
    }
    // The one place where entries leave the list. Removing them earlier would shift the indexes
    // that this loop or a running kill() still holds.
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.dead; }),
        tweens_.end());
}

int Tweener::kill(GameObject& target, bool complete) {
    Tweener* w = target.getComponent<Tweener>();
    if (!w) return 0;
    int killed = 0;
    // Taken once, so tweens that a completion callback adds are not killed by the same call.
    const std::size_t count = w->tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (w->tweens_[i].dead) continue;
        ++killed;
        if (complete) {
            // A tween that is still waiting has no end rotation yet; without begin() a completed
            // LookAt would snap to the identity rotation.
            if (!w->tweens_[i].started) w->begin(w->tweens_[i]);
            w->apply(w->tweens_[i], 1.0f);
        }
        w->finish(i, complete);
    }
    return killed;
}

bool Tweener::kill(TweenId id, bool complete) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].id != id || tweens_[i].dead) continue;
        if (complete) {
            if (!tweens_[i].started) begin(tweens_[i]);
            apply(tweens_[i], 1.0f);
        }
        finish(i, complete);
        return true;
    }
    return false;
}

bool Tweener::isTweening(const GameObject& target) {
    const Tweener* w = target.getComponent<Tweener>();
    return w && w->running() > 0;
}

bool Tweener::isRunning(TweenId id) const {
    for (const Tween& t : tweens_) {
        // A dead entry may still be in the list until the next sweep, so finding the id is not
        // enough.
        if (t.id == id) return !t.dead;
    }
    return false;
}

int Tweener::running() const {
    int n = 0;
    for (const Tween& t : tweens_) n += t.dead ? 0 : 1;
    return n;
}

}  // namespace lv
