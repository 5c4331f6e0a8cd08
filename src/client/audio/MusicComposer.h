#pragma once

#include <array>
#include <cstdint>

#include "client/audio/SynthParts.h"

namespace lv {

// The game's music, composed as it plays. A piece is a form of sections (intro, verses, a
// chorus, a bridge, a break, an outro) of a few minutes; each section has its own chord
// progression and its own drum pattern, and a melody made of phrases that come back whenever the
// section does. After the outro the piece starts over with new phrases and progressions, so the
// player never hears the same few bars go round. The menu and the levels have their own piece:
// key, tempo, instruments and feel differ.
class MusicComposer {
public:
    enum class Piece { Menu, Level };

    MusicComposer();

    // Starts `piece` from its beginning; the notes of the one before ring out.
    void setPiece(Piece piece);
    Piece piece() const { return piece_; }
    // Adds `frames` mono samples into `out`.
    void render(float* out, int frames);

    // Seconds since the piece started, and the length of one pass through its form.
    double seconds() const { return static_cast<double>(samples_) / synth::kRate; }
    double formSeconds() const;
    // The section now playing (an index into the form) and how many times the form has passed.
    int section() const { return section_; }
    int cycle() const { return cycle_; }

private:
    enum class Instrument { Pad, Pluck, Lead, Bass, Kick, Snare, Hat };
    struct Note {
        Instrument instrument = Instrument::Pad;
        bool on = false;
        float hz = 0.0f;
        float gain = 0.0f;
        float age = 0.0f;     // seconds
        float length = 0.0f;  // seconds held before the release
        synth::Phase phase;
        synth::Phase phase2;
        synth::OnePole filter;
        synth::Noise noise;
    };
    struct Style;
    const Style& style() const;
    void onStep(int stepInBar);
    void startBar();
    void play(Instrument instrument, float note, float gain, float lengthSteps);
    float renderNote(Note& n);
    int chordRoot(int bar) const;
    int scaleNote(int degree) const;
    std::uint32_t phraseSeed(int barInSection) const;

    Piece piece_ = Piece::Menu;
    std::array<Note, 40> notes_{};
    std::int64_t samples_ = 0;
    double untilStep_ = 0.0;
    int step_ = 0;  // sixteenths since the bar started
    int bar_ = 0;   // bars since the section started
    int section_ = 0;
    int cycle_ = 0;
    int progression_ = 0;
    int melodyDegree_ = 7;
    synth::Noise rng_{7u};
    synth::Noise drumNoise_{99u};
};

}  // namespace lv
