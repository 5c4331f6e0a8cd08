/*
 * Scales the emission of up to three particle systems by one strength, worked out each frame from
 * a step count that lives elsewhere. The rates and flame size read at start are the full-strength
 * baseline, and update writes fresh values from them, so the dimming never compounds from frame to
 * frame.
 */
#include "scenery/FireLook.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"

namespace lv {

LV_REFLECT(FireLook)

void FireLook::reflect(TypeBuilder<FireLook>& t) {
    t.field(LV_MEMBER(FireLook, outAfter));
}

void FireLook::start() {
    if (flames) {
        flameRate_ = flames->emissionRate;
        flameSize_ = flames->startSize;
    }
    if (embers) emberRate_ = embers->emissionRate;
    if (smoke) smokeRate_ = smoke->emissionRate;
}

void FireLook::update() {
    const bool burning = flames && flames->isPlaying();
    const float sprayed =
        sprayedSteps ? static_cast<float>(*sprayedSteps) / static_cast<float>(std::max(1, outAfter))
                     : 0.0f;
    // With outAfter 4, one sprayed step gives 0.75 and four give the floor of 0.15: only the
    // flames stopping brings it to 0.
    strength_ = burning ? std::clamp(1.0f - sprayed, 0.15f, 1.0f) : 0.0f;
    if (flames && burning) {
        // Fewer and smaller tongues: a fire being put out shrinks as well as thins.
        flames->emissionRate = flameRate_ * strength_;
        flames->startSize = flameSize_ * (0.45f + 0.55f * strength_);
    }
    for (auto [system, rate] : {std::pair{embers, emberRate_}, std::pair{smoke, smokeRate_}}) {
        if (!system) continue;
        if (!burning) {
            if (system->isPlaying()) system->Stop();
            continue;
        }
        system->emissionRate = rate * strength_;
    }
}

}  // namespace lv
