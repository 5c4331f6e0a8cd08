/*
 * Turns the state of play into particles once per frame. Each frame, update() clears the emission
 * counts, runs the vehicle, harvest, saw and drone effects while game time moves, and then runs
 * the confetti on real time. Each effect finds its source in the scene, asks due() how many
 * particles its rate allows, fills them in and hands them to the ParticleField. Scene objects are
 * kept between frames as handles and resolved again before use, so forget() has to be called when
 * the scene changes to drop them along with the counters and timers.
 */
#include "client/PlayEffects.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "client/ParticleField.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "fieldwork/CutterController.h"
#include "fieldwork/HarvesterTest.h"
#include "fieldwork/RespawnIt.h"
#include "flight/HeliController.h"
#include "level/GameLogic.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "scenery/WheelSpin.h"

namespace lv {

namespace {

constexpr Color kSoilDust{0.60f, 0.48f, 0.34f, 0.55f};
constexpr Color kGrassDust{0.62f, 0.58f, 0.44f, 0.35f};
constexpr Color kStraw{0.88f, 0.76f, 0.42f, 1.0f};
constexpr Color kKernel{0.93f, 0.74f, 0.30f, 1.0f};
constexpr Color kWood{0.86f, 0.69f, 0.45f, 1.0f};
constexpr Color kConfetti[] = {{0.95f, 0.25f, 0.3f, 1}, {0.2f, 0.6f, 0.95f, 1},
                               {0.98f, 0.82f, 0.2f, 1}, {0.3f, 0.85f, 0.4f, 1},
                               {0.85f, 0.4f, 0.95f, 1}, {1.0f, 0.55f, 0.15f, 1}};
// Compared with a sum of real frame times, so the shower ends after six seconds of wall time even
// if the game is paused.
constexpr float kConfettiSeconds = 6.0f;

// Climbs the parents from `o` until it meets `root` or runs out. An object counts as within
// itself, so a component sitting directly on the root is accepted too.
bool within(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (p == &root) return true;
    }
    return false;
}

// Inside the footprint of a flat shape drawn as a unit plane or box, seen from above.
bool onTop(const GameObject& o, Vec3 at) {
    // Working in the shape's own space takes care of its position, turn and scale at once. With a
    // scale of 40 along x, a point 15 from the centre becomes 0.375 and is inside, while one 25
    // away becomes 0.625 and is outside. Height is ignored.
    const Vec3 local = o.transform().inverseTransformPoint(at);
    return std::fabs(local.x) <= 0.5f && std::fabs(local.z) <= 0.5f;
}

// The clamp matters because the blend itself is unclamped: a `t` outside 0 to 1 would give a
// colour beyond either end.
Color darker(Color a, Color b, float t) {
    return Color::lerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

// How a kind of flake (straw, grain, wood chips, paper) falls and tumbles: its gravity and drag,
// the spans its life, size and spin are drawn from, whether it starts at a random turn, and how
// soon it shows.
struct Flakes {
    float gravity, drag;
    float life[2], size[2], spin[2];
    bool turned;
    float fadeIn;
};

constexpr Flakes kChaffFlakes{2.5f, 1.4f, {1.2f, 2.2f}, {0.1f, 0.22f}, {-8.0f, 8.0f}, true, 0.12f};
constexpr Flakes kGrainFlakes{9.81f,         0.0f,  {0.45f, 0.6f}, {0.07f, 0.12f},
                              {-6.0f, 6.0f}, false, 0.01f};
constexpr Flakes kChipFlakes{9.81f,           0.4f,  {0.9f, 1.5f}, {0.08f, 0.18f},
                             {-10.0f, 10.0f}, false, 0.02f};
constexpr Flakes kPaperFlakes{1.2f, 1.6f, {3.0f, 4.5f}, {0.12f, 0.2f}, {-9.0f, 9.0f}, true, 0.02f};

// Gives a particle already aimed the fall and tumble of its kind of flake.
void tumble(Particle& p, ParticleField& field, const Flakes& kind) {
    // Position, velocity and colour are left alone, so the caller sets the first two itself and
    // the colour follows in emitTinted() or by hand. Any field written here overrides what the
    // caller put there before, so special values must be set after this call.
    p.gravity = kind.gravity;
    p.drag = kind.drag;
    p.life = field.random(kind.life[0], kind.life[1]);
    p.size = field.random(kind.size[0], kind.size[1]);
    p.spin = field.random(kind.spin[0], kind.spin[1]);
    // Kinds that are not turned keep the particle's default rotation and differ only by their
    // spin.
    if (kind.turned) p.rotation = field.random(0.0f, 6.28f);
    p.look = ParticleLook::Flake;
    p.fadeIn = kind.fadeIn;
}

// Sends a flake off in a colour between `light` and `dark`, each its own.
void emitTinted(Particle& p, ParticleField& field, Color light, Color dark) {
    p.color = darker(light, dark, field.random01());
    p.seed = field.random01();
    field.emit(p);
}

}  // namespace

PlayEffects::PlayEffects() {
    // Room for the scene-wide wheel search, so that changing vehicles seldom has to grow the list.
    wheelList_.reserve(64);
}

void PlayEffects::forget() {
    // An empty handle differs from that of the next active vehicle, which makes vehicle() search
    // for its wheels and smoke point again.
    vehicle_ = {};
    // The old wheel handles and radii can stay in their arrays, since only entries below this
    // count are read.
    wheelCount_ = 0;
    exhaust_ = {};
    exhaustKnown_ = false;
    // Minus one means no count has been seen yet, so the first one read becomes the baseline and
    // not a cut. The 10 seconds below are well past the 0.8 second chaff window, so no straw flies
    // at the start of a scene.
    harvestCount_ = -1;
    sinceCut_ = 10.0f;
    auger_ = {};
    clearShown_ = false;
    clearSeconds_ = 0.0f;
    streams_ = {};
}

int PlayEffects::due(Effect e, float rate, float dt) {
    Stream& s = streams_[e];
    // Fractions of a particle are carried to the next frame, so low rates still come out right at
    // high frame rates. At 45 a second and a dt of 1/60, each frame adds 0.75: the first lets out
    // 0 and keeps 0.75, the second reaches 1.5, lets out 1 and keeps 0.5. A negative rate counts
    // as zero.
    s.carry += std::max(0.0f, rate) * dt;
    const int n = static_cast<int>(s.carry);
    s.carry -= static_cast<float>(n);
    // Adds instead of assigning because the wheels call this several times a frame for the same
    // effect.
    emitted_[e] += static_cast<float>(n);
    return n;
}

void PlayEffects::update(Engine& engine, ParticleField& field, float dt, float realDt) {
    // Cleared before the pause check, so a paused frame reports zero for the play effects and not
    // the last moving frame's numbers.
    emitted_ = {};
    if (dt > 0.0f) {
        vehicle(engine, field, dt);
        harvest(engine, field, dt);
        saw(engine, field, dt);
        drone(engine, field, dt);
    }
    confetti(engine, field, realDt);
}

void PlayEffects::findWheels(Engine& engine, GameObject& vehicle) {
    wheelCount_ = 0;
    wheelList_.clear();
    engine.findObjectsOfType<WheelSpin>(wheelList_, true);
    // The search covers the whole scene, so wheels of other machines are filtered out by ancestry.
    // Wheels beyond the kWheels slots are skipped, which keeps the fixed arrays in bounds.
    for (WheelSpin* w : wheelList_) {
        if (wheelCount_ >= kWheels || !within(w->gameObject(), vehicle)) continue;
        wheels_[wheelCount_] = w->gameObject().handle();
        wheelRadius_[wheelCount_] = w->radius;
        ++wheelCount_;
    }
    // The smoke point belonged to the previous machine; clearing the flag makes vehicle() look for
    // this one's.
    exhaustKnown_ = false;
    exhaust_ = {};
}

bool PlayEffects::overSoil(Engine& engine, Vec3 at) const {
    GameLogic* logic = engine.findObjectOfType<GameLogic>();
    if (!logic || !logic->fieldMeshRendrer) return false;
    // The field's extent comes from the object that carries its mesh renderer. Without a GameLogic
    // or a renderer there is no soil, and a hidden field does not count either.
    const GameObject& field = logic->fieldMeshRendrer->gameObject();
    return field.activeInHierarchy() && onTop(field, at);
}

bool PlayEffects::overWater(Engine& engine, Vec3 at) const {
    // A pond is a flat disc (a unit cylinder squashed), a stream a flat sheet.
    if (const GameObject* pond = engine.find("Pond"); pond && pond->activeInHierarchy()) {
        const Vec3 local = pond->transform().inverseTransformPoint(at);
        // A circle test, with 0.25 as the square of the 0.5 radius. A local point of (0.3, 0.3)
        // gives 0.18 and is in the pond; (0.4, 0.4) gives 0.32 and is out, though the square test
        // of onTop() would accept it.
        if (local.x * local.x + local.z * local.z <= 0.25f) return true;
    }
    const GameObject* stream = engine.find("StreamWater");
    return stream && stream->activeInHierarchy() && onTop(*stream, at);
}

void PlayEffects::vehicle(Engine& engine, ParticleField& field, float dt) {
    VehicleService* service = VehicleService::of(engine);
    VehicleController* v = service ? service->activePlayerVehicle() : nullptr;
    if (!v || !v->gameObject().activeInHierarchy()) return;
    GameObject& machine = v->gameObject();
    // The scene-wide wheel search runs only when the active vehicle changes, not every frame.
    if (machine.handle() != vehicle_) {
        vehicle_ = machine.handle();
        findWheels(engine, machine);
    }
    const Transform& t = machine.transform();
    const Vec3 forward = t.forward(), right = t.right();
    const float kmh = v->speed();
    const float throttle = std::clamp(std::fabs(v->inputThrottle), 0.0f, 1.0f);

    // Dust from the wheels: thick on the worked field, a haze on grass at speed, none on roads
    // or in water, where it splashes instead.
    const float share = std::clamp(kmh / 25.0f, 0.0f, 1.0f);
    if (v->grounded() && kmh > 1.0f) {
        for (std::size_t i = 0; i < wheelCount_; ++i) {
            const GameObject* wheel = engine.resolve(wheels_[i]);
            if (!wheel || !wheel->activeInHierarchy()) continue;
            const Vec3 hub = wheel->transform().position();
            // Slightly less than a full radius below the hub, so particles start just above the
            // bottom of the tyre.
            const Vec3 ground = hub - Vec3{0.0f, wheelRadius_[i] * 0.85f, 0.0f};
            if (overWater(engine, ground)) {
                // Each wheel gets an equal share of the frame's time, so the rate holds for the
                // whole vehicle: with four wheels in water at 25 km/h or more they make 36 drops a
                // second together, not each. The wheels share one carried fraction.
                for (int k =
                         due(Splash, 30.0f * share + 6.0f, dt / static_cast<float>(wheelCount_));
                     k > 0; --k) {
                    Particle p;
                    p.position = ground + right * field.random(-0.3f, 0.3f);
                    // Dividing by 3.6 turns km/h into metres a second. At 36 km/h that is 10, so
                    // the spray is thrown backwards at 2.
                    p.velocity = Vec3{0, field.random(2.5f, 4.5f), 0} +
                                 forward * (-kmh / 3.6f * 0.2f) + right * field.random(-2.0f, 2.0f);
                    p.gravity = 9.81f;
                    p.life = field.random(0.5f, 0.9f);
                    p.size = field.random(0.15f, 0.35f);
                    p.growth = 0.4f;
                    p.color = Color{0.85f, 0.92f, 1.0f, 0.7f};
                    p.seed = field.random01();
                    field.emit(p);
                }
                // A wheel in water raises no dust, even where the pond or stream overlaps the
                // field.
                continue;
            }
            const bool soil = overSoil(engine, ground);
            // The squared share keeps dust low at a crawl, and the linear part on soil makes it
            // visible earlier. At 12.5 km/h the share is 0.5, giving 26 * 0.25 + 4 * 0.5 = 8.5 a
            // second on soil and 1.75 on grass; at 25 km/h and above it is 30 and 7.
            const float rate = (soil ? 26.0f : 7.0f) * share * share + (soil ? 4.0f : 0.0f) * share;
            const int n = due(Dust, rate, dt / static_cast<float>(wheelCount_));
            for (int k = 0; k < n; ++k) {
                Particle p;
                p.position = ground + right * field.random(-0.3f, 0.3f) +
                             forward * field.random(-0.4f, 0.1f);
                p.velocity = forward * (-kmh / 3.6f * 0.25f) + Vec3{field.random(-0.6f, 0.6f),
                                                                    field.random(0.5f, 1.4f),
                                                                    field.random(-0.6f, 0.6f)};
                p.drag = 1.2f;
                p.gravity = -0.05f;
                p.life = field.random(1.4f, 2.4f);
                p.size = wheelRadius_[i] * field.random(0.7f, 1.1f);
                p.growth = soil ? 1.3f : 0.9f;
                p.spin = field.random(-0.6f, 0.6f);
                p.color = soil ? kSoilDust : kGrassDust;
                p.seed = field.random01();
                field.emit(p);
            }
        }
    }

    // Exhaust: the model's own smoke point when it has one (a scene that plays its smoke
    // already shows it), else the top of the cab's pipe.
    if (!exhaustKnown_) {
        // Set before the search, so a machine without a smoke point is searched once and then uses
        // the fallback position. Only children and grandchildren are looked at, and the last
        // matching name wins.
        exhaustKnown_ = true;
        for (const GameObject* child : machine.children()) {
            const std::string& n = child->name();
            // The length is checked first because `size() - 5` would wrap round on a shorter name.
            if (n.size() >= 5 && n.compare(n.size() - 5, 5, "Smoke") == 0)
                exhaust_ = child->handle();
            for (const GameObject* grand : child->children()) {
                const std::string& g = grand->name();
                if (g.size() >= 5 && g.compare(g.size() - 5, 5, "Smoke") == 0)
                    exhaust_ = grand->handle();
            }
        }
    }
    // Comes after the wheel dust, so a machine rolling with its engine off still raises dust but
    // gives no smoke.
    if (!v->engineRunning) return;
    Vec3 pipe = t.transformPoint(Vec3{0.45f, 2.6f, 1.0f});
    if (const GameObject* smoke = engine.resolve(exhaust_)) {
        const ParticleSystem* own = smoke->getComponent<ParticleSystem>();
        if (own && smoke->activeInHierarchy() && own->isPlaying()) return;
        pipe = smoke->transform().position();
    }
    // A thin trail of short puffs, grey-brown, a little darker and denser under load, gone
    // within a couple of metres of the pipe: it shows the engine working, never hides the view.
    const int n = due(Exhaust, 6.0f + 10.0f * throttle, dt);
    const Color idle{0.56f, 0.53f, 0.49f, 0.2f}, working{0.32f, 0.29f, 0.26f, 0.32f};
    for (int k = 0; k < n; ++k) {
        Particle p;
        p.position = pipe;
        p.velocity = Vec3{field.random(-0.2f, 0.2f), field.random(1.0f, 1.5f) + 0.5f * throttle,
                          field.random(-0.2f, 0.2f)} -
                     forward * (kmh / 3.6f * 0.3f);
        p.drag = 1.2f;
        p.life = field.random(0.6f, 1.0f);
        p.size = 0.2f + 0.05f * throttle;
        p.growth = 0.6f + 0.3f * throttle;
        p.spin = field.random(-1.0f, 1.0f);
        p.color = darker(idle, working, throttle * field.random(0.85f, 1.0f));
        p.seed = field.random01();
        field.emit(p);
    }
}

void PlayEffects::harvest(Engine& engine, ParticleField& field, float dt) {
    HarvesterTest* combine = engine.findObjectOfType<HarvesterTest>();
    if (!combine) {
        harvestCount_ = -1;
        return;
    }
    // Any change in the count restarts the chaff window, whichever way it goes. The comparison has
    // to come before the new count is stored on the next line.
    if (harvestCount_ >= 0 && combine->Count2 != harvestCount_) sinceCut_ = 0.0f;
    harvestCount_ = combine->Count2;
    sinceCut_ += dt;
    // The machine the combine's parts ride on: the player's vehicle that carries them.
    const GameObject* body = &combine->gameObject();
    // The climb goes on to the top, so `body` ends as the outermost ancestor with a
    // VehicleController, or stays the combine's own object if there is none. The offsets below are
    // in that object's space.
    for (const GameObject* p = body; p; p = p->parent()) {
        if (p->getComponent<VehicleController>()) body = p;
    }
    const Transform& t = body->transform();
    // Chaff keeps flying for 0.8 seconds after the last change, which bridges the gaps between
    // separate cuts into one steady stream.
    if (sinceCut_ < 0.8f) {
        // Straw and chaff thrown out of the back in a fan.
        const Vec3 back = t.transformPoint(Vec3{0.0f, 1.6f, -4.2f});
        for (int k = due(Chaff, 70.0f, dt); k > 0; --k) {
            Particle p;
            p.position = back + t.right() * field.random(-0.6f, 0.6f);
            p.velocity = t.forward() * field.random(-4.0f, -2.0f) +
                         t.right() * field.random(-2.0f, 2.0f) +
                         Vec3{0, field.random(1.0f, 2.5f), 0};
            tumble(p, field, kChaffFlakes);
            emitTinted(p, field, kStraw, Color{0.7f, 0.6f, 0.35f, 1});
            if (k % 4 == 0) {
                Particle d = p;
                d.look = ParticleLook::Soft;
                d.size = field.random(0.6f, 1.0f);
                d.growth = 1.5f;
                d.gravity = 0.0f;
                d.spin = field.random(-0.5f, 0.5f);
                d.color = Color{0.8f, 0.72f, 0.5f, 0.35f};
                field.emit(d);
            }
        }
    }
    // The grain runs while the unloading effect is on, out of the auger's spout and down.
    if (combine->DropingSeedEffect && combine->DropingSeedEffect->activeInHierarchy()) {
        const GameObject* auger = engine.resolve(auger_);
        // The handle no longer resolves, or was never set, so the auger is looked up by name among
        // the body's direct children and remembered for later frames.
        if (!auger) {
            for (const GameObject* child : body->children()) {
                if (child->name() == "Auger") auger = child;
            }
            if (auger) auger_ = auger->handle();
        }
        if (!auger) return;
        const Transform& a = auger->transform();
        const Vec3 spout = a.transformPoint(Vec3{4.5f, 0.35f, 0.0f});
        const Vec3 out = a.right();
        for (int k = due(Grain, 160.0f, dt); k > 0; --k) {
            Particle p;
            p.position = spout + Vec3{field.random(-0.1f, 0.1f), 0, field.random(-0.1f, 0.1f)};
            p.velocity = out * field.random(0.3f, 0.8f) + Vec3{field.random(-0.15f, 0.15f),
                                                               field.random(-1.5f, -0.8f),
                                                               field.random(-0.15f, 0.15f)};
            tumble(p, field, kGrainFlakes);
            emitTinted(p, field, kKernel, Color{0.8f, 0.6f, 0.25f, 1});
        }
    }
}

void PlayEffects::saw(Engine& engine, ParticleField& field, float dt) {
    RespawnIt* sequence = engine.findObjectOfType<RespawnIt>();
    if (!sequence) return;
    const Animator* a = sequence->gameObject().getComponent<Animator>();
    // Chips fly only during the first pass of the cutting state: once the normalized time reaches
    // 1 they stop, even if the animator stays in that state.
    if (!a || !a->enabled() || !a->isInState("wodcutting") || a->normalizedTime() >= 1.0f) return;
    CutterController* cutter = engine.findObjectOfType<CutterController>();
    const GameObject* head = cutter ? cutter->Chain_Machine : nullptr;
    // The chips fly from the cut at the foot of the trunk, where the head holds it.
    const Vec3 at = head ? head->transform().position() : sequence->transform().position();
    // Without a cutter head the chips start at the sequence object and fly along the world's right
    // axis.
    const Vec3 side = head ? head->transform().right() : Vec3::right();
    for (int k = due(Chips, 90.0f, dt); k > 0; --k) {
        Particle p;
        p.position = at + Vec3{field.random(-0.2f, 0.2f), field.random(-0.2f, 0.2f),
                               field.random(-0.2f, 0.2f)};
        // Picking a side first and then a speed of 2 to 5 sends chips clearly left or right; a
        // single draw from -5 to 5 would leave many hanging in the middle.
        const float way = field.random01() < 0.5f ? -1.0f : 1.0f;
        p.velocity =
            side * (way * field.random(2.0f, 5.0f)) +
            Vec3{field.random(-1.5f, 1.5f), field.random(1.5f, 4.0f), field.random(-1.5f, 1.5f)};
        tumble(p, field, kChipFlakes);
        emitTinted(p, field, kWood, Color{0.6f, 0.42f, 0.25f, 1});
        if (k % 3 == 0) {
            Particle d = p;
            d.look = ParticleLook::Soft;
            d.velocity = d.velocity * 0.3f;
            d.gravity = 0.3f;
            d.size = field.random(0.3f, 0.6f);
            d.growth = 0.9f;
            d.spin = 0.3f;
            d.life = field.random(1.2f, 2.0f);
            d.color = Color{0.85f, 0.74f, 0.56f, 0.4f};
            field.emit(d);
        }
    }
}

void PlayEffects::drone(Engine& engine, ParticleField& field, float dt) {
    HeliController* heli = engine.findObjectOfType<HeliController>();
    if (!heli || !heli->ThrowEffect || !heli->ThrowEffect->activeInHierarchy()) return;
    const Transform& t = heli->transform();
    // Six nozzles on the boom under the frame: each a narrow cone of fine droplets that widens
    // and drifts down to the crop.
    for (int k = due(Mist, 110.0f, dt); k > 0; --k) {
        const float x = -0.8f + 0.32f * static_cast<float>(k % 6);
        Particle p;
        p.position = t.transformPoint(Vec3{x, -0.45f, 0.0f});
        // The sideways push grows with the nozzle's distance from the centre, so the spray fans
        // outwards: at x = -0.8 the drift is centred on -0.48, to the left.
        const Vec3 spread = t.right() * (x * 0.6f + field.random(-0.5f, 0.5f)) +
                            t.forward() * field.random(-0.5f, 0.5f);
        p.velocity = Vec3{0, -field.random(4.0f, 6.0f), 0} + spread;
        p.gravity = 1.5f;
        p.drag = 0.8f;
        p.life = field.random(0.9f, 1.4f);
        p.size = 0.25f;
        p.growth = 1.6f;
        p.look = ParticleLook::Mist;
        p.color = Color{0.86f, 0.93f, 1.0f, 0.32f};
        p.seed = field.random01();
        field.emit(p);
    }
}

void PlayEffects::confetti(Engine& engine, ParticleField& field, float realDt) {
    GameLogic* logic = engine.findObjectOfType<GameLogic>();
    const bool shown = logic && logic->ClearCanvas && logic->ClearCanvas->activeInHierarchy();
    if (!shown) {
        // Hiding the screen rearms the effect, so the next time it shows there is a new opening
        // burst and a new six seconds.
        clearShown_ = false;
        return;
    }
    // Both this reset and `first` must read the flag before it is set below, or the opening frame
    // would look like any other.
    if (!clearShown_) clearSeconds_ = 0.0f;
    const bool first = !clearShown_;
    clearShown_ = true;
    clearSeconds_ += realDt;
    if (clearSeconds_ > kConfettiSeconds) return;
    const Camera* view = engine.findObjectOfType<Camera>();
    if (!view) return;
    const Transform& c = view->transform();
    // A shower over the whole view, a few metres in front of the camera, falling and fluttering
    // as paper does; it goes on while the clear screen waits, even with the game paused.
    const int n = first ? 220 : due(Confetti, 45.0f, realDt);
    // The opening burst bypasses due(), so its 220 pieces are added to the count by hand.
    if (first) emitted_[Confetti] += 220.0f;
    for (int k = 0; k < n; ++k) {
        Particle p;
        const float depth = field.random(5.0f, 10.0f);
        // Sideways and upward offsets scale with depth, so the shower covers the same part of the
        // view near and far. The burst fills the view from -0.3 to 0.65 of the depth; later pieces
        // start high, at 4.5 to 6.5 up for a depth of 10, and fall in.
        p.position = c.position() + c.forward() * depth +
                     c.right() * (field.random(-0.9f, 0.9f) * depth) +
                     c.up() * (depth * field.random(first ? -0.3f : 0.45f, 0.65f));
        p.velocity = Vec3{field.random(-0.6f, 0.6f), field.random(-1.2f, first ? 1.5f : -0.4f),
                          field.random(-0.6f, 0.6f)};
        tumble(p, field, kPaperFlakes);
        // Matches the realDt that paces this effect, since game time may be standing still behind
        // the clear screen.
        p.realTime = true;
        // The cast drops the fraction, giving indices 0 to 5 for the six colours. The limit stays
        // below 6 because that index would be past the end of the array.
        p.color = kConfetti[static_cast<int>(field.random(0.0f, 5.99f))];
        p.seed = field.random01();
        field.emit(p);
    }
}

}  // namespace lv
