#include "client/audio/SoundScape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Slider.h"
#include "fieldwork/CutterController.h"
#include "fieldwork/HarvesterTest.h"
#include "fieldwork/RespawnIt.h"
#include "fieldwork/TransportTruck.h"
#include "flight/HeliController.h"
#include "level/GameLogic.h"
#include "menus/SpinWheel.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

namespace {

using Machine = EngineVoice::Machine;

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

TextureVoice::Band SoundScape::bandOf(const Material* skybox) {
    if (!skybox) return TextureVoice::Band::Noon;
    std::string name = skybox->mainTexture + " " + skybox->name;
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

const SoundScape::Targets& SoundScape::read(Engine& engine) {
    t_ = Targets{};
    readSettings(engine);
    t_.level = engine.findObjectOfType<GameLogic>() != nullptr;
    readVehicle(engine);
    readDrone(engine);
    readWork(engine);
    readFires(engine);
    readWheel(engine);

    if (t_.level) {
        const RenderSettings& rs = RenderSettings::of(engine);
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
    t_.soundOn = store->getInt(ProgressKeys::Sound, 2) != 3;
    const int coins = store->getInt(ProgressKeys::coins, 0);
    if (coinsKnown_ && coins > coins_) ++t_.coinJingles;
    coins_ = coins;
    coinsKnown_ = true;
}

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
    if (v->gameObject().handle() != vehicle_) {
        vehicle_ = v->gameObject().handle();
        vehicleMachine_ = machineOf(*v);
    }
    positionOf(v->gameObject(), listener_);
    t_.machine = vehicleMachine_;
    if (!v->engineRunning) return;
    const float top = std::max(1.0f, v->maxSpeedKmh);
    const float speedShare = std::clamp(v->speed() / top, 0.0f, 1.0f);
    const float throttle = std::clamp(std::fabs(v->inputThrottle), 0.0f, 1.0f);
    // Revs follow the pedal at once and the wheels as they gather speed.
    t_.engineRevs = std::clamp(0.6f * speedShare + 0.45f * throttle, 0.0f, 1.0f);
    t_.engineLoad = throttle;
    t_.engineGain = 0.55f;
}

void SoundScape::readDrone(Engine& engine) {
    sprayingDrone_ = false;
    HeliController* heli = engine.findObjectOfType<HeliController>();
    if (!heli || !heli->gameObject().activeInHierarchy()) return;
    positionOf(heli->gameObject(), listener_);
    const float lift = std::clamp(heli->GetEngineForceValue(), 0.0f, 1.0f);
    const float stick =
        heli->slidval ? std::clamp(std::fabs(heli->slidval->value()), 0.0f, 1.0f) : 0.0f;
    t_.machine = Machine::Drone;
    t_.rotorRevs = std::clamp(0.15f + 0.45f * lift + 0.4f * stick, 0.0f, 1.0f);
    t_.rotorLoad = stick;
    // Idling on the ground the motors only tick over; in flight they sing.
    t_.rotorGain = 0.4f + 0.3f * std::min(1.0f, 3.0f * (lift + stick));
    sprayingDrone_ = heli->IsStarted;
}

void SoundScape::readWork(Engine& engine) {
    const float dt = engine.time().unscaledDeltaTime;
    if (HarvesterTest* combine = engine.findObjectOfType<HarvesterTest>()) {
        if (harvestCount_ >= 0 && combine->Count2 != harvestCount_) sinceCut_ = 0.0f;
        harvestCount_ = combine->Count2;
        sinceCut_ += dt;
        const bool reelTurning = combine->animRotate && combine->animRotate->enabled();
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
    for (const ParticleSystem* p : particles_) {
        if (!p->isPlaying()) continue;
        const GameObject& o = p->gameObject();
        const GameObject* parent = o.parent();
        const bool flames = p->kind == ParticleKind::Fire || o.name() == "Flames" ||
                            (parent && parent->name().rfind("fire", 0) == 0);
        if (!flames) continue;
        const Vec3 at = o.transform().position();
        const float dx = at.x - listener_[0], dy = at.y - listener_[1], dz = at.z - listener_[2];
        const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        nearest = std::min(nearest, std::sqrt(dx * dx + dz * dz));
        fire += 1.0f / (1.0f + (d / 18.0f) * (d / 18.0f));
    }
    t_.fire = std::min(1.0f, fire);
    t_.fireSize = std::min(1.0f, fire * 0.7f);
    // Spraying onto the flames: the water hisses instead of the nozzles' mist.
    if (sprayingDrone_ && nearest < 14.0f) {
        t_.water = 0.8f;
        t_.spray = 0.25f;
    }
}

}  // namespace lv
