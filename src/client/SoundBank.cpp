#include "client/SoundBank.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <system_error>

#include "client/audio/SynthParts.h"
#include "engine/core/Log.h"

namespace lv {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

bool has(const std::string& lower, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return lower.find(w) != std::string::npos; });
}

// A tone with a quick attack and an exponential fade, added into `out` from `start`.
void tone(std::vector<float>& out, float start, float seconds, float hz, float gain, float decay) {
    const auto s0 = static_cast<std::size_t>(start * SoundBank::rate);
    const auto n = static_cast<std::size_t>(seconds * SoundBank::rate);
    if (out.size() < s0 + n) out.resize(s0 + n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / SoundBank::rate;
        const float env = std::min(1.0f, t * 200.0f) * std::exp(-t * decay);
        out[s0 + i] +=
            gain * env * (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2 * hz * t));
    }
}

void sweep(std::vector<float>& out, float seconds, float from, float to, float gain) {
    const auto n = static_cast<std::size_t>(seconds * SoundBank::rate);
    out.assign(n, 0.0f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        phase += kTwoPi * (from + (to - from) * k) / SoundBank::rate;
        const float env = std::min(1.0f, k * 30.0f) * (1.0f - k);
        out[i] = gain * env * (std::sin(phase) > 0 ? 1.0f : -1.0f) * 0.5f +
                 gain * env * std::sin(phase) * 0.5f;
    }
}

// A brassy note: its harmonics falling off as 1/h, a soft attack and a short release; `bend`
// slides the pitch by that share over the note, `wobble` adds a vibrato of that rate.
void brass(std::vector<float>& out, float start, float seconds, float hz, float gain,
           float bend = 0.0f, float wobble = 0.0f) {
    const auto s0 = static_cast<std::size_t>(start * SoundBank::rate);
    const auto n = static_cast<std::size_t>(seconds * SoundBank::rate);
    if (out.size() < s0 + n) out.resize(s0 + n, 0.0f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / SoundBank::rate;
        const float k = t / seconds;
        const float f =
            hz * (1.0f + bend * k) * (1.0f + 0.012f * k * std::sin(kTwoPi * wobble * t));
        phase += f / SoundBank::rate;
        phase -= std::floor(phase);
        float s = 0.0f;
        for (int h = 1; h <= 6; ++h)
            s += std::sin(kTwoPi * phase * static_cast<float>(h)) / static_cast<float>(h);
        const float env = std::min(1.0f, t / 0.025f) * std::min(1.0f, (seconds - t) / 0.08f) *
                          (0.75f + 0.25f * std::exp(-t * 8.0f));
        out[s0 + i] += gain * env * s;
    }
}

// Noise through a band around `hz`, starting at once and fading by `decay` per second.
void hiss(std::vector<float>& out, float seconds, float gain, float hz, float decay,
          std::uint32_t seed) {
    const auto n = static_cast<std::size_t>(seconds * SoundBank::rate);
    if (out.size() < n) out.resize(n, 0.0f);
    synth::Noise noise(seed);
    synth::BandPass band;
    synth::OnePole air;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / SoundBank::rate;
        const float env = std::min(1.0f, t * 300.0f) * std::exp(-t * decay) *
                          std::min(1.0f, (seconds - t) * 40.0f);
        const float w = noise.white();
        out[i] += gain * env * (0.7f * band.run(w, hz, 0.9f) + 0.3f * air.highpass(w, 5000.0f));
    }
}

// A cow's low: a reedy note through two formants that slides up, holds and falls away.
void moo(std::vector<float>& out) {
    const float seconds = 1.3f;
    const auto n = static_cast<std::size_t>(seconds * SoundBank::rate);
    out.assign(n, 0.0f);
    synth::BandPass f1, f2;
    synth::Noise breath(21u);
    float phase = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / SoundBank::rate;
        const float k = t / seconds;
        const float hz = 105.0f +
                         30.0f * std::sin(std::numbers::pi_v<float> * std::min(1.0f, k * 1.4f)) -
                         20.0f * k;
        phase += hz / SoundBank::rate;
        phase -= std::floor(phase);
        const float reed = 2.0f * phase - 1.0f + 0.05f * breath.white();
        const float open = std::min(1.0f, k * 3.0f);  // the mouth opens: "mm" to "oo"
        const float voice = f1.run(reed, 300.0f + 350.0f * open, 3.0f) +
                            0.5f * f2.run(reed, 900.0f + 300.0f * open, 4.0f);
        const float env = std::min(1.0f, t * 6.0f) * std::min(1.0f, (seconds - t) * 3.0f);
        out[i] = 0.22f * env * voice;
    }
}

}  // namespace

std::string_view SoundBank::kindOf(std::string_view clipName) {
    std::string lower(clipName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (has(lower, {"ui/tick", "toggle", "slider"})) return "tick";
    if (has(lower, {"moo", "cow", "cattle"})) return "moo";
    if (has(lower, {"airbrake", "air_brake", "brake"})) return "airbrake";
    if (has(lower, {"hiss", "hydraulic", "pneumatic"})) return "hiss";
    if (has(lower, {"detach", "deattach", "release"})) return "detach";
    if (has(lower, {"attach", "hook", "couple"})) return "attach";
    if (has(lower, {"engine", "motor", "hum", "idle", "tractor", "drone"})) return "hum";
    if (has(lower, {"click", "button", "tap", "tick"})) return "click";
    if (has(lower, {"fail", "lose", "lost", "over", "crash"})) return "fail";
    if (has(lower, {"horn", "honk", "beep"})) return "horn";
    if (has(lower, {"coin", "cash", "pay"})) return "coin";
    if (has(lower, {"clear", "win", "complete", "success", "reward"})) return "clear";
    if (has(lower, {"music", "theme", "menu", "song", "bgm"})) return "music";
    return "chime";
}

namespace {

// Read every frame: compares in place rather than lowering a copy. `word` is lower case.
bool containsWord(std::string_view name, std::string_view word) {
    if (name.size() < word.size()) return false;
    for (std::size_t i = 0; i + word.size() <= name.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < word.size() && same; ++k) {
            same = std::tolower(static_cast<unsigned char>(name[i + k])) == word[k];
        }
        if (same) return true;
    }
    return false;
}

}  // namespace

bool SoundBank::isMusic(std::string_view clipName) {
    return containsWord(clipName, "music") || containsWord(clipName, "theme") ||
           containsWord(clipName, "song") || containsWord(clipName, "bgm");
}

bool SoundBank::isClick(std::string_view clipName) {
    return containsWord(clipName, "click") || containsWord(clipName, "button") ||
           containsWord(clipName, "tap");
}

std::vector<float> SoundBank::synthesize(std::string_view kind) {
    std::vector<float> out;
    if (kind == "hum") {
        // One second of whole-hertz partials loops without a seam.
        out.resize(rate);
        for (int i = 0; i < rate; ++i) {
            const float t = static_cast<float>(i) / rate;
            out[static_cast<std::size_t>(i)] =
                0.22f * std::sin(kTwoPi * 48 * t) + 0.12f * std::sin(kTwoPi * 96 * t + 0.5f) +
                0.06f * std::sin(kTwoPi * 144 * t + 1.3f) +
                0.04f * std::sin(kTwoPi * 6 * t) * std::sin(kTwoPi * 240 * t);
        }
    } else if (kind == "click") {
        // A soft wooden tap: a short high tone over a lower knock.
        tone(out, 0.0f, 0.06f, 1400.0f, 0.3f, 70.0f);
        tone(out, 0.0f, 0.05f, 520.0f, 0.2f, 90.0f);
    } else if (kind == "tick") {
        // A toggle or a slider's notch: shorter, higher and quieter than a button's click.
        tone(out, 0.0f, 0.03f, 2300.0f, 0.14f, 160.0f);
    } else if (kind == "moo") {
        moo(out);
    } else if (kind == "airbrake") {
        // The air brake letting go: a sharp burst of air that fades out over half a second.
        hiss(out, 0.65f, 0.3f, 2800.0f, 5.0f, 11u);
    } else if (kind == "hiss") {
        // Hydraulic couplings taking the pressure: a short soft hiss with a clunk at the start.
        hiss(out, 0.35f, 0.18f, 1800.0f, 9.0f, 12u);
        tone(out, 0.0f, 0.08f, 95.0f, 0.25f, 45.0f);
    } else if (kind == "horn") {
        // Two reedy notes a third apart, held, as a farm machine's horn.
        const auto n = static_cast<std::size_t>(0.7f * rate);
        out.assign(n, 0.0f);
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / rate;
            const float env = std::min(1.0f, t * 60.0f) * std::min(1.0f, (0.7f - t) * 25.0f);
            float s = 0.0f;
            for (const float hz : {349.2f, 440.0f}) {
                for (int h = 1; h <= 5; ++h)
                    s += std::sin(kTwoPi * hz * static_cast<float>(h) * t) / static_cast<float>(h);
            }
            out[i] = 0.12f * env * s;
        }
    } else if (kind == "coin") {
        // Two bright bell notes a fourth apart, with a glint of high partials.
        const float notes[] = {1318.5f, 1760.0f, 2637.0f};
        for (int i = 0; i < 3; ++i)
            tone(out, 0.07f * static_cast<float>(i), 0.45f, notes[i],
                 0.2f - 0.04f * static_cast<float>(i), 7.0f);
    } else if (kind == "attach") {
        sweep(out, 0.25f, 300.0f, 700.0f, 0.25f);
    } else if (kind == "detach") {
        sweep(out, 0.25f, 700.0f, 300.0f, 0.25f);
    } else if (kind == "clear") {
        // A fanfare: three quick calls on the fifth, then the tonic chord held out, with the
        // old rising arpeggio glinting over it.
        for (int i = 0; i < 3; ++i) brass(out, 0.13f * static_cast<float>(i), 0.11f, 392.0f, 0.16f);
        for (const float hz : {261.63f, 329.63f, 392.0f, 523.25f})
            brass(out, 0.39f, 1.5f, hz, 0.09f);
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        for (int i = 0; i < 4; ++i)
            tone(out, 0.39f + 0.1f * static_cast<float>(i), 0.6f, notes[i] * 2.0f, 0.05f, 6.0f);
    } else if (kind == "fail") {
        // A falling sting: three steps down, the last one sagging and wavering as it fades.
        const float notes[] = {392.0f, 369.99f, 349.23f};
        for (int i = 0; i < 3; ++i)
            brass(out, 0.28f * static_cast<float>(i), 0.26f, notes[i], 0.16f);
        brass(out, 0.84f, 1.2f, 329.63f, 0.16f, -0.06f, 5.0f);
    } else if (kind == "music") {
        // Eight bars of a calm progression, a bar a second, so it loops on the beat.
        const float roots[] = {261.63f, 220.0f, 174.61f, 196.0f, 261.63f, 220.0f, 174.61f, 196.0f};
        for (int bar = 0; bar < 8; ++bar) {
            const float r = roots[bar];
            for (int beat = 0; beat < 4; ++beat) {
                const float step[] = {1.0f, 1.25f, 1.5f, 2.0f};
                tone(out, static_cast<float>(bar) + 0.25f * static_cast<float>(beat), 0.5f,
                     r * step[beat], 0.08f, 6.0f);
            }
            tone(out, static_cast<float>(bar), 1.0f, r * 0.5f, 0.1f, 2.0f);
        }
        out.resize(8 * rate);
    } else {
        tone(out, 0.0f, 0.5f, 880.0f, 0.25f, 8.0f);
        tone(out, 0.08f, 0.5f, 1318.5f, 0.15f, 8.0f);
    }
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

bool SoundBank::load(const std::filesystem::path& file, std::vector<float>& out) const {
    SDL_AudioSpec format;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &buf, &len)) {
        Log::warn("sound unreadable: " + file.string());
        return false;
    }
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, rate);
    std::vector<Uint8> data(static_cast<std::size_t>(len) *
                            static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::copy(buf, buf + len, data.begin());
    SDL_FreeWAV(buf);
    cvt.buf = data.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(len);
    out.resize(static_cast<std::size_t>(bytes) / sizeof(float));
    std::copy_n(reinterpret_cast<const float*>(data.data()), out.size(), out.begin());
    return true;
}

const std::vector<float>& SoundBank::get(std::string_view clipName) {
    if (auto it = sounds_.find(clipName); it != sounds_.end()) return it->second;
    std::vector<float> samples;
    const auto file = dir_ / (std::string(clipName) + ".wav");
    std::error_code ec;
    if (!(std::filesystem::exists(file, ec) && load(file, samples)))
        samples = synthesize(kindOf(clipName));
    return sounds_.emplace(std::string(clipName), std::move(samples)).first->second;
}

}  // namespace lv
