/*
 * Moves a playhead along one clip, samples the curves at the new position and then fires the
 * events passed. Event handlers may call back into start() or stop(), so advance() stores its new
 * state before running anything else. serial_ changes on each start or stop, which lets
 * fireEvents() notice the interruption.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SendOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lv {

namespace {
// A long frame over a very short looping clip fires at most this many loops of events.
constexpr int kMaxLoopsPerAdvance = 4;
}  // namespace

void ClipPlayer::start(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    elapsed_ = 0.0f;
    fresh_ = clip_ != nullptr;
    ++serial_;
}

void ClipPlayer::stop() {
    clip_.reset();
    elapsed_ = 0.0f;
    fresh_ = false;
    ++serial_;
}

bool ClipPlayer::finished() const {
    return clip_ && !clip_->loop && elapsed_ >= clip_->length;
}

float ClipPlayer::normalizedTime() const {
    if (!clip_) return 0.0f;
    // An empty clip counts as fully played, so a transition with exit time 1 can leave it.
    if (clip_->length <= 0.0f) return 1.0f;
    return elapsed_ / clip_->length;
}

float ClipPlayer::clipTime(float elapsed) const {
    const float length = clip_->length;
    if (length <= 0.0f) return 0.0f;
    // At 5 s in a 2 s loop this gives 1; landing exactly on the end gives 0.
    if (clip_->loop) return std::fmod(elapsed, length);
    return std::min(elapsed, length);
}

void ClipPlayer::advance(float dt, Component& owner) {
    if (!clip_) return;
    // Events may restart this playhead with another clip; keep this one alive meanwhile.
    const std::shared_ptr<const AnimationClip> clip = clip_;
    // Written as a negation so that NaN also becomes 0.
    if (!(dt > 0.0f)) dt = 0.0f;
    const bool looping = clip->loop && clip->length > 0.0f;
    const float from = elapsed_;
    float to = from + dt;
    if (!looping) to = std::min(to, std::max(clip->length, 0.0f));
    const bool includeFrom = fresh_;
    if (to == from && !includeFrom) return;
    fresh_ = false;
    elapsed_ = to;
    clip->sample(owner.gameObject(), clipTime(to));
    if (!clip->events.empty()) fireEvents(from, to, includeFrom, owner);
}

void ClipPlayer::fireEvents(float from, float to, bool includeFrom, Component& owner) {
    // The reference outlives a restart because advance() holds its own pointer to the clip.
    const AnimationClip& clip = *clip_;
    const float length = clip.length;
    const bool looping = clip.loop && length > 0.0f;
    int firstLoop = 0;
    int lastLoop = 0;
    if (looping) {
        firstLoop = std::max(0, static_cast<int>(std::floor(from / length)) - 1);
        lastLoop = static_cast<int>(std::floor(to / length));
        // After a long step the newest loops are kept and events of older ones are dropped.
        firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerAdvance);
    }
    const std::uint64_t serial = serial_;
    if (!owner.isActiveAndEnabled()) return;  // a curve has just switched the object off
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& e : clip.events) {
            const float at = e.time + static_cast<float>(loop) * length;
            // The start is excluded and the end included, so an event at 0.5 fires in the step
            // that ends at 0.5 and not again in the next. The first advance includes its start for
            // events at 0.
            const bool passed = (includeFrom ? at >= from : at > from) && at <= to;
            if (!passed) continue;
            fireOne(e, owner);
            if (serial != serial_ || !owner.isActiveAndEnabled()) return;
        }
    }
}

void ClipPlayer::fireOne(const AnimationEvent& e, Component& owner) {
    sendOperation(owner.gameObject(), e.operation, e.argument, "animation event");
}

}  // namespace lv
