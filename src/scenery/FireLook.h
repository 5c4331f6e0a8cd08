#pragma once

#include "engine/core/Component.h"

namespace lv {

class ParticleSystem;

// The look of one fire: its flames, embers and smoke burn at full strength until spraying
// starts, die down (fewer, smaller flames) as the sprayed steps count up towards `outAfter`,
// and stop with the flames (which the level's rule puts out). Only the particles' emission
// changes, never the rule.
class FireLook : public Component {
    LV_COMPONENT(FireLook)
public:
    ParticleSystem* flames = nullptr;
    ParticleSystem* embers = nullptr;
    ParticleSystem* smoke = nullptr;
    const int* sprayedSteps = nullptr;  // the level's count for this fire
    int outAfter = 1;

    void start() override;
    void update() override;
    // 1 while the fire burns untouched, 0 once it is out.
    float strength() const { return strength_; }

private:
    float flameRate_ = 0.0f, emberRate_ = 0.0f, smokeRate_ = 0.0f, flameSize_ = 1.0f;
    float strength_ = 1.0f;
};

}  // namespace lv
