#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/autopilot/LevelPlay.h"
#include "app/autopilot/PlayerHands.h"
#include "app/autopilot/PopupWatch.h"
#include "engine/core/GameObject.h"
#include "level/GameLogic.h"
#include "menus/SpinWheel.h"
#include "support/SoundHost.h"

namespace lv {
namespace {

using test::kFramesPerStep;
using test::SoundHost;

// Interleaved stereo floats as a 16-bit WAV, for listening to what a test rendered.
void writeWav(const std::filesystem::path& file, const std::vector<float>& stereo) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(SoundBank::rate);
    u32(SoundBank::rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float s : stereo) {
        const auto v =
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        out.write(reinterpret_cast<const char*>(&v), 2);
    }
}

// Where the renders go: beside the game binary, in the build tree.
std::filesystem::path renderDir() {
    return std::filesystem::path(LOAMVALE_BINARY).parent_path() / "sound";
}

double decibels(double meanSquare) {
    return meanSquare > 0.0 ? 10.0 * std::log10(meanSquare) : -999.0;
}

// The busiest scenes played through as a player would, every frame's sound mixed: the whole
// mix never reaches full scale before the final clamp, and in the levels the music sits within
// a sensible distance of the machines and the work. The first seconds of each go to
// build/.../sound/<scene>.wav for the ear; the figures are printed.
TEST(SoundLevels, BusyScenesStayBelowFullScaleAndBalanced) {
    struct Case {
        const char* scene;
        const char* what;
    };
    for (const Case c : {Case{"8", "harvest"}, Case{"9", "fires"}, Case{"10", "forestry"}}) {
        SoundHost h;
        ASSERT_TRUE(h.host->open(c.scene));
        PlayerHands hands(*h.host);
        PopupWatch popups;
        std::vector<float> wav;
        const std::size_t keep = static_cast<std::size_t>(SoundBank::rate) * 2 * 40;
        wav.reserve(keep);
        float peak = 0.0f, lowest = 1.0f, musicPeak = 0.0f, machinesPeak = 0.0f;
        double mix = 0.0, music = 0.0, machines = 0.0, clips = 0.0;
        long frames = 0;
        int gameFrames = 0;
        hands.setWatcher([&] {
            popups.look(hands);
            ++gameFrames;
            h.mixer.update(h.engine());
            // Once the render is full, a short block a frame is enough to meter (and quick).
            const bool rendering = wav.size() < keep;
            h.mixer.mix(h.frame.data(), rendering ? kFramesPerStep : 128);
            const AudioMixer::Meters& m = h.mixer.meters();
            peak = std::max(peak, m.mix);
            lowest = std::min(lowest, m.limiter);
            musicPeak = std::max(musicPeak, m.music);
            machinesPeak = std::max(machinesPeak, m.machines);
            mix += m.mixSquares;
            music += m.musicSquares;
            machines += m.machinesSquares;
            clips += m.clipsSquares;
            frames += m.frames;
            if (rendering) wav.insert(wav.end(), h.frame.begin(), h.frame.end());
        });
        LevelPlay play(hands);
        play.play();
        ASSERT_GT(frames, 0);
        const auto n = static_cast<double>(frames);
        const std::filesystem::path file = renderDir() / (std::string(c.scene) + ".wav");
        writeWav(file, wav);
        std::printf(
            "%-12s %6.1f s of play  peak %.3f (%.1f dBFS), limiter down to %.2f; peaks: music "
            "%.2f machines %.2f; rms dBFS: mix %.1f music %.1f machines %.1f clips %.1f -> %s\n",
            c.what, gameFrames / 60.0, peak, 20.0 * std::log10(std::max(peak, 1e-9f)), lowest,
            musicPeak, machinesPeak, decibels(mix / n), decibels(music / n), decibels(machines / n),
            decibels(clips / n), file.string().c_str());
        EXPECT_LT(peak, 1.0f) << c.what << ": the mix clips";
        // The limiter only catches the rare loud moment; it never has to squash the mix.
        EXPECT_GT(lowest, 0.7f) << c.what;
        // Neither the music nor the machines drown the other.
        EXPECT_LT(std::fabs(decibels(music / n) - decibels(machines / n)), 12.0) << c.what;
    }
}

// The loudest moments off the road: a level cleared (the fanfare, the coins, then fireworks as the
// clear screen comes up, over the music) and the prize wheel's win with its fireworks over the
// menu's music. Rendered to build/.../sound/clear.wav and wheel.wav; neither clips nor needs
// more than 3 dB off, and the fireworks are heard.
TEST(SoundLevels, TheClearAndTheWheelsWinStayBelowFullScale) {
    struct Case {
        const char* name;
        const char* scene;
    };
    for (const Case c : {Case{"clear", "3"}, Case{"wheel", "MainMenu"}}) {
        SoundHost h;
        ASSERT_TRUE(h.host->open(c.scene));
        h.play(2.0f);
        if (GameLogic* logic = h.engine().findObjectOfType<GameLogic>()) {
            logic->ClearCanvasShow();
        } else {
            SpinWheel* wheel = h.engine().findObjectOfType<SpinWheel>(true);
            ASSERT_TRUE(wheel && wheel->FireWorkEffect);
            for (GameObject* o = &wheel->gameObject(); o; o = o->parent()) o->setActive(true);
            wheel->GiveReward();
        }
        std::vector<float> wav;
        float peak = 0.0f, lowest = 1.0f, placed = 0.0f;
        for (int i = 0; i < 7 * 60; ++i) {
            wav.insert(wav.end(), h.frame.begin(), h.frame.end());
            h.play(test::kSoundFrame);
            peak = std::max(peak, h.mixer.meters().mix);
            lowest = std::min(lowest, h.mixer.meters().limiter);
            if (h.mixer.scene().fireworks > 0.0f)
                placed = std::max(placed, h.mixer.meters().machines);
        }
        const std::filesystem::path file = renderDir() / (std::string(c.name) + ".wav");
        writeWav(file, wav);
        std::printf("%-6s peak %.3f, limiter down to %.2f, fireworks peak %.2f -> %s\n", c.name,
                    peak, lowest, placed, file.string().c_str());
        EXPECT_LT(peak, 1.0f) << c.name;
        EXPECT_GT(lowest, 0.7f) << c.name;
        EXPECT_GT(placed, 0.1f) << c.name << ": no fireworks heard";
    }
}

}  // namespace
}  // namespace lv
