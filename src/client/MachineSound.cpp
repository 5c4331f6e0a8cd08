#include "client/MachineSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/SoundBank.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "flight/HeliController.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kSoundOff = 3;  // the stored sound switch

}  // namespace

void MachineSound::update(Engine& engine) {
    targetGain_ = 0.0f;
    targetHz_ = 0.0f;
    if (AudioListener::paused(engine) || engine.time().timeScale <= 0.0f) return;
    if (const Platform* p = Platform::find(engine);
        p && p->store && p->store->getInt(ProgressKeys::Sound) == kSoundOff)
        return;
    const float master = AudioListener::volume(engine);
    if (const HeliController* heli = engine.findObjectOfType<HeliController>();
        heli && heli->enabled()) {
        // The rotors spin up with the throttle either way, climbing or descending.
        const float t =
            std::clamp(std::fabs(heli->slidval ? heli->slidval->value() : 0.0f), 0.0f, 1.0f);
        rotor_ = true;
        targetHz_ = rotorIdleHz * (1.0f + 0.9f * t);
        targetGain_ = master * (0.10f + 0.08f * t);
        return;
    }
    const VehicleService* vehicles = VehicleService::of(engine);
    const VehicleController* v = vehicles ? vehicles->activePlayerVehicle() : nullptr;
    if (!v || !v->engineRunning) return;
    // The engine revs with the pedal at once and climbs further as the machine gathers speed.
    const float pedal = std::clamp(std::fabs(vehicles->throttle()), 0.0f, 1.0f);
    const float pace = std::clamp(v->speed() / std::max(1.0f, v->maxSpeedKmh), 0.0f, 1.0f);
    rotor_ = false;
    targetHz_ = idleHz * (1.0f + 0.9f * pedal + 0.7f * pace);
    targetGain_ = master * (0.12f + 0.10f * pedal);
}

void MachineSound::mix(float* out, int frames) {
    const float rate = static_cast<float>(SoundBank::rate);
    // Glide to the new note over about a tenth of a second, so a pedal press swells the note.
    const float glide = 1.0f - std::exp(-1.0f / (0.1f * rate));
    const float targetHz = targetHz_ > 0.0f ? targetHz_ : hz_;
    for (int i = 0; i < frames; ++i) {
        hz_ += (targetHz - hz_) * glide;
        gain_ += (targetGain_ - gain_) * glide;
        if (gain_ < 1e-4f && targetGain_ <= 0.0f) continue;
        phase_ += hz_ / rate;
        if (phase_ >= 1.0) phase_ -= 1.0;
        noise_ = noise_ * 1664525u + 1013904223u;
        const float n = static_cast<float>(noise_ >> 8) / 8388608.0f - 1.0f;
        const double p = kTwoPi * phase_;
        float s = 0.0f;
        if (rotor_) {
            // blades beating the air: the rotor note with its blade pass and a breath of wind
            wobble_ += 4.0 / rate;
            if (wobble_ >= 1.0) wobble_ -= 1.0;
            s = 0.55f * static_cast<float>(std::sin(p)) +
                0.25f * static_cast<float>(std::sin(2.0 * p)) +
                0.12f * static_cast<float>(std::sin(3.0 * p)) *
                    (0.6f + 0.4f * static_cast<float>(std::sin(kTwoPi * wobble_))) +
                0.08f * n;
        } else {
            // a diesel: a strong fundamental, a rough second and third, a firing pulse and grit
            const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(p * 0.5));
            s = 0.6f * static_cast<float>(std::sin(p)) +
                0.3f * static_cast<float>(std::sin(2.0 * p + 0.4)) +
                0.15f * static_cast<float>(std::sin(3.0 * p + 1.1)) + 0.12f * n * pulse;
            s *= 0.75f + 0.25f * pulse;
        }
        out[2 * i] += s * gain_;
        out[2 * i + 1] += s * gain_;
    }
}

}  // namespace lv
