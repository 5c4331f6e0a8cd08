#pragma once

#include "engine/core/Component.h"

namespace lv {

class AudioSource;
class Toggle;

// A music switch: writes the music setting and sets its source's volume from the toggle.
class MusicLogicToogic : public Component {
    LV_COMPONENT(MusicLogicToogic)
public:
    Toggle* MusicOnOff = nullptr;
    AudioSource* MusicSource = nullptr;

    // Bound to the toggle's change.
    void ONOffToggleFun();
};

}  // namespace lv
