/*
 * Runs the clock of a particle effect and exposes its settings and operations to reflection. Play,
 * Stop and Pause switch the two flags that isPlaying() combines, and update() moves time_ on only
 * while that is true. Enabling can start the effect from zero; disabling stops it and asks for a
 * wipe through the clear counter.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT(ParticleSystem)

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& t) {
    enumField(t, "kind", &ParticleSystem::kind, kParticleKindCount);
    // isPlaying refuses every write, so the state changes through the Play, Stop and Pause
    // operations instead.
    t.field(LV_MEMBER(ParticleSystem, duration))
        .field(LV_MEMBER(ParticleSystem, loop))
        .field(LV_MEMBER(ParticleSystem, playOnAwake))
        .field(LV_MEMBER(ParticleSystem, startLifetime))
        .field(LV_MEMBER(ParticleSystem, startSpeed))
        .field(LV_MEMBER(ParticleSystem, startSize))
        .field(LV_MEMBER(ParticleSystem, sizeUnit))
        .field(LV_MEMBER(ParticleSystem, startRotation))
        .field(LV_MEMBER(ParticleSystem, startColor))
        .field(LV_MEMBER(ParticleSystem, emissionRate))
        .field(LV_MEMBER(ParticleSystem, maxParticles))
        .property(
            "isPlaying", [](const ParticleSystem& p) { return p.isPlaying(); },
            [](ParticleSystem&, const Value&) { return false; })
        .op(LV_MEMBER(ParticleSystem, Play))
        .op(LV_MEMBER(ParticleSystem, Stop))
        .op(LV_MEMBER(ParticleSystem, Pause))
        .op(LV_MEMBER(ParticleSystem, Clear));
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
        // Stop comes first because Play() alone would only lift a leftover pause, or return at
        // once on a running effect, and keep the old time_.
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
        // Wrapping keeps the overshoot: with a duration of 5, a time_ of 5.02 becomes 0.02. A
        // duration of zero or less takes the other branch, so the effect ends on its first update
        // even when loop is set.
        time_ = Mathf::repeat(time_, duration);
    } else {
        time_ = duration;
        playing_ = false;
    }
}

}  // namespace lv
