#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/AnimationClip.h"

namespace lv {

class Component;

// The playhead of one clip, shared by the animator and the legacy animation component: it
// advances, applies the curves to the owner's object and fires the events it passes.
class ClipPlayer {
public:
    // Restarts at 0; the events at 0 fire on the first advance.
    void start(std::shared_ptr<const AnimationClip> clip);
    void stop();

    const AnimationClip* clip() const { return clip_.get(); }
    // Seconds since the start; a clip that does not loop stops at its end.
    float elapsed() const { return elapsed_; }
    // Elapsed over the clip's length: the whole part counts finished loops.
    float normalizedTime() const;
    // A clip that does not loop has reached its end.
    bool finished() const;

    // Moves `dt` seconds on (negative counts as 0), applies the curves when the playhead moved
    // or has just started, then fires the events passed, in time order per loop. An event that
    // restarts or stops the playhead, or switches its owner off, ends the round.
    void advance(float dt, Component& owner);

private:
    float clipTime(float elapsed) const;
    void fireEvents(float from, float to, bool includeFrom, Component& owner);
    void fireOne(const AnimationEvent& e, Component& owner);

    std::shared_ptr<const AnimationClip> clip_;
    float elapsed_ = 0.0f;
    bool fresh_ = false;
    std::uint64_t serial_ = 0;
};

}  // namespace lv
