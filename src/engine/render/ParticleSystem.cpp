#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT(ParticleSystem)

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& t) {
    enumField(t, "kind", &ParticleSystem::kind, kParticleKindCount);
    t.field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startRotation", &ParticleSystem::startRotation)
        .field("startColor", &ParticleSystem::startColor)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .property(
            "isPlaying", [](const ParticleSystem& p) { return p.isPlaying(); },
            [](ParticleSystem&, const Value&) { return false; })
        .op("Play", &ParticleSystem::Play)
        .op("Stop", &ParticleSystem::Stop)
        .op("Pause", &ParticleSystem::Pause)
        .op("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
    if (paused_) {
        paused_ = false;  // a paused effect carries on where it was
        return;
    }
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) {
        Stop();
        Play();
    }
}

void ParticleSystem::onDisable() {
    // A switched-off effect shows nothing when it comes back, as engines wipe it.
    Stop();
    Clear();
}

void ParticleSystem::update() {
    if (!isPlaying()) return;
    time_ += engine().time().deltaTime;
    if (time_ < duration) return;
    if (loop && duration > 0.0f) {
        time_ = Mathf::repeat(time_, duration);
    } else {
        time_ = duration;
        playing_ = false;
    }
}

}  // namespace lv
