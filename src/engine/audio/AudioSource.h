#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace lv {

// Plays clips at its object. The engine only tracks what is playing and for how long; the
// desktop client makes the sound from this state and from the one-shots it drains each frame.
class AudioSource : public Component {
    LV_COMPONENT(AudioSource)
public:
    // One PlayOneShot call, for the client to sound and for tests to check.
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;  // as the call passed it; the source volume applies on top
    };
    // Beyond this many undrained one-shots the oldest are dropped: nobody is listening.
    static constexpr std::size_t kMaxPendingOneShots = 32;

    std::shared_ptr<AudioClip> clip;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;

    float volume() const { return volume_; }
    // Kept within 0..1; NaN counts as 0.
    void setVolume(float volume);

    // Starts the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    // False once a clip that does not loop has run its length (in real time, at the pitch), while
    // paused, and while the listener pause holds this source.
    bool isPlaying() const;
    float time() const { return position_; }

    const std::vector<OneShot>& pendingOneShots() const { return oneShots_; }
    // Moves the one-shots played since the last drain into `out`.
    void drainOneShots(std::vector<OneShot>& out);
    // Every one-shot this source has played, drained or not.
    std::size_t oneShotCount() const { return oneShotCount_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool heldByListener() const;

    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0.0f;
    std::vector<OneShot> oneShots_;
    std::size_t oneShotCount_ = 0;
};

}  // namespace lv
