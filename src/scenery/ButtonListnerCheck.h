#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace lv {

struct AudioClip;

// The horn button of a level: a click sounds the horn on the level's effects source.
class ButtonListnerCheck : public Component {
    LV_COMPONENT(ButtonListnerCheck)
public:
    std::shared_ptr<AudioClip> HornSound;

    void start() override;

private:
    void honk();
};

}  // namespace lv
