#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace lv {

// The simple player of named clips, without a state machine: Play a clip by name, it runs to
// its end (or loops), Stop ends it where it is. Advances in the animation pass by scaled time.
class Animation : public Component {
    LV_COMPONENT(Animation)
public:
    std::shared_ptr<AnimationClip> clip;  // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;
    float speed = 1.0f;

    void addClip(std::shared_ptr<AnimationClip> added);
    // Restarts the named clip; an empty name plays the default clip. Unknown names are logged
    // and ignored.
    void Play(const std::string& clipName);
    // Restarts `played`, adding it to the clips when it is new.
    void play(const std::shared_ptr<AnimationClip>& played);
    void Stop();

    bool isPlaying() const { return player_.clip() != nullptr; }
    bool isPlaying(std::string_view clipName) const;
    const AnimationClip* playingClip() const { return player_.clip(); }

    void start() override;
    void animate() override;

private:
    std::shared_ptr<AnimationClip> find(std::string_view clipName) const;

    ClipPlayer player_;
};

}  // namespace lv
