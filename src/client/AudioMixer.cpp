#include "client/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "client/SoundBank.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lv {

namespace {

void callback(void* self, Uint8* stream, int len) {
    static_cast<AudioMixer*>(self)->mix(reinterpret_cast<float*>(stream),
                                        len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

AudioMixer::~AudioMixer() {
    if (device_) SDL_CloseAudioDevice(device_);
}

bool AudioMixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warn(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = SoundBank::rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::warn(std::string("no sound device: ") + SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

AudioMixer::Voice* AudioMixer::freeVoice() {
    for (auto& v : voices_) {
        if (!v.active) return &v;
    }
    return nullptr;  // every voice busy: the new sound is the one dropped
}

void AudioMixer::start(Voice& v, const AudioClip& clip, float fromSeconds) {
    const std::vector<float>& s = bank_.get(clip.name);
    v.samples = s.data();
    v.length = s.size();
    v.position = std::max(0.0, static_cast<double>(fromSeconds) * SoundBank::rate);
    if (v.length) v.position = std::fmod(v.position, static_cast<double>(v.length));
    v.clip = &clip;
    v.active = v.length > 0;
}

std::size_t AudioMixer::activeVoices() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void AudioMixer::update(Engine& engine) {
    const float master = AudioListener::volume(engine);
    sources_.clear();
    engine.findObjectsOfType<AudioSource>(sources_);
    if (device_) SDL_LockAudioDevice(device_);
    for (auto& v : voices_) v.seen = false;
    for (AudioSource* s : sources_) {
        if (!s->enabled()) continue;
        shots_.clear();
        s->drainOneShots(shots_);
        for (const auto& shot : shots_) {
            if (!shot.clip || s->mute) continue;
            if (Voice* v = freeVoice()) {
                *v = Voice{};
                start(*v, *shot.clip, 0.0f);
                v->gain = std::clamp(shot.volumeScale, 0.0f, 1.0f) * s->volume() * master;
                v->pitch = std::clamp(s->pitch, 0.1f, 3.0f);
            }
        }
        Voice* mine = nullptr;
        for (auto& v : voices_) {
            if (v.active && v.owner == s) mine = &v;
        }
        const bool sounding = s->clip && s->isPlaying() && !s->mute;
        if (!sounding) {
            if (mine) mine->active = false;
            continue;
        }
        // A new clip, or Play() again (the source's clock went back): start over from its time.
        if (!mine || mine->clip != s->clip.get() || s->time() + 0.05f < mine->lastTime) {
            if (!mine) mine = freeVoice();
            if (!mine) continue;
            *mine = Voice{};
            mine->owner = s;
            start(*mine, *s->clip, s->time());
        }
        mine->seen = true;
        mine->loop = s->loop;
        mine->gain = s->volume() * master;
        mine->pitch = std::clamp(s->pitch, 0.1f, 3.0f);
        mine->lastTime = s->time();
    }
    // Sources gone or off take their sound with them.
    for (auto& v : voices_) {
        if (v.active && v.owner && !v.seen) v.active = false;
    }
    if (device_) SDL_UnlockAudioDevice(device_);
}

void AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (auto& v : voices_) {
        if (!v.active) continue;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= static_cast<double>(v.length)) {
                if (!v.loop) {
                    v.active = false;
                    break;
                }
                v.position -= static_cast<double>(v.length);
            }
            const float s = v.samples[static_cast<std::size_t>(v.position)] * v.gain;
            out[2 * i] += s;
            out[2 * i + 1] += s;
            v.position += v.pitch;
        }
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace lv
