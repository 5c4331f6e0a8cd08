/*
 * Plays one clip at a time through player_, which holds the current clip and its progress. Play
 * and play start a clip, animate moves it on at each animation pass, and Stop or the end of a clip
 * that does not loop clears it. Having a clip in player_ is what counts as playing.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(Animation)

void Animation::reflect(TypeBuilder<Animation>& t) {
    // The setter of isPlaying refuses every value, which makes the property read-only.
    t.field(LV_MEMBER(Animation, playAutomatically))
        .field(LV_MEMBER(Animation, speed))
        .property(
            "isPlaying", [](const Animation& a) { return a.isPlaying(); },
            [](Animation&, const Value&) { return false; })
        .op(LV_MEMBER(Animation, Play))
        .op(LV_MEMBER(Animation, Stop));
}

void Animation::addClip(std::shared_ptr<AnimationClip> added) {
    if (!added) return;
    for (const auto& c : clips) {
        // Duplicates are told by pointer, not by name: two clips of one name both stay, and find
        // returns the earlier.
        if (c == added) return;
    }
    clips.push_back(std::move(added));
}

std::shared_ptr<AnimationClip> Animation::find(std::string_view clipName) const {
    if (clipName.empty()) return clip;
    for (const auto& c : clips) {
        if (c && c->name == clipName) return c;
    }
    // The default clip need not be in the list, so its name is tried last.
    if (clip && clip->name == clipName) return clip;
    return nullptr;
}

void Animation::Play(const std::string& clipName) {
    std::shared_ptr<AnimationClip> found = find(clipName);
    if (!found) {
        Log::warn("Animation on " + gameObject().name() + " has no clip " +
                  (clipName.empty() ? std::string("to play by default") : clipName));
        // Whatever was playing goes on undisturbed.
        return;
    }
    player_.start(std::move(found));
}

void Animation::play(const std::shared_ptr<AnimationClip>& played) {
    if (!played) {
        Log::warn("Animation on " + gameObject().name() + " was asked to play no clip");
        return;
    }
    addClip(played);
    player_.start(played);
}

void Animation::Stop() {
    player_.stop();
}

bool Animation::isPlaying(std::string_view clipName) const {
    return player_.clip() && player_.clip()->name == clipName;
}

void Animation::start() {
    if (playAutomatically && clip) player_.start(clip);
}

void Animation::animate() {
    // Kept only for comparing after advance, never followed there, since an event may have
    // replaced the clip.
    const AnimationClip* playing = player_.clip();
    if (!playing) return;
    player_.advance(engine().time().deltaTime * speed, *this);
    // The last pose has been applied; a clip that does not loop is done (unless an event has
    // just started another).
    if (player_.clip() == playing && player_.finished()) player_.stop();
}

}  // namespace lv
