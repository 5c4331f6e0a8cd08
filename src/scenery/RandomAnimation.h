#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace lv {

class Animation;
class AnimationClip;

// An animal that every few seconds plays one of its clips at random; the walking clips (0 and 7,
// and 8 for animals tagged "move") let it go on along its path, the others hold it in place.
class RandomAnimation : public Component {
    LV_COMPONENT(RandomAnimation)
public:
    static constexpr float kInterval = 3.5f;

    std::vector<std::shared_ptr<AnimationClip>> allanim;
    int Rangeel = 0;
    Animation* CurrentObj = nullptr;

    void start() override;

private:
    Sequence cycle();
    void playRandomClip();
};

}  // namespace lv
