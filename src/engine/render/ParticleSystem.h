#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace lv {

// What the client should draw the particles as. Embers: small sparks that rise out of a fire
// and flicker. Cloud: a heap of still puffs about the emitter that travel with it.
enum class ParticleKind { Smoke, Spray, Water, Fire, Fireworks, Dust, Embers, Cloud };
inline constexpr int kParticleKindCount = 8;

// Emission state of a particle effect. The client simulates and draws the particles; the engine
// keeps what game code sets and asks: playing or not, how long it has run, when to wipe.
class ParticleSystem : public Component {
    LV_COMPONENT(ParticleSystem)
public:
    ParticleKind kind = ParticleKind::Smoke;
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    // Metres per unit of startSize. Sky effects count their sizes in a scale of their own (a
    // cloud's puffs in hundreds) and set this to bring them to the world's metres.
    float sizeUnit = 1.0f;
    float startRotation = 0.0f;  // radians, about the view axis
    Color startColor = Color::white();
    float emissionRate = 10.0f;  // particles per second
    int maxParticles = 1000;

    void Play();
    // Stops emitting; particles already out live on for the client to fade.
    void Stop();
    void Pause();
    // Removes the particles already out.
    void Clear() { ++clearCount_; }

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // Bumped by every Clear() and every restart, so the client can tell when to wipe.
    unsigned clearCount() const { return clearCount_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    unsigned clearCount_ = 0;
};

}  // namespace lv
