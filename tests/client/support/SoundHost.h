#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "client/AudioMixer.h"
#include "client/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/store/ProgressStore.h"
#include "support/TempDir.h"

namespace lv::test {

inline constexpr float kSoundFrame = 1.0f / 60.0f;
inline constexpr int kFramesPerStep = SoundBank::rate / 60;  // 735 stereo frames a game frame

// The whole game headless with the mixer pulled by hand, as the audio callback would pull it:
// every game frame is followed by one frame's worth of sound.
struct SoundHost {
    TempDir dir;
    std::unique_ptr<GameHost> host;
    SoundBank bank{dir.path()};
    AudioMixer mixer{bank};
    std::vector<float> frame = std::vector<float>(2 * kFramesPerStep);

    SoundHost() {
        HostOptions options;
        options.dataDir = dir.path().string();
        options.headless = true;
        options.printNotices = false;
        host = std::make_unique<GameHost>(options);
    }
    Engine& engine() { return host->engine(); }
    ProgressStore& store() { return *host->platform().store; }

    // Runs `seconds` of game and sound; the last `keep` seconds of the mix go to the returned
    // samples: the left channel, or both interleaved when `stereo`.
    std::vector<float> play(float seconds, float keep = 0.0f, bool stereo = false) {
        std::vector<float> kept;
        const int frames = static_cast<int>(seconds * 60.0f);
        const int keptFrames = static_cast<int>(keep * 60.0f);
        for (int i = 0; i < frames; ++i) {
            host->frame(kSoundFrame);
            mixer.update(engine());
            mixer.mix(frame.data(), kFramesPerStep);
            if (i < frames - keptFrames) continue;
            if (stereo) {
                kept.insert(kept.end(), frame.begin(), frame.end());
            } else {
                for (int k = 0; k < kFramesPerStep; ++k) kept.push_back(frame[2 * k]);
            }
        }
        return kept;
    }
    // Opens a level as the player finds it: the objective read and closed, the engine started.
    void openLevel(const std::string& scene) {
        ASSERT_TRUE(host->open(scene)) << scene;
        play(2.0f);
        if (GameObject* close = engine().find("ObjectiveClose")) {
            if (auto* button = close->getComponent<Button>()) button->click();
        }
        play(0.5f);
    }
};

}  // namespace lv::test
