#include "client/audio/MusicComposer.h"

#include <algorithm>
#include <cmath>

namespace lv {

using namespace synth;

namespace {

// One part of the form: how long, how busy the drums are, what plays, and which of the piece's
// progressions it is built on (verse, chorus, bridge).
struct Section {
    int bars;
    int drums;  // 0 none, 1 light, 2 full, 3 full with sixteenths
    bool melody;
    bool pad;
    bool arpeggio;
    int progressionSlot;
};

constexpr Section kForm[] = {
    {4, 0, false, true, true, 0},   // intro
    {8, 1, true, true, false, 0},   // verse
    {8, 2, true, true, true, 0},    // verse again, fuller
    {8, 3, true, true, true, 1},    // chorus
    {8, 2, true, false, true, 0},   // verse
    {8, 1, true, true, false, 2},   // bridge
    {8, 3, true, true, true, 1},    // chorus
    {4, 0, false, true, true, 2},   // break
    {8, 3, true, true, true, 1},    // last chorus
    {4, 1, false, true, false, 0},  // outro
};
constexpr int kSections = static_cast<int>(sizeof(kForm) / sizeof(kForm[0]));

// Chord roots as scale degrees, one chord a bar.
constexpr int kProgressions[][4] = {{0, 4, 5, 3}, {5, 3, 0, 4}, {0, 5, 3, 4},
                                    {3, 0, 4, 5}, {1, 4, 0, 5}, {0, 3, 5, 4}};
constexpr int kProgressionCount = 6;

std::uint32_t mix(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h ? h : 1u;
}

}  // namespace

struct MusicComposer::Style {
    float bpm;
    int key;  // midi note of the tonic in the middle register
    int scale[7];
    Instrument lead;
    float leadGain;
    bool walkingBass;
    std::uint32_t seed;
};

const MusicComposer::Style& MusicComposer::style() const {
    // The menu: slow, in F, a soft flute over a music-box arpeggio. The levels: brisker, in D
    // with a bluesy seventh, a bright plucked lead and a walking bass.
    static const Style menu{86.0f, 65, {0, 2, 4, 5, 7, 9, 11}, Instrument::Lead, 0.16f, false, 11u};
    static const Style level{108.0f, 62, {0, 2, 4, 5, 7, 9, 10}, Instrument::Pluck, 0.2f,
                             true,   23u};
    return piece_ == Piece::Menu ? menu : level;
}

MusicComposer::MusicComposer() {
    setPiece(Piece::Menu);
}

double MusicComposer::formSeconds() const {
    int bars = 0;
    for (const Section& s : kForm) bars += s.bars;
    return bars * 4.0 * 60.0 / style().bpm;
}

void MusicComposer::setPiece(Piece piece) {
    piece_ = piece;
    for (Note& n : notes_) {
        // Whatever sounds now rings out instead of stopping dead.
        if (n.on && n.age < n.length) n.length = n.age;
    }
    samples_ = 0;
    untilStep_ = 0.0;
    step_ = 0;
    bar_ = 0;
    section_ = 0;
    cycle_ = 0;
    rng_ = Noise(style().seed);
}

int MusicComposer::scaleNote(int degree) const {
    const Style& s = style();
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int within = degree - 7 * octave;
    return s.key + 12 * octave + s.scale[within];
}

int MusicComposer::chordRoot(int bar) const {
    return kProgressions[progression_][bar % 4];
}

std::uint32_t MusicComposer::phraseSeed(int barInSection) const {
    // The same section kind in the same pass plays the same phrases: the tune comes back.
    const Section& s = kForm[section_];
    return mix(mix(style().seed, static_cast<std::uint32_t>(cycle_ * 7 + s.progressionSlot)),
               static_cast<std::uint32_t>(barInSection % 4 + (s.drums == 3 ? 16 : 0)));
}

void MusicComposer::play(Instrument instrument, float note, float gain, float lengthSteps) {
    Note* slot = nullptr;
    for (Note& n : notes_) {
        if (!n.on) {
            slot = &n;
            break;
        }
    }
    if (!slot) {
        // Every voice busy: the oldest gives way.
        slot = &*std::max_element(notes_.begin(), notes_.end(),
                                  [](const Note& a, const Note& b) { return a.age < b.age; });
    }
    const float stepSeconds = 60.0f / style().bpm / 4.0f;
    *slot = Note{};
    slot->instrument = instrument;
    slot->on = true;
    slot->hz = noteHz(note);
    slot->gain = gain;
    slot->length = lengthSteps * stepSeconds;
    slot->noise = Noise(drumNoise_.next());
}

void MusicComposer::startBar() {
    const Section& s = kForm[section_];
    if (bar_ == 0) {
        // A section picks its progression from its slot, moved on each pass of the form.
        progression_ = (s.progressionSlot * 2 + cycle_ * 3 + (piece_ == Piece::Level ? 1 : 0)) %
                       kProgressionCount;
    }
    const Style& st = style();
    const int root = chordRoot(bar_);
    if (s.pad) {
        for (int t = 0; t < 3; ++t) play(Instrument::Pad, scaleNote(root + 2 * t), 0.055f, 16.0f);
    }
    // The bass: the root held (menu), or walked root, root, fifth, approach (levels).
    const int bassRoot = scaleNote(root) - 24;
    if (st.walkingBass && s.drums > 0) {
        play(Instrument::Bass, bassRoot, 0.3f, 3.0f);
    } else {
        play(Instrument::Bass, bassRoot, 0.28f, 7.0f);
    }
}

void MusicComposer::onStep(int step) {
    const Section& s = kForm[section_];
    const Style& st = style();
    if (step == 0) startBar();
    const int root = chordRoot(bar_);
    const float level = piece_ == Piece::Level ? 1.0f : 0.7f;

    // Drums.
    const bool lastBar = bar_ == s.bars - 1;
    if (s.drums >= 1) {
        if (step % 4 == 0 || (s.drums >= 3 && step % 2 == 0))
            play(Instrument::Hat, 0.0f, (step % 4 == 0 ? 0.12f : 0.07f) * level, 1.0f);
        if (step == 0 || step == 8 || (s.drums >= 2 && step == (piece_ == Piece::Level ? 10 : 6)))
            play(Instrument::Kick, 0.0f, 0.55f * level, 4.0f);
        if ((s.drums >= 2 && (step == 4 || step == 12)) || (s.drums == 1 && step == 12))
            play(Instrument::Snare, 0.0f, (s.drums == 1 ? 0.12f : 0.2f) * level, 2.0f);
        if (lastBar && s.drums >= 2 && step >= 13)
            play(Instrument::Snare, 0.0f, 0.1f + 0.04f * static_cast<float>(step - 13), 1.0f);
    }

    // The levels' bass walks; on the off-beats a plucked chord chops along.
    if (st.walkingBass && s.drums > 0) {
        const int bassRoot = scaleNote(root) - 24;
        if (step == 6) play(Instrument::Bass, bassRoot, 0.22f, 2.0f);
        if (step == 8) play(Instrument::Bass, scaleNote(root + 4) - 24, 0.26f, 3.0f);
        if (step == 12) {
            const int next = chordRoot(bar_ + 1);
            play(Instrument::Bass, scaleNote(next) - 24 + (next > root ? -1 : 1), 0.22f, 3.0f);
        }
        if (step == 4 || step == 12) {
            for (int t = 0; t < 3; ++t)
                play(Instrument::Pluck, scaleNote(root + 2 * t), 0.045f, 1.0f);
        }
    } else if (step == 8) {
        play(Instrument::Bass, scaleNote(root + 4) - 24, 0.22f, 7.0f);
    }

    // A music-box arpeggio on the eighths (the menu), broken chords on the beats (the levels).
    if (s.arpeggio) {
        const int every = piece_ == Piece::Menu ? 2 : 4;
        if (step % every == 0) {
            static constexpr int pattern[8] = {0, 2, 4, 7, 4, 2, 4, 7};
            const int k = pattern[(step / every) % 8];
            play(Instrument::Pluck, scaleNote(root + k) + 12, 0.06f, 2.0f);
        }
    }

    // The melody: phrases of four bars, the same phrase whenever its section comes back; the
    // strong beats land on the chord's tones, the weak ones step between them.
    if (s.melody && step % 2 == 0) {
        const int eighth = step / 2;
        Noise r(phraseSeed(bar_) + static_cast<std::uint32_t>(eighth) * 977u);
        if (eighth == 0 && bar_ % 4 == 0) melodyDegree_ = 7 + root;
        const bool phraseEnd = bar_ % 4 == 3;
        const float chance =
            phraseEnd ? (eighth == 0 ? 1.0f : 0.0f) : (eighth % 2 == 0 ? 0.75f : 0.4f);
        if (r.unit() < chance) {
            if (eighth % 2 == 0) {
                // The chord tone nearest where the tune is.
                int best = melodyDegree_;
                int bestDistance = 99;
                for (int octave = 0; octave <= 14; octave += 7) {
                    for (int t = 0; t < 3; ++t) {
                        const int d = root + 2 * t + octave;
                        const int distance =
                            std::abs(d - melodyDegree_) + (r.unit() < 0.3f ? 1 : 0);
                        if (distance < bestDistance) {
                            bestDistance = distance;
                            best = d;
                        }
                    }
                }
                melodyDegree_ = best;
            } else {
                melodyDegree_ += r.unit() < 0.5f ? -1 : (r.unit() < 0.5f ? 1 : 2);
            }
            melodyDegree_ = std::clamp(melodyDegree_, 4, 15);
            const float held = phraseEnd ? 14.0f : (r.unit() < 0.3f ? 4.0f : 2.0f);
            play(st.lead, scaleNote(melodyDegree_), st.leadGain, held);
        }
    }
}

float MusicComposer::renderNote(Note& n) {
    const float t = n.age;
    n.age += 1.0f / kRate;
    const float released = std::max(0.0f, t - n.length);
    float env = 0.0f;
    float s = 0.0f;
    switch (n.instrument) {
        case Instrument::Pad: {
            env = std::min(1.0f, t / 0.5f) * std::exp(-released * 3.0f);
            const float p = n.phase.advance(n.hz);
            const float q = n.phase2.advance(n.hz * 1.004f);
            s = 0.5f * sine(p) + 0.4f * sine(q) + 0.12f * sine(2.0f * p);
            if (released > 2.0f) n.on = false;
            break;
        }
        case Instrument::Pluck: {
            const float decay = piece_ == Piece::Level ? 5.0f : 3.0f;
            env = std::min(1.0f, t / 0.003f) * std::exp(-t * decay);
            const float p = n.phase.advance(n.hz);
            s = sine(p) + 0.5f * std::exp(-t * 12.0f) * sine(2.0f * p) +
                0.25f * std::exp(-t * 20.0f) * sine(3.0f * p);
            if (t > 1.6f) n.on = false;
            break;
        }
        case Instrument::Lead: {
            env = std::min(1.0f, t / 0.05f) * std::exp(-released * 10.0f);
            const float vibrato =
                1.0f + 0.004f * std::min(1.0f, t * 3.0f) * sine(n.phase2.advance(5.2f));
            const float p = n.phase.advance(n.hz * vibrato);
            s = sine(p) + 0.18f * sine(2.0f * p) +
                0.05f * n.filter.lowpass(n.noise.white(), 3000.0f);
            if (released > 0.6f) n.on = false;
            break;
        }
        case Instrument::Bass: {
            env = std::min(1.0f, t / 0.008f) * (0.6f + 0.4f * std::exp(-t * 6.0f)) *
                  std::exp(-released * 14.0f);
            const float p = n.phase.advance(n.hz);
            s = sine(p) + 0.3f * sine(2.0f * p) + 0.1f * sine(3.0f * p);
            if (released > 0.4f) n.on = false;
            break;
        }
        case Instrument::Kick: {
            env = std::exp(-t * 9.0f);
            const float p = n.phase.advance(45.0f + 95.0f * std::exp(-t * 30.0f));
            s = sine(p);
            if (t > 0.6f) n.on = false;
            break;
        }
        case Instrument::Snare: {
            env = 1.0f;
            s = n.filter.highpass(n.noise.white(), 1200.0f) * std::exp(-t * 18.0f) +
                0.6f * sine(n.phase.advance(185.0f)) * std::exp(-t * 30.0f);
            if (t > 0.4f) n.on = false;
            break;
        }
        case Instrument::Hat: {
            env = std::exp(-t * 55.0f);
            s = n.filter.highpass(n.noise.white(), 7000.0f);
            if (t > 0.15f) n.on = false;
            break;
        }
    }
    return s * env * n.gain;
}

void MusicComposer::render(float* out, int frames) {
    const double stepSamples = kRate * 60.0 / style().bpm / 4.0;
    for (int i = 0; i < frames; ++i) {
        if (untilStep_ <= 0.0) {
            onStep(step_);
            untilStep_ += stepSamples;
            if (++step_ == 16) {
                step_ = 0;
                if (++bar_ == kForm[section_].bars) {
                    bar_ = 0;
                    if (++section_ == kSections) {
                        section_ = 0;
                        ++cycle_;
                    }
                }
            }
        }
        untilStep_ -= 1.0;
        float s = 0.0f;
        for (Note& n : notes_) {
            if (n.on) s += renderNote(n);
        }
        out[i] += s;
        ++samples_;
    }
}

}  // namespace lv
