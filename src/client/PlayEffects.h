#pragma once

#include <array>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/math/Vec3.h"

namespace lv {

class Engine;
class GameObject;
class ParticleField;
class WheelSpin;

// The particles that follow what happens in play, worked out from the game's state every
// frame: dust behind the wheels on soft ground (more with speed), the exhaust's smoke (darker
// with the throttle), chaff behind a harvesting combine, the grain running from its auger into
// the truck, wood chips at the forestry saw, a drone's mist below its nozzles while it sprays,
// and confetti over a cleared level. Nothing here changes the game; it only adds particles.
class PlayEffects {
public:
    PlayEffects();

    void update(Engine& engine, ParticleField& field, float dt, float realDt);
    // A new scene: what was found in the last one goes.
    void forget();

    // Particles asked for this frame, for each effect (tests look at what play produced).
    enum Effect { Dust, Exhaust, Chaff, Grain, Chips, Mist, Confetti, Splash, kEffects };
    float emittedLastFrame(Effect e) const { return emitted_[e]; }

private:
    struct Stream {
        float carry = 0.0f;
    };
    void vehicle(Engine& engine, ParticleField& field, float dt);
    void harvest(Engine& engine, ParticleField& field, float dt);
    void saw(Engine& engine, ParticleField& field, float dt);
    void drone(Engine& engine, ParticleField& field, float dt);
    void confetti(Engine& engine, ParticleField& field, float realDt);
    void findWheels(Engine& engine, GameObject& vehicle);
    // How many particles a stream of `rate` a second lets out this frame.
    int due(Effect e, float rate, float dt);
    bool overSoil(Engine& engine, Vec3 at) const;
    bool overWater(Engine& engine, Vec3 at) const;

    static constexpr std::size_t kWheels = 8;
    ObjectHandle vehicle_;
    std::array<ObjectHandle, kWheels> wheels_{};
    std::array<float, kWheels> wheelRadius_{};
    std::size_t wheelCount_ = 0;
    ObjectHandle exhaust_;
    bool exhaustKnown_ = false;
    std::vector<WheelSpin*> wheelList_;

    int harvestCount_ = -1;
    float sinceCut_ = 10.0f;
    ObjectHandle auger_;
    bool clearShown_ = false;
    float clearSeconds_ = 0.0f;

    std::array<Stream, kEffects> streams_{};
    std::array<float, kEffects> emitted_{};
};

}  // namespace lv
