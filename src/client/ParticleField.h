#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/math/Vec3.h"
#include "engine/render/Color.h"

namespace lv {

class Engine;
class ParticleSystem;
class TrailRenderer;

// How a particle is shaded on screen.
enum class ParticleLook : std::uint8_t {
    Soft,   // a round, soft-edged puff: smoke, dust, steam
    Cloud,  // a lumpy white heap, lit from above
    Flame,  // a tongue of fire, coloured by its age, added to what is behind it
    Spark,  // a tiny hot point, added to what is behind it
    Flake,  // a small flat piece that flutters: chaff, wood chips, grain, confetti
    Mist,   // a very faint, wide puff: a sprayer's droplets
};
inline constexpr int kParticleLookCount = 6;

struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float age = 0.0f, life = 1.0f;
    float size = 1.0f, growth = 0.0f;    // metres across, metres per second
    float rotation = 0.0f, spin = 0.0f;  // radians about the view axis, radians per second
    float gravity = 0.0f, drag = 0.0f;   // metres per second squared, share of speed per second
    float fadeIn = 0.12f;                // share of the life spent fading in
    float seed = 0.0f;                   // 0..1: each particle's own variety of shape
    Color color = Color::white();
    ParticleLook look = ParticleLook::Soft;
    bool realTime = false;      // steps by unscaled time: confetti over a paused screen
    std::int16_t emitter = -1;  // the particle system it came from; -1 for the play effects
};

// The particles and trail points of the open scene, simulated in world space. Everything lives
// in pools sized once: a frame neither allocates nor frees, and when a pool is full new
// particles simply wait for room. The engine keeps only what game code sets on its particle
// systems and trails (playing, rates, colours, sizes); this field follows them, and takes
// particles that the client adds itself for what happens in play.
class ParticleField {
public:
    static constexpr std::size_t kCapacity = 3000;
    static constexpr std::size_t kEmitters = 256;
    static constexpr std::size_t kTrails = 16;
    static constexpr std::size_t kTrailPoints = 2048;

    struct TrailPoint {
        Vec3 position;
        float age = 0.0f;
    };
    struct Trail {
        const TrailRenderer* renderer = nullptr;  // valid for the frame it was seen in
        ObjectHandle owner;
        unsigned clearCount = 0;
        std::uint64_t seen = 0;
        std::vector<TrailPoint> points;
    };

    ParticleField();

    // Once per frame: `dt` of scaled time (a paused game freezes its smoke), `realDt` unscaled.
    void simulate(Engine& engine, float dt, float realDt);
    // Adds a particle; false when the pool is full.
    bool emit(const Particle& p);
    // Drops every particle and trail point (a new scene).
    void clear();

    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t live() const { return particles_.size(); }
    // The trails seen in the last frame.
    template <class F>
    void forEachTrail(F&& f) const {
        for (const Trail& t : trails_) {
            if (t.renderer && t.seen == frame_) f(t);
        }
    }
    // How many live particles came from this system (0 for one not seen).
    std::size_t liveFrom(const ParticleSystem& system) const;
    // The `emitter` its particles carry; -1 for a system not seen in the last frame.
    int emitterOf(const ParticleSystem& system) const;

    float random01();
    float random(float lo, float hi) { return lo + (hi - lo) * random01(); }

private:
    struct Emitter {
        const ParticleSystem* system = nullptr;
        ObjectHandle owner;
        unsigned clearCount = 0;
        std::uint64_t seen = 0;
        float carry = 0.0f;
        float burstTimer = 0.0f;
        Vec3 lastOrigin{};
        Vec3 moved{};  // how far the emitter went this frame, for particles that travel with it
        int live = 0;
        bool wipe = false;
    };

    int slotOf(const ParticleSystem& ps, std::size_t hint);
    void follow(ParticleSystem& ps, Emitter& e, int slot, float dt);
    void spawn(const ParticleSystem& ps, Emitter& e, int slot, Vec3 origin, Vec3 forward, Vec3 up);
    void burst(const ParticleSystem& ps, Emitter& e, int slot, Vec3 origin);
    void stepParticles(float dt, float realDt);
    void followTrails(Engine& engine);
    void step(const TrailRenderer& tr, Trail& t, float dt);

    std::vector<Particle> particles_;
    std::array<Emitter, kEmitters> emitters_{};
    std::array<Trail, kTrails> trails_{};
    std::vector<ParticleSystem*> systems_;
    std::vector<TrailRenderer*> trailList_;
    std::uint32_t rng_ = 0x9E3779B9u;
    std::uint64_t frame_ = 0;
};

}  // namespace lv
