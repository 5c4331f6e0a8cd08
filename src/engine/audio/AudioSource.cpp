/*
 * Keeps the playing state of one main clip and a queue of one-shots. Play, Stop and Pause set
 * flags and the position, and update() advances that position until the clip loops or stops.
 * One-shots leave this state alone: they go to the engine's journal and wait in the queue to be
 * drained. The listener pause is looked up whenever it is needed, so lifting it lets a source
 * carry on from its position.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT(AudioSource)

void AudioSource::reflect(TypeBuilder<AudioSource>& t) {
    assetNameField(t, "clip", &AudioSource::clip);
    t.property(
         "volume", [](const AudioSource& s) { return s.volume(); },
         [](AudioSource& s, const Value& v) {
             float f = 0.0f;
             // A value that is not a number is refused and the volume stays as it was.
             if (!valueToFloat(v, f)) return false;
             s.setVolume(f);
             return true;
         })
        .field(LV_MEMBER(AudioSource, pitch))
        .field(LV_MEMBER(AudioSource, loop))
        .field(LV_MEMBER(AudioSource, mute))
        .field(LV_MEMBER(AudioSource, playOnAwake))
        .field(LV_MEMBER(AudioSource, ignoreListenerPause))
        .property(
            "isPlaying", [](const AudioSource& s) { return s.isPlaying(); },
            [](AudioSource&, const Value&) { return false; })
        .op(LV_MEMBER(AudioSource, Play))
        .op(LV_MEMBER(AudioSource, Stop))
        .op(LV_MEMBER(AudioSource, Pause))
        .op(LV_MEMBER(AudioSource, UnPause));
}

void AudioSource::setVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : Mathf::clamp01(volume);
}

void AudioSource::Play() {
    if (!clip) {
        Log::warn("AudioSource on " + gameObject().name() + " has no clip to play");
        return;
    }
    playing_ = true;
    // Play on a paused source starts over instead of resuming; UnPause is the call that keeps the
    // position.
    paused_ = false;
    position_ = 0.0f;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0f;
}

void AudioSource::Pause() {
    // Ignored on a stopped source, so no stale pause is left behind.
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::warn("AudioSource on " + gameObject().name() + " was asked to play no clip");
        return;
    }
    // Has to come before the push below, which moves the pointer away.
    engine().oneShots().record(oneShot);
    if (oneShots_.capacity() == 0) oneShots_.reserve(kMaxPendingOneShots);
    // With 32 waiting, the 33rd pushes out the first. oneShotCount_ still includes the dropped
    // one.
    if (oneShots_.size() == kMaxPendingOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back(OneShot{std::move(oneShot), volumeScale});
    ++oneShotCount_;
}

void AudioSource::drainOneShots(std::vector<OneShot>& out) {
    for (auto& shot : oneShots_) out.push_back(std::move(shot));
    oneShots_.clear();
}

bool AudioSource::heldByListener() const {
    return !ignoreListenerPause && AudioListener::paused(engine());
}

bool AudioSource::isPlaying() const {
    return playing_ && !paused_ && !heldByListener();
}

void AudioSource::onEnable() {
    // Runs on each enable, so switching a source off and on restarts its clip. The clip test
    // avoids Play's warning on sources used only for one-shots.
    if (playOnAwake && clip) Play();
}

void AudioSource::onDisable() {
    Stop();
}

void AudioSource::update() {
    if (!isPlaying()) return;
    // A negative pitch uses up time like a positive one. At pitch 2 a 3 s clip is over after 1.5
    // s.
    position_ += engine().time().unscaledDeltaTime * std::fabs(pitch);
    const float length = clip ? clip->length : 0.0f;
    if (position_ < length) return;
    // Wrapping keeps the overrun: 3.1 in a 3 s clip goes on from 0.1. A missing or zero-length
    // clip stops even when looping.
    if (loop && length > 0.0f) {
        position_ = Mathf::repeat(position_, length);
    } else {
        Stop();
    }
}

}  // namespace lv
