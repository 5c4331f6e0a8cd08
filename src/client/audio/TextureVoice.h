#pragma once

#include "client/audio/SynthParts.h"

namespace lv {

// A sound that is more texture than note, made from shaped noise: the spray nozzle's hiss, water
// hissing on flames, a fire's crackle, wind, the combine's header and threshing drum, the
// forestry saw, birdsong (crickets at night) and the hydraulics of an implement or a crane.
// `intensity` says how hard it works (the saw biting, the header cutting, how many birds); the gain
// fades it in and out without clicks.
class TextureVoice {
public:
    enum class Kind { Spray, Water, Fire, Wind, Harvest, Saw, Birds, Hydraulic };
    static constexpr int kMaxPlaces = 4;
    enum class Band { Morning, Noon, Sunset, Night };

    explicit TextureVoice(Kind kind = Kind::Wind, unsigned seed = 1u);

    Kind kind() const { return kind_; }
    void setTarget(float gain, float intensity) {
        gainTarget_ = gain;
        intensityTarget_ = intensity;
    }
    void setBand(Band band) { band_ = band; }
    // Where its sounds come from (-1 left .. 1 right): each bird's song is sung from one of
    // these, a little to either side; with none given, from anywhere around.
    void setPlaces(const float* pans, int count);
    // Where the sound is now, for the mixer to place it.
    float pan() const { return pan_; }
    // Adds `frames` mono samples into `out`.
    void render(float* out, int frames);

private:
    float spray(float intensity);
    float water(float intensity);
    float fire(float intensity);
    float wind(float intensity);
    float harvest(float intensity);
    float saw(float intensity);
    float birds(float intensity);
    float hydraulic(float intensity);

    Kind kind_;
    Band band_ = Band::Noon;
    float gainTarget_ = 0.0f;
    float intensityTarget_ = 0.0f;
    synth::Glide gain_;
    synth::Glide intensity_;
    synth::Noise noise_;
    synth::OnePole lp1_, lp2_, hp_;
    synth::BandPass bp1_, bp2_;
    synth::Phase phase1_, phase2_, lfo_;
    // Events that come and go: a crackle, a splash, a chirp.
    float eventEnv_ = 0.0f;
    float eventHz_ = 0.0f;
    float eventSweep_ = 0.0f;
    float eventLeft_ = 0.0f;
    float gust_ = 0.5f;
    float gustTarget_ = 0.5f;
    int songLeft_ = 0;
    float places_[kMaxPlaces] = {};
    int placeCount_ = 0;
    float pan_ = 0.0f;
};

}  // namespace lv
