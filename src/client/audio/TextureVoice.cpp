#include "client/audio/TextureVoice.h"

#include <algorithm>
#include <cmath>

namespace lv {

using namespace synth;

TextureVoice::TextureVoice(Kind kind, unsigned seed) : kind_(kind), noise_(seed * 2654435761u) {}

void TextureVoice::render(float* out, int frames) {
    if (gainTarget_ <= 0.0f && gain_.value < 1e-4f) {
        gain_.value = 0.0f;
        return;
    }
    const float gainT = std::clamp(gainTarget_, 0.0f, 1.0f);
    const float intensityT = std::clamp(intensityTarget_, 0.0f, 1.0f);
    for (int i = 0; i < frames; ++i) {
        const float g = gain_.step(gainT, 0.2f);
        const float k = intensity_.step(intensityT, 0.15f);
        float s = 0.0f;
        switch (kind_) {
            case Kind::Spray:
                s = spray(k);
                break;
            case Kind::Water:
                s = water(k);
                break;
            case Kind::Fire:
                s = fire(k);
                break;
            case Kind::Wind:
                s = wind(k);
                break;
            case Kind::Harvest:
                s = harvest(k);
                break;
            case Kind::Saw:
                s = saw(k);
                break;
            case Kind::Birds:
                s = birds(k);
                break;
            case Kind::Hydraulic:
                s = hydraulic(k);
                break;
        }
        out[i] += s * g;
    }
}

void TextureVoice::setPlaces(const float* pans, int count) {
    placeCount_ = std::clamp(count, 0, kMaxPlaces);
    for (int i = 0; i < placeCount_; ++i) places_[i] = std::clamp(pans[i], -1.0f, 1.0f);
}

// A fine, bright hiss from the nozzles with a slow flutter as the pump works.
float TextureVoice::spray(float k) {
    const float flutter = 0.85f + 0.15f * sine(lfo_.advance(5.5f));
    const float n = hp_.highpass(noise_.white(), 2500.0f);
    return 0.22f * (0.6f + 0.4f * k) * flutter * bp1_.run(n, 6500.0f, 0.9f) +
           0.08f * lp1_.lowpass(n, 9000.0f);
}

// Water on flames: a hiss that sizzles, pops of steam in it.
float TextureVoice::water(float k) {
    if (eventLeft_ <= 0.0f && noise_.unit() < (20.0f + 40.0f * k) / kRate) {
        eventLeft_ = 0.02f + 0.05f * noise_.unit();
        eventEnv_ = 0.5f + 0.5f * noise_.unit();
    }
    float pop = 0.0f;
    if (eventLeft_ > 0.0f) {
        eventLeft_ -= 1.0f / kRate;
        eventEnv_ *= 0.9992f;
        pop = eventEnv_ * bp2_.run(noise_.white(), 3000.0f, 2.0f);
    }
    const float hiss = bp1_.run(noise_.white(), 4200.0f + 1200.0f * sine(lfo_.advance(0.7f)), 0.8f);
    return 0.2f * hiss + 0.3f * pop + 0.06f * lp1_.lowpass(noise_.white(), 500.0f);
}

// A fire: a low roar with sharp crackles at random, more of them the bigger it burns.
float TextureVoice::fire(float k) {
    const float roar = lp2_.lowpass(lp1_.lowpass(noise_.white(), 220.0f), 300.0f) * 2.2f;
    if (noise_.unit() < (8.0f + 40.0f * k) / kRate) {
        eventEnv_ = 0.4f + 0.6f * noise_.unit();
        eventHz_ = 1500.0f + 3000.0f * noise_.unit();
    }
    eventEnv_ *= 0.9975f;  // a crackle lasts a few milliseconds
    const float crackle = eventEnv_ * bp1_.run(noise_.white(), eventHz_, 1.5f);
    const float flicker = 0.75f + 0.25f * sine(lfo_.advance(1.3f));
    return 0.5f * roar * flicker + 0.55f * crackle;
}

// Wind: filtered noise in gusts that come and go over seconds.
float TextureVoice::wind(float k) {
    if (noise_.unit() < 0.3f / kRate) gustTarget_ = 0.2f + 0.8f * noise_.unit();
    gust_ += (gustTarget_ - gust_) * (0.6f / kRate);
    const float n = lp1_.lowpass(noise_.white(), 900.0f);
    const float hz = 250.0f + 500.0f * gust_ + 200.0f * k;
    const float whistle = bp1_.run(n, hz, 2.5f);
    return (0.35f + 0.3f * k) * gust_ * (0.9f * whistle + 0.6f * lp2_.lowpass(n, 180.0f));
}

// The combine at work: the threshing drum's low drone, the knife's fast clatter and the rustle
// of crop going in while it cuts.
float TextureVoice::harvest(float k) {
    const float drum = 0.16f * sine(phase1_.advance(42.0f)) + 0.08f * sine(2.0f * phase1_.p + 0.4f);
    const float knife = phase2_.advance(14.0f);
    const float clatter = std::exp(-knife * 18.0f) * hp_.highpass(noise_.white(), 1500.0f);
    const float rustle =
        bp1_.run(noise_.white(), 2200.0f + 600.0f * sine(lfo_.advance(0.4f)), 0.7f);
    return drum + (0.1f + 0.3f * k) * clatter + (0.05f + 0.18f * k) * rustle;
}

// The saw: a buzzing two-stroke note, dropping and roughening as the chain bites into wood.
float TextureVoice::saw(float k) {
    const float hz = 150.0f - 35.0f * k + 4.0f * sine(lfo_.advance(7.0f));
    const float p = phase1_.advance(hz);
    const float buzz = 2.0f * p - 1.0f;  // a sawtooth: every harmonic
    const float chain = bp1_.run(noise_.white(), 3500.0f, 1.2f) * (0.3f + 0.7f * k);
    const float body = lp1_.lowpass(buzz, 1800.0f + 1500.0f * k);
    return 0.25f * body + 0.18f * chain;
}

// Birds: chirps that sweep and trill in short songs, many in the morning, few at noon and at
// dusk; at night crickets chirp in their place.
float TextureVoice::birds(float k) {
    const bool night = band_ == Band::Night;
    const float songsPerSecond = (night                    ? 1.2f
                                  : band_ == Band::Morning ? 0.9f
                                  : band_ == Band::Sunset  ? 0.3f
                                                           : 0.45f) *
                                 (0.4f + 0.6f * k);
    if (songLeft_ <= 0 && eventLeft_ <= 0.0f && noise_.unit() < songsPerSecond / kRate) {
        songLeft_ = night ? 3 + static_cast<int>(noise_.unit() * 3)
                          : 2 + static_cast<int>(noise_.unit() * 6);
        eventHz_ = night ? 4400.0f + 300.0f * noise_.unit() : 2300.0f + 2500.0f * noise_.unit();
        // Each song from a bird of its own: one of the places given, else anywhere around.
        const float spread = 0.3f * (noise_.unit() - 0.5f);
        if (placeCount_ > 0) {
            const int pick =
                std::min(placeCount_ - 1, static_cast<int>(noise_.unit() * placeCount_));
            pan_ = std::clamp(places_[pick] + spread, -1.0f, 1.0f);
        } else {
            pan_ = 1.6f * (noise_.unit() - 0.5f);
        }
    }
    if (eventLeft_ <= 0.0f && songLeft_ > 0) {
        --songLeft_;
        eventLeft_ = night ? 0.045f : 0.05f + 0.09f * noise_.unit();
        eventSweep_ = night ? 0.0f : (noise_.unit() - 0.4f) * 2500.0f / eventLeft_;
        eventEnv_ = 0.0f;
        if (!night)
            eventHz_ = std::clamp(eventHz_ + (noise_.unit() - 0.5f) * 900.0f, 1800.0f, 6000.0f);
    }
    if (eventLeft_ <= 0.0f) return 0.0f;
    eventLeft_ -= 1.0f / kRate;
    // Each chirp swells and fades; a gap of silence follows it before the next.
    const float gap = night ? 0.02f : 0.035f;
    const float on = eventLeft_ > gap ? 1.0f : 0.0f;
    eventEnv_ += ((on * 1.0f) - eventEnv_) * (on > 0.0f ? 0.004f : 0.01f);
    eventHz_ += eventSweep_ / kRate * on;
    eventHz_ = std::clamp(eventHz_, 1500.0f, 7000.0f);
    const float trill =
        night ? 0.5f + 0.5f * sine(lfo_.advance(55.0f)) : 0.7f + 0.3f * sine(lfo_.advance(28.0f));
    return 0.12f * eventEnv_ * trill * sine(phase1_.advance(eventHz_));
}

}  // namespace lv

namespace lv {

// Hydraulics: the pump's whine climbing with the flow, oil rushing through the valves and a
// hiss where it is throttled; a part moving faster opens the valve further.
float TextureVoice::hydraulic(float k) {
    const float hz = 190.0f + 170.0f * k + 6.0f * sine(lfo_.advance(9.0f));
    const float p = phase1_.advance(hz);
    const float pump = sine(p) + 0.45f * sine(2.0f * p + 0.3f) + 0.25f * sine(3.0f * p + 1.1f);
    const float whine = sine(phase2_.advance(hz * 4.0f));
    const float oil = bp1_.run(noise_.white(), 900.0f + 900.0f * k, 1.4f);
    const float hiss = hp_.highpass(noise_.white(), 3500.0f);
    return 0.09f * pump + 0.03f * (0.4f + k) * whine + 0.22f * oil + 0.05f * (0.3f + k) * hiss;
}

}  // namespace lv
