/*
 * Mixes clip voices, synthesised machines and textures, fireworks and composed music into one
 * stereo float stream for SDL. update runs on the game's side: it reads the sources and the scene,
 * then changes voices and targets under the device lock. SDL calls back on its own thread into
 * mix, which renders that shared state block by block through mixBlock. A single limiter shapes
 * the sum, and the meters record the levels of the last callback.
 */
#include "client/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "client/SoundBank.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/UiSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lv {

namespace {

// SDL gives the length in bytes. A stereo float frame takes 8, so 8192 bytes are 1024 frames.
void callback(void* self, Uint8* stream, int len) {
    static_cast<AudioMixer*>(self)->mix(reinterpret_cast<float*>(stream),
                                        len / static_cast<int>(2 * sizeof(float)));
}

// n counts samples, not frames, so stereo buffers pass twice their frame count.
float peakOf(const float* s, int n) {
    float p = 0.0f;
    for (int i = 0; i < n; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// Returns the sum, not the mean; mix counts the frames beside it for that. It adds in double so
// that small squares are not lost in a large total.
double squaresOf(const float* s, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += static_cast<double>(s[i]) * s[i];
    return sum;
}

}  // namespace

// The textures are reached by index, and the table in applyScene lists its targets in this same
// order. A new or moved kind has to change in both places.
AudioMixer::AudioMixer(SoundBank& bank)
    : bank_(bank), textures_{TextureVoice(TextureVoice::Kind::Spray, 1u),
                             TextureVoice(TextureVoice::Kind::Water, 2u),
                             TextureVoice(TextureVoice::Kind::Fire, 3u),
                             TextureVoice(TextureVoice::Kind::Wind, 4u),
                             TextureVoice(TextureVoice::Kind::Harvest, 5u),
                             TextureVoice(TextureVoice::Kind::Saw, 6u),
                             TextureVoice(TextureVoice::Kind::Birds, 7u),
                             TextureVoice(TextureVoice::Kind::Hydraulic, 8u)} {
    // These two tones stay fixed, while applyScene sets the tone of engine_ on every update.
    rotor_.setTone(EngineVoice::toneOf(EngineVoice::Machine::Drone));
    other_.setTone(EngineVoice::toneOf(EngineVoice::Machine::Truck));
    // Made now, so paying coins or pressing a button mid-level costs the frame nothing.
    coinJingle_ = &bank_.get("sfx/coin");
    // Only pointers are kept, so the bank has to leave these sample vectors where they are for as
    // long as the mixer plays.
    wheelTick_ = &bank_.get("sfx/wheel_tick");
    click_ = &bank_.get(UiSounds::kClick);
    tick_ = &bank_.get(UiSounds::kTick);
    moo_ = &bank_.get("sfx/moo");
    airBrake_ = &bank_.get("sfx/airbrake");
    coupling_ = &bank_.get("sfx/hydraulic_hiss");
}

// SDL stops the callback before the close returns, so it cannot reach a mixer that is already
// gone.
AudioMixer::~AudioMixer() {
    if (device_) SDL_CloseAudioDevice(device_);
}

// After a failure device_ is 0, and update still runs, just without the lock.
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
    // The last 0 allows no change of format, so SDL converts if the hardware differs and the
    // callback gets the stereo float it asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::warn(std::string("no sound device: ") + SDL_GetError());
        return false;
    }
    // SDL opens a device paused; this starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// A free slot still holds the fields of its last sound, so callers reset it with Voice{} before
// filling it.
AudioMixer::Voice* AudioMixer::freeVoice() {
    for (auto& v : voices_) {
        if (!v.active) return &v;
    }
    return nullptr;  // every voice busy: the new sound is the one dropped
}

// Points the voice at the bank's samples and leaves gain, pitch and owner to the caller. A start
// beyond the end wraps round: 7 seconds into a 3 second clip begins at 1. An empty clip leaves the
// voice inactive.
void AudioMixer::start(Voice& v, const AudioClip& clip, float fromSeconds) {
    const std::vector<float>& s = bank_.get(clip.name);
    v.samples = s.data();
    v.length = s.size();
    v.position = std::max(0.0, static_cast<double>(fromSeconds) * SoundBank::rate);
    if (v.length) v.position = std::fmod(v.position, static_cast<double>(v.length));
    v.clip = &clip;
    v.active = v.length > 0;
}

// Plays samples once with no owner, so updateSources never stops them and they run to their end.
void AudioMixer::startSamples(const std::vector<float>* samples, float gain, float pan,
                              float pitch) {
    Voice* v = freeVoice();
    // A gain of 0 takes no voice, so cues that arrive while paused or switched off are dropped,
    // not played late.
    if (!v || !samples || samples->empty() || gain <= 0.0f) return;
    *v = Voice{};
    v->samples = samples->data();
    v->length = samples->size();
    v->gain = gain;
    v->pan = std::clamp(pan, -1.0f, 1.0f);
    v->pitch = pitch;
    v->active = true;
}

std::size_t AudioMixer::activeVoices() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void AudioMixer::update(Engine& engine) {
    const float master = AudioListener::volume(engine);
    const bool paused = AudioListener::paused(engine);
    // Finding the sources and reading the scene come before the lock, to shorten the time the
    // audio callback may have to wait.
    sources_.clear();
    engine.findObjectsOfType<AudioSource>(sources_);
    targets_ = scape_.read(engine);
    // The machines and the countryside answer to the sound switch and hold with the pause.
    const float effects = (targets_.soundOn && !paused) ? master : 0.0f;
    if (device_) SDL_LockAudioDevice(device_);
    // Has to run before playControls, which reads the screenClicked_ set here.
    updateSources(engine, master);
    playControls(engine, effects);
    applyScene(targets_, effects);
    if (device_) SDL_UnlockAudioDevice(device_);
}

void AudioMixer::updateSources(Engine&, float master) {
    // Voices are marked by the sources that still claim them, and the last loop stops owned voices
    // left unmarked.
    for (auto& v : voices_) v.seen = false;
    float music = 0.0f;
    screenClicked_ = false;
    for (AudioSource* s : sources_) {
        if (!s->enabled()) continue;
        shots_.clear();
        s->drainOneShots(shots_);
        for (const auto& shot : shots_) {
            if (!shot.clip) continue;
            // Noted before the mute test, so even a muted click holds back the general one in
            // playControls.
            if (SoundBank::isClick(shot.clip->name)) screenClicked_ = true;
            if (s->mute) continue;
            if (Voice* v = freeVoice()) {
                *v = Voice{};
                start(*v, *shot.clip, 0.0f);
                // A one-shot keeps the gain it started with, while a source's own clip follows
                // volume and pitch on every update.
                v->gain = std::clamp(shot.volumeScale, 0.0f, 1.0f) * s->volume() * master;
                v->pitch = std::clamp(s->pitch, 0.1f, 3.0f);
            }
        }
        const bool sounding = s->clip && s->isPlaying() && !s->mute;
        // Music is composed as it plays rather than read from a clip.
        if (s->clip && SoundBank::isMusic(s->clip->name)) {
            // With several music sources the loudest sets the level: 0.3 and 0.6 give 0.6. Which
            // piece plays is decided in applyScene.
            if (sounding) music = std::max(music, s->volume() * master);
            continue;
        }
        Voice* mine = nullptr;
        for (auto& v : voices_) {
            // One-shots have no owner, so this finds only the voice of the source's own clip.
            if (v.active && v.owner == s) mine = &v;
        }
        if (!sounding) {
            if (mine) mine->active = false;
            continue;
        }
        // A new clip, or Play() again (the source's clock went back): start over from its time.
        if (!mine || mine->clip != s->clip.get() || s->time() + 0.05f < mine->lastTime) {
            // A restart reuses the source's own voice. With none free, the source tries again on
            // the next update and starts from the time it has reached by then. The 0.05 second
            // margin ignores small steps back: after 1.0, a time of 0.97 plays on and 0.9 starts
            // over.
            if (!mine) mine = freeVoice();
            if (!mine) continue;
            *mine = Voice{};
            mine->owner = s;
            start(*mine, *s->clip, s->time());
            if (SoundBank::isClick(s->clip->name)) screenClicked_ = true;
        }
        mine->seen = true;
        mine->loop = s->loop;
        mine->gain = s->volume() * master;
        mine->pitch = std::clamp(s->pitch, 0.1f, 3.0f);
        mine->lastTime = s->time();
    }
    // Sources gone or off take their sound with them.
    for (auto& v : voices_) {
        // Voices without an owner are left to finish.
        if (v.active && v.owner && !v.seen) v.active = false;
    }
    musicTarget_ = music;
}

void AudioMixer::playControls(Engine& engine, float effects) {
    // These are running counts, so a difference from the last update means something new. The
    // first update only records them, or everything counted before it would sound at once.
    const std::uint32_t clicks = UiSounds::clicks(engine);
    const std::uint32_t ticks = UiSounds::ticks(engine);
    // However many came in a frame, one click is heard (a screen's own click stands for it).
    if (controlsKnown_ && clicks != clicks_ && !screenClicked_) startSamples(click_, effects);
    if (controlsKnown_ && ticks != ticks_) startSamples(tick_, 0.8f * effects);
    clicks_ = clicks;
    ticks_ = ticks;
    controlsKnown_ = true;
}

void AudioMixer::applyScene(const SoundScape::Targets& t, float effects) {
    const auto piece = t.level ? MusicComposer::Piece::Level : MusicComposer::Piece::Menu;
    // This runs on every update, so the piece is set only when it changes.
    if (piece != music_.piece()) music_.setPiece(piece);

    // A drone sounds through rotor_, so engine_ falls back to the tractor's tone instead of
    // doubling it.
    engine_.setTone(EngineVoice::toneOf(
        t.machine == EngineVoice::Machine::Drone ? EngineVoice::Machine::Tractor : t.machine));
    // effects scales the gain alone; revs and load keep following the machine while it is silent.
    engine_.setTarget(t.engineRevs, t.engineLoad, t.engineGain * effects);
    rotor_.setTarget(t.rotorRevs, t.rotorLoad, t.rotorGain * effects);
    other_.setTarget(t.otherRevs, 0.1f, t.otherGain * effects);
    otherPan_ = t.otherPan;
    firePan_ = t.firePan;
    fireworks_.setShow(t.fireworks * effects);
    textures_[Birds].setPlaces(t.birdPans, t.birdPlaces);
    // One row for each texture, in the order of textures_: first its level, which effects scales,
    // then a second setting passed on as it is.
    const float targets[TextureCount][2] = {{t.spray, 1.0f},
                                            {t.water, 1.0f},
                                            {t.fire, t.fireSize},
                                            {t.wind, 0.5f},
                                            {t.harvest, t.harvestCutting},
                                            {t.saw, t.saw > 0 ? 1.0f : 0.0f},
                                            {t.birds, 0.8f},
                                            {t.hydraulic, t.hydraulicFlow}};
    for (int i = 0; i < TextureCount; ++i) {
        textures_[i].setTarget(targets[i][0] * effects, targets[i][1]);
        textures_[i].setBand(t.band);
    }
    // Any number of events in one update starts a single sound, so three coin jingles take one
    // voice.
    if (t.coinJingles > 0) startSamples(coinJingle_, effects);
    if (t.wheelTicks > 0) startSamples(wheelTick_, 0.6f * effects);
    if (t.moos > 0) startSamples(moo_, t.mooGain * effects, t.mooPan, t.mooPitch);
    if (t.airBrakes > 0) startSamples(airBrake_, 0.8f * effects);
    if (t.hydraulicHisses > 0) startSamples(coupling_, 0.8f * effects);
}

// Cuts SDL's request into pieces of at most kBlock frames, the most mixBlock is given for its
// buses. Each block overwrites meters_, so the totals gather in m: peaks keep the highest value,
// the limiter the lowest gain, and squares and frames add up.
void AudioMixer::mix(float* out, int frames) {
    Meters m;
    for (int done = 0; done < frames;) {
        const int n = std::min(kBlock, frames - done);
        // Two samples make a frame, so the offset doubles.
        mixBlock(out + static_cast<std::ptrdiff_t>(done) * 2, n);
        m.clips = std::max(m.clips, meters_.clips);
        m.machines = std::max(m.machines, meters_.machines);
        m.music = std::max(m.music, meters_.music);
        m.mix = std::max(m.mix, meters_.mix);
        m.limiter = std::min(m.limiter, meters_.limiter);
        m.clipsSquares += meters_.clipsSquares;
        m.machinesSquares += meters_.machinesSquares;
        m.musicSquares += meters_.musicSquares;
        m.mixSquares += meters_.mixSquares;
        m.frames += n;
        done += n;
    }
    meters_ = m;
}

// Adds the clip voices straight into out, renders machines, world and music into buses of their
// own, then sums them through the limiter. The separate buses let each group be metered.
void AudioMixer::mixBlock(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (auto& v : voices_) {
        if (!v.active) continue;
        const float left = synth::Balance::leftOf(v.pan);
        const float right = synth::Balance::rightOf(v.pan);
        for (int i = 0; i < frames; ++i) {
            // Tested before the read, so the position never points past the samples.
            if (v.position >= static_cast<double>(v.length)) {
                if (!v.loop) {
                    v.active = false;
                    break;
                }
                // Subtracting the length, instead of going to 0, keeps the fraction and so the
                // pitch: 100.4 in a 100 sample loop goes on at 0.4.
                v.position -= static_cast<double>(v.length);
            }
            const float s = v.samples[static_cast<std::size_t>(v.position)] * v.gain;
            out[2 * i] += s * left;
            out[2 * i + 1] += s * right;
            // The pitch is the step through the samples, and the read above drops the fraction. At
            // 1.5 the positions 0, 1.5, 3 and 4.5 read samples 0, 1, 3 and 4.
            v.position += v.pitch;
        }
    }
    const float clipsPeak = peakOf(out, frames * 2);
    // Halved to average the two ears, which puts it on the same footing as the mono music bus.
    meters_.clipsSquares = squaresOf(out, frames * 2) / 2.0;

    float* machines = machineBus_.data();
    std::fill(machines, machines + frames, 0.0f);
    engine_.render(machines, frames);
    rotor_.render(machines, frames);
    for (int i = 0; i < TextureCount; ++i) {
        // Fire and birds have a direction, so they wait for the stereo world bus below.
        if (i != Fire && i != Birds) textures_[i].render(machines, frames);
    }

    // What is out in the world, each from its own place.
    float* world = worldBus_.data();
    std::fill(world, world + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    float* scratch = scratch_.data();
    auto place = [&](auto& voice, synth::Balance& balance, float pan) {
        // Cleared for each voice, or the one before would be placed a second time.
        std::fill(scratch, scratch + frames, 0.0f);
        voice.render(scratch, frames);
        balance.add(scratch, world, frames, pan);
    };
    place(textures_[Fire], fireBalance_, firePan_);
    place(textures_[Birds], birdBalance_, textures_[Birds].pan());
    place(other_, otherBalance_, otherPan_);
    fireworks_.render(world, frames);

    // Music holds its place while silenced (the pause, the switch) and goes on from there.
    float* music = musicBus_.data();
    std::fill(music, music + frames, 0.0f);
    // Rendering goes on after the target drops to 0 until the fade has all but finished, so music
    // does not cut off.
    if (musicTarget_ > 0.0f || musicGain_.value > 1e-4f) {
        music_.render(music, frames);
        for (int i = 0; i < frames; ++i)
            music[i] *= kMusicLevel * musicGain_.step(musicTarget_, 0.25f);
    } else {
        // Removes the last trace of the fade, so the next start rises from silence.
        musicGain_.value = 0.0f;
    }
    float mixPeak = 0.0f;
    float lowestGain = 1.0f;
    double mixSquares = 0.0;
    double machineSquares = 0.0;
    // The limiter: a sample over the ceiling takes the gain down at once (both ears together,
    // so nothing shifts sideways); the gain recovers over about a tenth of a second.
    const float release = 1.0f - std::exp(-1.0f / (0.1f * SoundBank::rate));
    for (int i = 0; i < frames; ++i) {
        const float s = machines[i] + music[i];
        float v[2];
        for (int c = 0; c < 2; ++c) {
            const float placed = machines[i] + world[2 * i + c];
            // Each ear counts half, as in the clips' figure. The machines' figure covers the world
            // bus too.
            machineSquares += 0.5 * static_cast<double>(placed) * placed;
            v[c] = out[2 * i + c] + s + world[2 * i + c];
        }
        const float loudest = std::max(std::fabs(v[0]), std::fabs(v[1]));
        // Recovery comes before the ceiling test, so the raised gain is checked on this same
        // sample. A peak at twice the ceiling sets the gain to 0.5, and it climbs back from there.
        // limiterGain_ carries over between blocks, so the recovery has no steps.
        limiterGain_ += (1.0f - limiterGain_) * release;
        if (loudest * limiterGain_ > kCeiling) limiterGain_ = kCeiling / loudest;
        lowestGain = std::min(lowestGain, limiterGain_);
        for (int c = 0; c < 2; ++c) {
            const float limited = v[c] * limiterGain_;
            mixSquares += 0.5 * static_cast<double>(limited) * limited;
            mixPeak = std::max(mixPeak, std::fabs(limited));
            out[2 * i + c] = std::clamp(limited, -1.0f, 1.0f);
        }
    }
    // The mix is measured after the limiter but before the final clamp.
    meters_.mix = mixPeak;
    meters_.limiter = lowestGain;
    meters_.mixSquares = mixSquares;
    meters_.machinesSquares = machineSquares;
    meters_.musicSquares = squaresOf(music, frames);
    meters_.clips = clipsPeak;
    // The larger peak of the two buses, not the peak of their sum.
    meters_.machines = std::max(peakOf(machines, frames), peakOf(world, frames * 2));
    meters_.music = peakOf(music, frames);
}

}  // namespace lv
