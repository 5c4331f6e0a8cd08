#pragma once

#include <vector>

#include "client/audio/EngineVoice.h"
#include "client/audio/TextureVoice.h"
#include "engine/core/ObjectHandle.h"

namespace lv {

class Engine;
class Material;
class ParticleSystem;

// What the open scene should sound like this frame, read from the state the game already keeps
// (as the renderer reads the scene to draw it): the player's machine, its throttle and speed;
// the drone's rotors; whether the combine cuts, the drone sprays, the saw bites, fires burn and
// how near; the time of day of the sky; the sound switch; coins coming in; the prize wheel
// turning past its segments. The game never calls
// into the sound.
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
        float fire = 0.0f, fireSize = 0.0f;
        float wind = 0.0f, birds = 0.0f;
        TextureVoice::Band band = TextureVoice::Band::Noon;
        int coinJingles = 0;  // coins were paid since the last frame
        int wheelTicks = 0;   // the prize wheel turned past a segment since the last frame
    };

    // Once a frame, before the mixer applies the result.
    const Targets& read(Engine& engine);

    // The band a sky stands for, by the words in its name (as the sky is painted).
    static TextureVoice::Band bandOf(const Material* skybox);

private:
    void readVehicle(Engine& engine);
    void readDrone(Engine& engine);
    void readWork(Engine& engine);
    void readFires(Engine& engine);
    void readSettings(Engine& engine);
    void readWheel(Engine& engine);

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
    long wheelSegment_ = 0;
    bool wheelKnown_ = false;
    bool sprayingDrone_ = false;
    std::vector<ParticleSystem*> particles_;
};

}  // namespace lv
