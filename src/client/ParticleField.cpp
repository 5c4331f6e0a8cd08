/*
 * Simulates particles and trail points in fixed-size pools, following the particle systems and
 * trail renderers found in the engine each frame. simulate() gives each system an emitter slot,
 * lets follow() spawn from it through spawn() or burst(), marks vanished systems for wiping, then
 * moves and removes particles in stepParticles() and updates the trails. Particles name their
 * emitter by slot number, so a slot's `live` count and `wipe` flag must agree with the pool before
 * the slot is used again. The frame number stamped into `seen` tells slots in use from stale ones.
 */
#include "client/ParticleField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace lv {

namespace {

constexpr float kTrailMinStep = 0.05f;
// Soil thrown up by wheels and tines, whatever the scene's own tint of it.
constexpr Color kSoil{0.62f, 0.50f, 0.36f, 1.0f};

}  // namespace

// Reserving up front goes with the limits in emit() and step(): neither pushes past the reserved
// size, so particles and trail points do not reallocate.
ParticleField::ParticleField() {
    particles_.reserve(kCapacity);
    systems_.reserve(kEmitters);
    trailList_.reserve(kTrails);
    for (Trail& t : trails_) t.points.reserve(kTrailPoints);
}

float ParticleField::random01() {
    // A xorshift generator: zero would map to zero for ever, so the state must start at something
    // else.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits over 2^24 fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

// The emitter's `live` count is left to the caller: whoever sets `emitter` must add one on
// success, because stepParticles() takes one off when the particle goes.
bool ParticleField::emit(const Particle& p) {
    if (particles_.size() >= kCapacity) return false;
    particles_.push_back(p);
    return true;
}

void ParticleField::clear() {
    particles_.clear();
    // Emitters are reset whole so that no live count outlasts its particles. The trails below are
    // reset field by field, because a fresh Trail would lose the reserved storage of its points.
    for (Emitter& e : emitters_) e = Emitter{};
    for (Trail& t : trails_) {
        t.renderer = nullptr;
        t.owner = {};
        t.seen = 0;
        t.points.clear();
    }
}

std::size_t ParticleField::liveFrom(const ParticleSystem& system) const {
    for (const Emitter& e : emitters_) {
        // The frame stamp matters as much as the address, which a slot may still hold from an
        // earlier frame.
        if (e.system == &system && e.seen == frame_) return static_cast<std::size_t>(e.live);
    }
    return 0;
}

int ParticleField::emitterOf(const ParticleSystem& system) const {
    for (std::size_t i = 0; i < kEmitters; ++i) {
        if (emitters_[i].system == &system && emitters_[i].seen == frame_)
            return static_cast<int>(i);
    }
    return -1;
}

int ParticleField::slotOf(const ParticleSystem& ps, std::size_t hint) {
    // The systems come in the same order frame after frame: the hint is nearly always right.
    if (hint < kEmitters && emitters_[hint].system == &ps) return static_cast<int>(hint);
    int free = -1;
    for (std::size_t i = 0; i < kEmitters; ++i) {
        if (emitters_[i].system == &ps) return static_cast<int>(i);
        // A slot waiting for its wipe is not free yet: old particles still carry its number and
        // would be counted with the new system's.
        if (free < 0 && !emitters_[i].system && !emitters_[i].wipe) free = static_cast<int>(i);
    }
    if (free >= 0) {
        Emitter& e = emitters_[static_cast<std::size_t>(free)];
        e = Emitter{};
        e.system = &ps;
        e.owner = ps.gameObject().handle();
        // Taking the current clear count and position means that a new system starts with no wipe
        // and no jump in its first frame.
        e.clearCount = ps.clearCount();
        e.lastOrigin = ps.transform().position();
    }
    return free;
}

void ParticleField::simulate(Engine& engine, float dt, float realDt) {
    // Advanced before anything else, since every `seen` stamp written below is compared with it.
    ++frame_;
    systems_.clear();
    engine.findObjectsOfType<ParticleSystem>(systems_);
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        ParticleSystem& ps = *systems_[i];
        const int slot = slotOf(ps, i);
        if (slot < 0) continue;  // more systems than room: the rest show nothing
        Emitter& e = emitters_[static_cast<std::size_t>(slot)];
        // A new component at a dead one's address, or a Clear(): the old particles go.
        if (e.owner != ps.gameObject().handle()) {
            e.owner = ps.gameObject().handle();
            e.carry = 0.0f;
            e.wipe = true;
        }
        if (e.clearCount != ps.clearCount()) {
            e.clearCount = ps.clearCount();
            e.wipe = true;
        }
        e.seen = frame_;
        // A paused system is still followed with a step of zero, so its position stays up to date
        // while it spawns nothing.
        follow(ps, e, slot, ps.isPaused() ? 0.0f : dt);
    }
    // Systems gone (destroyed or switched off) take their particles with them.
    for (Emitter& e : emitters_) {
        // The pointer goes now, but the wipe flag holds the slot until stepParticles() has removed
        // its particles.
        if (e.system && e.seen != frame_) {
            e.system = nullptr;
            e.wipe = true;
        }
    }
    stepParticles(dt, realDt);
    followTrails(engine);
}

void ParticleField::stepParticles(float dt, float realDt) {
    // The index moves on only past a survivor, because a removal puts another particle in the same
    // place.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        bool dead = false;
        Vec3 carried{};
        if (p.emitter >= 0) {
            const Emitter& e = emitters_[static_cast<std::size_t>(p.emitter)];
            dead = e.wipe;
            carried = e.moved;
        }
        const float step = p.realTime ? realDt : dt;
        if (!dead) {
            p.age += step;
            // Velocity is updated before position, so gravity and drag act within the same step.
            p.velocity.y -= p.gravity * step;
            // The clamp keeps strong drag or a long step from turning the motion round: a drag of
            // 0.8 over 2 seconds would give a factor of -0.6.
            p.velocity *= std::max(0.0f, 1.0f - p.drag * step);
            // `carried` is already a distance for this frame and is not scaled by the step.
            p.position += p.velocity * step + carried;
            p.size = std::max(0.01f, p.size + p.growth * step);
            p.rotation += p.spin * step;
            dead = p.age >= p.life;
        }
        if (!dead) {
            ++i;
            continue;
        }
        // Must come before the overwrite below, after which `p` is a different particle, perhaps
        // from another emitter.
        if (p.emitter >= 0) --emitters_[static_cast<std::size_t>(p.emitter)].live;
        // Filling the gap with the last particle makes removal cheap, at the price of the pool's
        // order.
        p = particles_.back();
        particles_.pop_back();
    }
    for (Emitter& e : emitters_) {
        // Flags are lowered only after the whole pool has been passed; lowering one sooner would
        // spare the particles further on.
        if (!e.wipe) continue;
        e.wipe = false;
        e.live = 0;
        e.carry = 0.0f;
    }
}

void ParticleField::follow(ParticleSystem& ps, Emitter& e, int slot, float dt) {
    const Transform& tf = ps.transform();
    const Vec3 origin = tf.position();
    // A cloud's puffs travel with it; everything else is left behind in the air.
    e.moved = ps.kind == ParticleKind::Cloud ? origin - e.lastOrigin : Vec3{};
    // Updated before the early return, so a system moved while stopped does not make a leap when
    // it plays again.
    e.lastOrigin = origin;
    if (!ps.isPlaying() || !ps.enabled() || dt <= 0.0f) return;
    if (ps.kind == ParticleKind::Fireworks) {
        burst(ps, e, slot, origin);
        e.burstTimer -= dt;
        return;
    }
    const int cap = std::max(0, ps.maxParticles);
    // Particles spawned while a wipe is pending would be removed later in the same frame, so the
    // heap waits for the next one.
    if (ps.kind == ParticleKind::Cloud && e.live == 0 && !e.wipe) {
        // A cloud comes as a whole heap that fades in together, then keeps renewing its puffs.
        for (int k = 0; k < (cap * 3 + 3) / 4; ++k)
            spawn(ps, e, slot, origin, tf.forward(), tf.up());
    }
    // The fraction of a particle left over is kept between frames: at 30 a second and 1/60 second
    // steps, 0.5 is added each time and one spawns every second frame.
    e.carry += std::max(0.0f, ps.emissionRate) * dt;
    while (e.carry >= 1.0f) {
        e.carry -= 1.0f;
        if (e.live >= cap || particles_.size() >= kCapacity) {
            // Dropping the debt keeps a full system from releasing a rush of particles once there
            // is room.
            e.carry = 0.0f;
            break;
        }
        spawn(ps, e, slot, origin, tf.forward(), tf.up());
    }
}

void ParticleField::burst(const ParticleSystem& ps, Emitter& e, int slot, Vec3 origin) {
    // Bursts rather than a stream: the rate says how many sparks a second on average.
    if (e.burstTimer > 0.0f) return;
    // The wait averages one second, which is why the rate can serve directly as the number of
    // sparks. Rates below 12 or above 120 are held to those limits.
    e.burstTimer = random(0.6f, 1.4f);
    const Vec3 centre = origin + Vec3{random(-4, 4), random(6, 14), random(-4, 4)};
    const Color hue{random(0.3f, 1.0f), random(0.3f, 1.0f), random(0.3f, 1.0f), 1.0f};
    const int sparks = std::clamp(static_cast<int>(ps.emissionRate), 12, 120);
    const int cap = std::max(0, ps.maxParticles);
    for (int i = 0; i < sparks && e.live < cap; ++i) {
        Vec3 d{random(-1, 1), random(-1, 1), random(-1, 1)};
        // A direction of almost no length cannot be normalised reliably, so straight up takes its
        // place.
        if (d.length() < 0.01f) d = Vec3::up();
        Particle p;
        p.position = centre;
        p.velocity = d.normalized() * ps.startSpeed * random(0.6f, 1.0f);
        p.life = std::max(0.05f, ps.startLifetime * random(0.5f, 1.0f));
        p.size = ps.startSize * ps.sizeUnit * 0.4f;
        p.rotation = ps.startRotation;
        p.color = {hue.r * ps.startColor.r, hue.g * ps.startColor.g, hue.b * ps.startColor.b,
                   ps.startColor.a};
        p.gravity = 3.0f;
        p.drag = 0.8f;
        p.fadeIn = 0.02f;
        p.look = ParticleLook::Spark;
        p.emitter = static_cast<std::int16_t>(slot);
        // The timer is already set, so a burst cut short by a full pool is not retried until the
        // next one is due.
        if (!emit(p)) return;
        ++e.live;
    }
}

void ParticleField::spawn(const ParticleSystem& ps, Emitter& e, int slot, Vec3 origin, Vec3 forward,
                          Vec3 up) {
    Particle p;
    p.position = origin + Vec3{random(-0.1f, 0.1f), random(-0.1f, 0.1f), random(-0.1f, 0.1f)};
    // The floor also keeps the division by `life` in the fire case away from zero.
    p.life = std::max(0.05f, ps.startLifetime * random(0.7f, 1.0f));
    // Sizes are in the system's own unit; growth below is relative to the size in metres.
    const float size = ps.startSize * ps.sizeUnit;
    p.size = size;
    p.rotation = ps.startRotation;
    p.color = ps.startColor;
    p.seed = random01();
    p.emitter = static_cast<std::int16_t>(slot);
    const Vec3 jitter{random(-1, 1), random(-1, 1), random(-1, 1)};
    switch (ps.kind) {
        case ParticleKind::Smoke:
            p.velocity = (up + jitter * 0.3f) * (ps.startSpeed * 0.3f);
            p.growth = size * 0.8f;
            p.drag = 0.5f;
            p.spin = random(-0.6f, 0.6f);
            break;
        case ParticleKind::Fire:
            // Tongues leave a bed of fire, not a point, and shrink as they burn out.
            p.position += Vec3{jitter.x * size * 0.3f, 0.0f, jitter.z * size * 0.3f};
            p.velocity = (Vec3::up() + jitter * 0.25f) * (ps.startSpeed * 0.5f);
            // Loses half the size over the whole life: size 1 and life 2 give -0.25 a second,
            // ending at 0.5.
            p.growth = -size * 0.5f / p.life;
            p.look = ParticleLook::Flame;
            p.fadeIn = 0.08f;
            break;
        case ParticleKind::Embers:
            p.position += Vec3{jitter.x, 0.0f, jitter.z} * 0.8f;
            p.velocity = (Vec3::up() + jitter * 0.45f) * (ps.startSpeed * 0.5f);
            p.drag = 0.7f;
            p.gravity = -0.5f;  // the hot air keeps lifting them
            p.look = ParticleLook::Spark;
            p.fadeIn = 0.02f;
            break;
        case ParticleKind::Spray:
            p.velocity = (forward + jitter * 0.2f) * ps.startSpeed;
            p.gravity = 4.9f;
            p.growth = size * 0.5f;
            p.look = ParticleLook::Mist;
            break;
        case ParticleKind::Water:
            p.velocity = (forward + jitter * 0.12f) * ps.startSpeed;
            p.gravity = 9.81f;
            break;
        case ParticleKind::Dust:
            // The absolute value keeps dust from starting downwards into the ground.
            p.velocity =
                Vec3{jitter.x, std::fabs(jitter.y) * 0.5f, jitter.z} * (ps.startSpeed * 0.2f);
            p.growth = size * 0.6f;
            p.drag = 1.0f;
            p.color = {ps.startColor.r * kSoil.r, ps.startColor.g * kSoil.g,
                       ps.startColor.b * kSoil.b, ps.startColor.a * 0.7f};
            p.spin = random(-0.5f, 0.5f);
            break;
        case ParticleKind::Cloud:
            // A heap of puffs about the cloud's middle, wider than deep and flat, that hardly
            // move and barely swell: the sky's shapes change slowly.
            p.position = origin + Vec3{jitter.x * size * 0.9f, jitter.y * size * 0.12f,
                                       jitter.z * size * 0.45f};
            p.velocity = Vec3{jitter.x, 0.0f, jitter.z} * (ps.startSpeed * 0.1f);
            p.growth = size * 0.01f;
            p.look = ParticleLook::Cloud;
            p.fadeIn = 0.2f;
            break;
        // follow() sends fireworks to burst() and returns before it reaches its calls to spawn().
        case ParticleKind::Fireworks:
            break;
    }
    // Counted only when the pool took it, or `live` would stay too high and hold the system below
    // its limit.
    if (!emit(p)) return;
    ++e.live;
}

void ParticleField::followTrails(Engine& engine) {
    trailList_.clear();
    engine.findObjectsOfType<TrailRenderer>(trailList_);
    // Trails age by the engine's own delta time, not by the `dt` given to simulate().
    const float dt = engine.time().deltaTime;
    for (TrailRenderer* tr : trailList_) {
        if (!tr->enabled()) continue;
        Trail* slot = nullptr;
        Trail* free = nullptr;
        for (Trail& t : trails_) {
            // Both address and owner must match, so a new trail at a dead one's address does not
            // inherit its points; the old slot goes unseen and is freed below.
            if (t.renderer == tr && t.owner == tr->gameObject().handle()) slot = &t;
            if (!free && !t.renderer) free = &t;
        }
        if (!slot) {
            if (!free) continue;  // more trails than room
            slot = free;
            slot->renderer = tr;
            slot->owner = tr->gameObject().handle();
            slot->clearCount = tr->clearCount();
            slot->points.clear();
        }
        slot->seen = frame_;
        if (slot->clearCount != tr->clearCount()) {
            slot->points.clear();
            slot->clearCount = tr->clearCount();
        }
        step(*tr, *slot, dt);
    }
    // A trail switched off or gone loses its points; its slot is free again.
    for (Trail& t : trails_) {
        if (t.renderer && t.seen != frame_) {
            t.renderer = nullptr;
            t.points.clear();
        }
    }
}

void ParticleField::step(const TrailRenderer& tr, Trail& t, float dt) {
    // Ageing and expiry come before the `emitting` test, so a trail that has stopped still fades
    // away.
    for (auto& p : t.points) p.age += dt;
    const float life = std::max(0.01f, tr.time);
    std::erase_if(t.points, [life](const TrailPoint& p) { return p.age > life; });
    if (!tr.emitting) return;
    const Vec3 at = tr.transform().position();
    // Points are spaced by distance, not by frame: a trail at rest adds none while it has a point
    // left, and starts again with one at age 0 when the last has expired.
    if (t.points.empty() || Vec3::distance(t.points.back().position, at) >= kTrailMinStep) {
        // A full trail gives up its oldest point rather than grow.
        if (t.points.size() >= kTrailPoints) t.points.erase(t.points.begin());
        t.points.push_back({at, 0.0f});
    }
}

}  // namespace lv
