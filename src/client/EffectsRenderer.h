#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/ViewInfo.h"
#include "engine/core/ObjectHandle.h"
#include "engine/render/Color.h"

namespace lv {

class Engine;
class ParticleSystem;
class TrailRenderer;
class ShaderProgram;

// Particles and trails. The engine keeps only what game code sets (playing, rates, colours);
// the client simulates the particles and the trail points itself, in world space, with its own
// random numbers so drawing never changes what the game rolls.
class EffectsRenderer {
public:
    EffectsRenderer();
    EffectsRenderer(const EffectsRenderer&) = delete;
    EffectsRenderer& operator=(const EffectsRenderer&) = delete;
    ~EffectsRenderer();

    // Once per frame, by the scaled frame time (a paused game freezes its smoke).
    void simulate(Engine& engine, float dt);
    void draw(const ViewInfo& view);
    // Drops every particle and trail point (a new scene).
    void clear();
    std::size_t liveParticles() const;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0, life = 1, size = 1, growth = 0;
        Color color;
        float gravity = 0, drag = 0;
        bool additive = false;
        bool flame = false;  // coloured by age: white-yellow at the root, red as it dies
    };
    struct Emitter {
        ObjectHandle owner;
        unsigned clearCount = 0;
        float carry = 0;
        float burstTimer = 0;
        std::uint64_t seen = 0;
        std::vector<Particle> particles;
    };
    struct TrailPoint {
        Vec3 position;
        float age = 0;
    };
    struct Trail {
        ObjectHandle owner;
        unsigned clearCount = 0;
        std::uint64_t seen = 0;
        std::vector<TrailPoint> points;
    };
    struct Vertex {
        float position[3];
        float color[4];
        float uv[2];
    };

    void step(ParticleSystem& ps, Emitter& e, float dt);
    void spawn(ParticleSystem& ps, Emitter& e, Vec3 origin, Vec3 forward, Vec3 up);
    void step(TrailRenderer& tr, Trail& t, float dt);
    float random01();
    float random(float lo, float hi) { return lo + (hi - lo) * random01(); }
    void flush(std::vector<Vertex>& vertices, bool round, bool additive, const ViewInfo& view);

    std::unique_ptr<ShaderProgram> shader_;
    unsigned vao_ = 0, vbo_ = 0;
    std::size_t capacity_ = 0;
    std::uint32_t rng_ = 0x9E3779B9u;
    std::uint64_t frame_ = 0;
    std::unordered_map<const ParticleSystem*, Emitter> emitters_;
    std::unordered_map<const TrailRenderer*, Trail> trails_;
    std::vector<ParticleSystem*> systemList_;
    std::vector<TrailRenderer*> trailList_;
    std::vector<Vertex> alpha_, additive_, ribbons_;
};

}  // namespace lv
