#pragma once

#include <vector>

#include "client/audio/EngineVoice.h"
#include "client/audio/SynthParts.h"
#include "client/audio/TextureVoice.h"
#include "engine/core/ObjectHandle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace lv {

class BIRDSCONTROLLER;
class Engine;
class GameObject;
class Material;
class ParticleSystem;
class Scene;
class VehicleController;
class randomwalk;

// What the open scene should sound like this frame, read from the state the game already keeps
// (as the renderer reads the scene to draw it): the player's machine, its throttle and speed;
// the drone's rotors; whether the combine cuts, the drone sprays, the saw bites, fires burn and
// how near; the time of day of the sky; the sound switch; coins coming in; the prize wheel
// turning past its segments and its fireworks; the level's clear; the hydraulics of the
// implement and the crane; the truck's air brake. The game never calls into the sound.
//
// Sounds out in the world are placed for the ears: at the player's machine (the camera when
// there is none), facing the way the camera looks. A place is a pan (-1 left .. 1 right) and a
// gain that falls with distance; the player's own machine stays in the middle.
class SoundScape {
public:
    struct Targets {
        bool level = false;   // a level is open: its music and its countryside
        bool soundOn = true;  // the stored sound switch
        EngineVoice::Machine machine = EngineVoice::Machine::Tractor;
        float engineRevs = 0.0f, engineLoad = 0.0f, engineGain = 0.0f;
        float rotorRevs = 0.0f, rotorLoad = 0.0f, rotorGain = 0.0f;
        float harvest = 0.0f, harvestCutting = 0.0f;
        float spray = 0.0f;
        float water = 0.0f;
        float saw = 0.0f;
        float fire = 0.0f, fireSize = 0.0f, firePan = 0.0f;
        float wind = 0.0f, birds = 0.0f;
        float birdPans[TextureVoice::kMaxPlaces] = {};
        int birdPlaces = 0;  // birds of the scene the songs come from (none: anywhere)
        // The nearest other machine running (a truck idling by the field).
        float otherRevs = 0.0f, otherGain = 0.0f, otherPan = 0.0f;
        int moos = 0;  // a cow lows this frame, from this place
        float mooPan = 0.0f, mooGain = 0.0f, mooPitch = 1.0f;
        // Hydraulics working: how much flows (0..1) and how fast the part moves (0..1).
        float hydraulic = 0.0f, hydraulicFlow = 0.0f;
        int hydraulicHisses = 0;  // an implement was coupled or let go since the last frame
        int airBrakes = 0;        // the truck braked to a stop since the last frame
        float fireworks = 0.0f;   // a show of fireworks is on (the wheel's prize, a clear)
        TextureVoice::Band band = TextureVoice::Band::Noon;
        int coinJingles = 0;  // coins were paid since the last frame
        int wheelTicks = 0;   // the prize wheel turned past a segment since the last frame
    };

    SoundScape();

    // Once a frame, before the mixer applies the result.
    const Targets& read(Engine& engine);

    // The band a sky stands for, by the words in its name (as the sky is painted).
    static TextureVoice::Band bandOf(const Material* skybox);

    // Where the ears are and which way is their right (the camera's, flat on the ground).
    void setEars(Vec3 at, Vec3 right);
    // A sound at `at`: its pan, and its gain at `reference` metres falling off beyond.
    float panOf(Vec3 at) const;
    float gainAt(Vec3 at, float reference) const;

private:
    void readVehicle(Engine& engine);
    void readDrone(Engine& engine);
    void readWork(Engine& engine);
    void readFires(Engine& engine);
    void readSettings(Engine& engine);
    void readWheel(Engine& engine);
    void readEars(Engine& engine);
    void readOthers(Engine& engine);
    void readAnimals(Engine& engine);
    void readHydraulics(Engine& engine);
    void readAirBrake(const VehicleController& v);
    void readFireworks(Engine& engine);
    // Degrees `part` turned since the last frame (none the first time it is seen).
    static float turned(const GameObject* part, const GameObject*& lastPart, Quat& last);

    Targets t_;
    ObjectHandle vehicle_;
    EngineVoice::Machine vehicleMachine_ = EngineVoice::Machine::Tractor;
    const Material* sky_ = nullptr;
    bool skyKnown_ = false;
    TextureVoice::Band band_ = TextureVoice::Band::Noon;
    bool coinsKnown_ = false;
    int coins_ = 0;
    int harvestCount_ = -1;
    float sinceCut_ = 99.0f;
    float listener_[3] = {0.0f, 0.0f, 0.0f};
    bool hasListener_ = false;
    Vec3 ears_{};
    Vec3 earsRight_{1.0f, 0.0f, 0.0f};
    const Scene* scene_ = nullptr;
    ObjectHandle parkedTruck_;
    bool truckSearched_ = false;
    std::vector<VehicleController*> vehicles_;
    std::vector<randomwalk*> cows_;
    std::vector<BIRDSCONTROLLER*> birds_;
    ObjectHandle singers_[TextureVoice::kMaxPlaces];
    int birdCount_ = 0;
    float birdsCheck_ = 0.0f;
    float nextMoo_ = 6.0f;
    synth::Noise noise_{0xC0FFEEu};
    // Hydraulics: the implement's tilt and coupling, the crane's three sections.
    const GameObject* tiltPart_ = nullptr;
    Quat tiltLast_{};
    const void* implement_ = nullptr;
    bool attached_ = false;
    const GameObject* cranePart_[3] = {};
    Quat craneLast_[3]{};
    float hydraulicHold_ = 0.0f;
    float hydraulicFlow_ = 0.0f;
    bool truckRolling_ = false;
    bool clearShown_ = false;
    float showLeft_ = 0.0f;
    long wheelSegment_ = 0;
    bool wheelKnown_ = false;
    bool sprayingDrone_ = false;
    std::vector<ParticleSystem*> particles_;
};

}  // namespace lv
