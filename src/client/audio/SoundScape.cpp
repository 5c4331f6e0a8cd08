/*
 * Polls the open scene once a frame and turns its state into the levels, pans and one-shot counts
 * that the sound follows. Each pass starts from cleared targets, and a chain of readers fills in
 * its own part. The vehicle and drone readers also choose the listening point, from which the ears
 * are set before the readers that pan or weigh sounds in the world. One-shot events such as coins,
 * wheel ticks and brake hisses come from comparing the state with what an earlier frame left
 * behind, so those readers keep memory between calls.
 */
#include "client/audio/SoundScape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Slider.h"
#include "fieldwork/CutterController.h"
#include "fieldwork/HarvesterTest.h"
#include "fieldwork/RespawnIt.h"
#include "fieldwork/TransportTruck.h"
#include "fieldwork/combinerScript.h"
#include "flight/HeliController.h"
#include "level/GameLogic.h"
#include "menus/SpinWheel.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "scenery/BIRDSCONTROLLER.h"
#include "scenery/randomwalk.h"

namespace lv {

namespace {

using Machine = EngineVoice::Machine;

// The first match wins, so a combine or a crane keeps its own voice however fast it may go. After
// those, a top speed of 60 km/h is enough to sound like a truck without the component; at 59 it is
// a tractor.
Machine machineOf(const VehicleController& v) {
    const GameObject& o = v.gameObject();
    if (o.getComponentInChildren<HarvesterTest>(true)) return Machine::Combine;
    if (o.getComponentInChildren<CutterController>(true)) return Machine::Forestry;
    if (o.getComponentInChildren<TransportTruck>(true) || v.maxSpeedKmh >= 60.0f)
        return Machine::Truck;
    return Machine::Tractor;
}

void positionOf(const GameObject& o, float out[3]) {
    const Vec3 p = o.transform().position();
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

}  // namespace

// The order of the tests settles names that hold several words: "CloudySunset" is Sunset, because
// "cloud" is only looked for after the evening words. A missing sky, or a name with none of the
// words, gives Noon.
TextureVoice::Band SoundScape::bandOf(const Material* skybox) {
    if (!skybox) return TextureVoice::Band::Noon;
    std::string name = skybox->mainTexture + " " + skybox->name;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto has = [&](const char* w) { return name.find(w) != std::string::npos; };
    if (has("night") || has("moon") || has("star")) return TextureVoice::Band::Night;
    if (has("golden") || has("sunset") || has("dusk") || has("evening"))
        return TextureVoice::Band::Sunset;
    if (has("morning") || has("dawn") || has("sunrise") || has("cloud"))
        return TextureVoice::Band::Morning;
    return TextureVoice::Band::Noon;
}

SoundScape::SoundScape() {
    // Room enough up front that a scene's first cow or bird costs a frame nothing.
    particles_.reserve(64);
    vehicles_.reserve(32);
    cows_.reserve(64);
    birds_.reserve(64);
}

// Dropping the height keeps a tilted camera from shortening the right vector. If almost nothing is
// left, the last good direction stays, which also avoids dividing by zero.
void SoundScape::setEars(Vec3 at, Vec3 right) {
    ears_ = at;
    right.y = 0.0f;
    const float len = right.length();
    if (len > 1e-4f) earsRight_ = right / len;
}

// The right vector is level, so height has no effect on the pan. A sound 3 m straight to the right
// gives 3 / (3 + 2) = 0.6, one at 18 m gives 0.9, and one exactly at the ears gives 0 with no
// division by zero.
float SoundScape::panOf(Vec3 at) const {
    const Vec3 d = at - ears_;
    const float side = Vec3::dot(d, earsRight_);
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    // A sound close by is heard with both ears: it leans to its side less.
    return std::clamp(side / (flat + 2.0f), -1.0f, 1.0f);
}

// The gain is 1 at the ears, one half at the reference distance and 0.2 at twice that. The lower
// limit on the reference keeps the division valid.
float SoundScape::gainAt(Vec3 at, float reference) const {
    const float d = (at - ears_).length() / std::max(reference, 0.1f);
    return 1.0f / (1.0f + d * d);
}

// The result refers to a member that the next call overwrites. Clearing it first makes a source
// that has gone fall silent and lets a one-shot count last a single frame.
const SoundScape::Targets& SoundScape::read(Engine& engine) {
    t_ = Targets{};
    hasListener_ = false;
    // What was found in the previous scene no longer applies. A zero birdsCheck_ makes readAnimals
    // search again in this same frame, and the first low comes 4 to 10 seconds in.
    if (engine.activeScene() != scene_) {
        scene_ = engine.activeScene();
        parkedTruck_ = {};
        truckSearched_ = false;
        nextMoo_ = 4.0f + 6.0f * noise_.unit();
        birdsCheck_ = 0.0f;
        birdCount_ = 0;
    }
    readSettings(engine);
    t_.level = engine.findObjectOfType<GameLogic>() != nullptr;
    // The order from here on matters. The drone overrides the vehicle's listening point, readEars
    // needs the final one, and the readers after it pan by those ears. readDrone also sets the
    // spraying flag that readWork and readFires use.
    readVehicle(engine);
    readDrone(engine);
    readEars(engine);
    readWork(engine);
    readFires(engine);
    readWheel(engine);
    readOthers(engine);
    readAnimals(engine);
    readHydraulics(engine);
    readFireworks(engine);

    if (t_.level) {
        const RenderSettings& rs = RenderSettings::of(engine);
        // The sky's name is searched only when the material changes, not every frame.
        if (!skyKnown_ || rs.skybox.get() != sky_) {
            sky_ = rs.skybox.get();
            skyKnown_ = true;
            band_ = bandOf(sky_);
        }
        t_.band = band_;
        // The countryside: a breeze all day, stronger at night; birds in the morning most.
        switch (band_) {
            case TextureVoice::Band::Morning:
                t_.wind = 0.25f;
                t_.birds = 0.9f;
                break;
            case TextureVoice::Band::Noon:
                t_.wind = 0.3f;
                t_.birds = 0.55f;
                break;
            case TextureVoice::Band::Sunset:
                t_.wind = 0.4f;
                t_.birds = 0.4f;
                break;
            case TextureVoice::Band::Night:
                t_.wind = 0.5f;
                t_.birds = 0.5f;
                break;
        }
    }
    return t_;
}

void SoundScape::readSettings(Engine& engine) {
    Platform* platform = Platform::find(engine);
    ProgressStore* store = platform ? platform->store : nullptr;
    if (!store) return;
    // Only a stored 3 turns the sound off; a missing entry reads as 2 and counts as on.
    t_.soundOn = store->getInt(ProgressKeys::Sound, 2) != 3;
    const int coins = store->getInt(ProgressKeys::coins, 0);
    // The first reading only sets the baseline, so a saved balance does not jingle on loading.
    // Spending is silent, and a rise of any size in one frame counts once.
    if (coinsKnown_ && coins > coins_) ++t_.coinJingles;
    coins_ = coins;
    coinsKnown_ = true;
}

// With 45 degrees per item, going from 44 to 46 moves from segment 0 to 1 and ticks once.
// Direction does not matter, and skipping several segments in one frame still gives one tick. With
// no usable wheel the memory is dropped, so the next wheel's first frame cannot tick.
void SoundScape::readWheel(Engine& engine) {
    SpinWheel* wheel = engine.findObjectOfType<SpinWheel>();
    if (!wheel || wheel->anglePerItem <= 0.0f) {
        wheelKnown_ = false;
        return;
    }
    const float angle = wheel->transform().localEulerAngles().z;
    const auto segment = static_cast<long>(std::floor(angle / wheel->anglePerItem));
    if (wheelKnown_ && segment != wheelSegment_) ++t_.wheelTicks;
    wheelSegment_ = segment;
    wheelKnown_ = true;
}

void SoundScape::readVehicle(Engine& engine) {
    VehicleService* service = VehicleService::of(engine);
    VehicleController* v = service ? service->activePlayerVehicle() : nullptr;
    if (!v) return;
    // The component searches in machineOf run only when the player changes vehicle.
    if (v->gameObject().handle() != vehicle_) {
        vehicle_ = v->gameObject().handle();
        vehicleMachine_ = machineOf(*v);
    }
    positionOf(v->gameObject(), listener_);
    hasListener_ = true;
    t_.machine = vehicleMachine_;
    // This comes before the engine test, so a truck that stops with its engine off can still let
    // out its air.
    if (vehicleMachine_ == Machine::Truck) readAirBrake(*v);
    if (!v->engineRunning) return;
    const float top = std::max(1.0f, v->maxSpeedKmh);
    const float speedShare = std::clamp(v->speed() / top, 0.0f, 1.0f);
    // Reverse loads the engine like forward. At half speed with the pedal down, the revs below are
    // 0.3 + 0.45 = 0.75; with both at full the sum is 1.05 and is clamped to 1.
    const float throttle = std::clamp(std::fabs(v->inputThrottle), 0.0f, 1.0f);
    // Revs follow the pedal at once and the wheels as they gather speed.
    t_.engineRevs = std::clamp(0.6f * speedShare + 0.45f * throttle, 0.0f, 1.0f);
    t_.engineLoad = throttle;
    t_.engineGain = 0.55f;
}

void SoundScape::readDrone(Engine& engine) {
    // Cleared before the early return, so a drone that is missing or inactive cannot leave the
    // spray on.
    sprayingDrone_ = false;
    HeliController* heli = engine.findObjectOfType<HeliController>();
    if (!heli || !heli->gameObject().activeInHierarchy()) return;
    positionOf(heli->gameObject(), listener_);
    hasListener_ = true;
    const float lift = std::clamp(heli->GetEngineForceValue(), 0.0f, 1.0f);
    const float stick =
        heli->slidval ? std::clamp(std::fabs(heli->slidval->value()), 0.0f, 1.0f) : 0.0f;
    t_.machine = Machine::Drone;
    // The shares add up to exactly 1, with 0.15 left at rest. The gain below climbs from 0.4 to
    // its full 0.7 once lift and stick together reach a third.
    t_.rotorRevs = std::clamp(0.15f + 0.45f * lift + 0.4f * stick, 0.0f, 1.0f);
    t_.rotorLoad = stick;
    // Idling on the ground the motors only tick over; in flight they sing.
    t_.rotorGain = 0.4f + 0.3f * std::min(1.0f, 3.0f * (lift + stick));
    sprayingDrone_ = heli->IsStarted;
}

void SoundScape::readWork(Engine& engine) {
    const float dt = engine.time().unscaledDeltaTime;
    if (HarvesterTest* combine = engine.findObjectOfType<HarvesterTest>()) {
        // A change in the count marks a cut. The value -1 means no combine was seen last frame, so
        // a first reading is not taken for one.
        if (harvestCount_ >= 0 && combine->Count2 != harvestCount_) sinceCut_ = 0.0f;
        harvestCount_ = combine->Count2;
        sinceCut_ += dt;
        const bool reelTurning = combine->animRotate && combine->animRotate->enabled();
        // Cutting fades out over 0.8 seconds: 0.2 seconds after a cut it is 0.75, which makes the
        // harvest level 0.6 + 0.225 = 0.825.
        const float cutting = std::clamp(1.0f - sinceCut_ / 0.8f, 0.0f, 1.0f);
        if (reelTurning || cutting > 0.0f) {
            t_.harvest = 0.6f + 0.3f * cutting;
            t_.harvestCutting = cutting;
        }
    } else {
        harvestCount_ = -1;
    }
    if (RespawnIt* sequence = engine.findObjectOfType<RespawnIt>()) {
        const Animator* a = sequence->gameObject().getComponent<Animator>();
        // The state name must match the animator's spelling. The limit on normalized time silences
        // the saw after one pass, even if the animator stays in the state.
        if (a && a->enabled() && a->isInState("wodcutting") && a->normalizedTime() < 1.0f)
            t_.saw = 0.8f;
    }
    if (sprayingDrone_) t_.spray = 0.6f;
}

void SoundScape::readFires(Engine& engine) {
    particles_.clear();
    engine.findObjectsOfType<ParticleSystem>(particles_);
    float fire = 0.0f;
    float nearest = 1e9f;
    float pan = 0.0f;
    for (const ParticleSystem* p : particles_) {
        if (!p->isPlaying()) continue;
        const GameObject& o = p->gameObject();
        const GameObject* parent = o.parent();
        // Any one of three signs is enough: the particle kind, the exact name "Flames", or a
        // parent whose name starts with lower-case "fire".
        const bool flames = p->kind == ParticleKind::Fire || o.name() == "Flames" ||
                            (parent && parent->name().rfind("fire", 0) == 0);
        if (!flames) continue;
        const Vec3 at = o.transform().position();
        const float dx = at.x - listener_[0], dy = at.y - listener_[1], dz = at.z - listener_[2];
        const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Only the ground distance counts here, so the drone's height above a fire does not stop
        // the water from hissing. Loudness uses the full distance.
        nearest = std::min(nearest, std::sqrt(dx * dx + dz * dz));
        // One half at 18 m, 0.2 at 36 m.
        const float heard = 1.0f / (1.0f + (d / 18.0f) * (d / 18.0f));
        fire += heard;
        pan += heard * panOf(at);
    }
    t_.fire = std::min(1.0f, fire);
    // The pan is an average weighted by loudness. Fires heard at 0.5 from -0.8 and at 0.2 from 0.6
    // give (-0.4 + 0.12) / 0.7 = -0.4.
    t_.firePan = fire > 0.0f ? pan / fire : 0.0f;
    t_.fireSize = std::min(1.0f, fire * 0.7f);
    // Spraying onto the flames: the water hisses instead of the nozzles' mist.
    if (sprayingDrone_ && nearest < 14.0f) {
        // Replaces the spray level that readWork set, so this reader has to run after it.
        t_.water = 0.8f;
        t_.spray = 0.25f;
    }
}

}  // namespace lv

namespace lv {

void SoundScape::readEars(Engine& engine) {
    Camera* camera = Camera::main(engine);
    const Vec3 at = hasListener_ ? Vec3{listener_[0], listener_[1], listener_[2]}
                    : camera     ? camera->transform().position()
                                 : Vec3{};
    setEars(at, camera ? camera->transform().right() : Vec3::right());
}

void SoundScape::readOthers(Engine& engine) {
    // Other machines with their engines running; a parked truck waiting by the field idles.
    VehicleService* service = VehicleService::of(engine);
    const VehicleController* player = service ? service->activePlayerVehicle() : nullptr;
    vehicles_.clear();
    engine.findObjectsOfType<VehicleController>(vehicles_);
    float best = 0.0f;
    // Only the loudest candidate is kept, never a sum. A machine 12 m away has a gain of one half
    // and ends up at 0.25.
    auto consider = [&](Vec3 at, float revs) {
        const float gain = gainAt(at, 12.0f);
        if (gain <= best) return;
        best = gain;
        t_.otherGain = 0.5f * gain;
        t_.otherRevs = revs;
        t_.otherPan = panOf(at);
    };
    for (const VehicleController* v : vehicles_) {
        // The player's own machine is already voiced by readVehicle.
        if (v == player || !v->engineRunning) continue;
        const float revs = std::clamp(v->speed() / std::max(1.0f, v->maxSpeedKmh), 0.0f, 1.0f);
        consider(v->transform().position(), 0.1f + 0.8f * revs);
    }
    if (!t_.level) return;
    if (!truckSearched_) {
        // Looked for once a scene. Only a truck nobody drives: the transport level's truck is
        // the player's own.
        truckSearched_ = true;
        GameObject* found = engine.find("Truck");
        if (found && found->getComponentInChildren<VehicleController>(true)) found = nullptr;
        // A failed search is remembered as an invalid handle, so it is not repeated until the
        // scene changes.
        parkedTruck_ = found ? found->handle() : ObjectHandle{};
    }
    GameObject* truck = parkedTruck_.valid() ? engine.resolve(parkedTruck_) : nullptr;
    if (truck && truck->activeInHierarchy()) consider(truck->transform().position(), 0.05f);
}

void SoundScape::readAnimals(Engine& engine) {
    const float dt = engine.time().unscaledDeltaTime;
    birdsCheck_ -= dt;
    if (birdsCheck_ <= 0.0f) {
        // Which birds the songs come from, a few times a second; kept by handle, as a bird may
        // be gone by the next frame.
        birdsCheck_ = 0.25f;
        birds_.clear();
        engine.findObjectsOfType<BIRDSCONTROLLER>(birds_);
        birdCount_ = 0;
        for (const BIRDSCONTROLLER* b : birds_) {
            // Takes the first birds found, not the nearest, up to the size of the arrays.
            if (birdCount_ == TextureVoice::kMaxPlaces) break;
            singers_[birdCount_++] = b->gameObject().handle();
        }
        birds_.clear();
    }
    for (int i = 0; i < birdCount_; ++i) {
        const GameObject* bird = engine.resolve(singers_[i]);
        // Birds that are gone or inactive are skipped without leaving a gap, as birdPlaces counts
        // only those written.
        if (!bird || !bird->activeInHierarchy()) continue;
        t_.birdPans[t_.birdPlaces++] = panOf(bird->transform().position());
    }
    // Now and then one of the cattle lows, from where it stands.
    nextMoo_ -= dt;
    if (nextMoo_ > 0.0f) return;
    // Set again before the checks below, so an empty field or a cow out of earshot also waits the
    // full 7 to 16 seconds.
    nextMoo_ = 7.0f + 9.0f * noise_.unit();
    cows_.clear();
    engine.findObjectsOfType<randomwalk>(cows_);
    // Must come before the pick, since size() - 1 would wrap around for an empty list.
    if (cows_.empty()) return;
    const auto pick =
        std::min(cows_.size() - 1,
                 static_cast<std::size_t>(noise_.unit() * static_cast<float>(cows_.size())));
    const Vec3 at = cows_[pick]->transform().position();
    const float gain = gainAt(at, 30.0f);  // a low carries far over the fields
    // With a reference of 30 m this drops cows beyond about 170 m.
    if (gain < 0.03f) return;
    t_.moos = 1;
    t_.mooGain = gain;
    t_.mooPan = panOf(at);
    // Four pitches from 0.85 to 1.15, chosen by place in the list: index 6 gives 6 % 4 = 2, so
    // 1.05.
    t_.mooPitch = 0.85f + 0.1f * static_cast<float>(pick % 4);
}

// Each caller passes its own memory for each part. A missing or different part only sets a new
// baseline, so swapping implements does not read as a sudden turn.
float SoundScape::turned(const GameObject* part, const GameObject*& lastPart, Quat& last) {
    if (!part) {
        lastPart = nullptr;
        return 0.0f;
    }
    const Quat now = part->transform().localRotation();
    const float degrees = part == lastPart ? Quat::angle(last, now) : 0.0f;
    lastPart = part;
    last = now;
    return degrees;
}

void SoundScape::readHydraulics(Engine& engine) {
    const float dt = engine.time().unscaledDeltaTime;
    float degrees = 0.0f;
    float pitch = 0.0f;
    // The implement tilting as it is lowered into work or raised out of it; a coupling or a
    // letting go hisses as the lines take or lose the pressure.
    combinerScript* implement = engine.findObjectOfType<combinerScript>();
    degrees += turned(implement ? implement->RotationOfmachine : nullptr, tiltPart_, tiltLast_);
    if (implement) {
        // The hiss needs the same implement as last frame; a newly found one only records whether
        // it is attached.
        if (implement_ == implement && implement->IsMachineAttached != attached_)
            ++t_.hydraulicHisses;
        attached_ = implement->IsMachineAttached;
    }
    implement_ = implement;
    // The crane: the turret turns on a slow motor, the arms move on rams (a higher note).
    CutterController* crane = engine.findObjectOfType<CutterController>();
    const GameObject* parts[3] = {crane ? crane->MainRotatingBody : nullptr,
                                  crane ? crane->mainArm_default : nullptr,
                                  crane ? crane->Secon_Arm_Joint : nullptr};
    for (int i = 0; i < 3; ++i) {
        const float d = turned(parts[i], cranePart_[i], craneLast_[i]);
        degrees += d;
        // The turret asks for 0.3, the main arm for 0.65 and the second arm for 1.0; when several
        // move, the highest wins.
        if (d > 0.01f) pitch = std::max(pitch, 0.3f + 0.35f * static_cast<float>(i));
    }
    // Degrees per second, summed over all the parts, with a guard for a frame of zero length. Half
    // a degree in 1/60 second is 30, which asks for a flow of 30 / 60 = 0.5.
    const float rate = dt > 0.0f ? degrees / dt : 0.0f;
    if (rate > 2.0f) {
        hydraulicHold_ = 0.12f;  // a frame without a step does not cut the whine
        hydraulicFlow_ = std::clamp(std::max(pitch, rate / 60.0f), 0.0f, 1.0f);
    }
    hydraulicHold_ -= dt;
    // During the hold the last flow is kept, so the whine does not change pitch before it ends.
    if (hydraulicHold_ > 0.0f) {
        t_.hydraulic = 0.7f;
        t_.hydraulicFlow = hydraulicFlow_;
    }
}

void SoundScape::readAirBrake(const VehicleController& v) {
    const float kmh = v.speed();
    // Two thresholds give one hiss per stop: above 8 km/h arms it, below 0.8 fires it, and speeds
    // between change nothing.
    if (kmh > 8.0f) truckRolling_ = true;
    // Brought to a stop (not merely rolled through walking pace): the brakes let out their air.
    if (truckRolling_ && kmh < 0.8f) {
        truckRolling_ = false;
        // A truck halted with the pedal still pressed is disarmed without a hiss.
        if (v.inputThrottle <= 0.05f) ++t_.airBrakes;
    }
}

void SoundScape::readFireworks(Engine& engine) {
    SpinWheel* wheel = engine.findObjectOfType<SpinWheel>();
    if (wheel && wheel->FireWorkEffect && wheel->FireWorkEffect->activeInHierarchy())
        t_.fireworks = 0.8f;
    // A level cleared: a few seconds of fireworks as its screen comes up.
    GameLogic* logic = engine.findObjectOfType<GameLogic>();
    const bool cleared = logic && logic->ClearCanvas && logic->ClearCanvas->activeInHierarchy();
    // Only the frame in which the screen appears starts the show. It then runs its 4.5 seconds
    // even if the screen closes, and cannot restart until the screen has been hidden.
    if (cleared && !clearShown_) showLeft_ = 4.5f;
    clearShown_ = cleared;
    showLeft_ -= engine.time().unscaledDeltaTime;
    // The louder show wins where the two overlap; they are not added.
    if (showLeft_ > 0.0f) t_.fireworks = std::max(t_.fireworks, 0.9f);
}

}  // namespace lv
