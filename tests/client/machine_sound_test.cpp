#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/GameHost.h"
#include "client/AudioMixer.h"
#include "client/SoundBank.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "support/TempDir.h"

namespace lv {
namespace {

// The strongest period of the low notes in a stretch of the mix (left channel), as a pitch in
// hertz: the lag between 25 and 250 Hz where the signal best matches itself.
float lowPitch(const std::vector<float>& stereo) {
    std::vector<float> x(stereo.size() / 2);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = stereo[2 * i];
    const int minLag = SoundBank::rate / 250, maxLag = SoundBank::rate / 25;
    const int n = static_cast<int>(x.size()) - maxLag;
    double best = -1e9;
    int bestLag = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double sum = 0.0, e0 = 0.0, e1 = 0.0;
        for (int i = 0; i < n; ++i) {
            sum += x[i] * x[i + lag];
            e0 += x[i] * x[i];
            e1 += x[i + lag] * x[i + lag];
        }
        const double r = sum / std::sqrt(e0 * e1 + 1e-12);
        // A whole multiple of the period matches as well; the first good match is the note.
        if (r > best + 0.02) {
            best = r;
            bestLag = lag;
        }
    }
    return bestLag ? static_cast<float>(SoundBank::rate) / static_cast<float>(bestLag) : 0.0f;
}

class MachineSoundTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::unique_ptr<GameHost> host;
    SoundBank bank{dir.path() / "audio"};
    AudioMixer mixer{bank};  // never opened: the level's mix is rendered here, offline

    void SetUp() override {
        HostOptions o;
        o.dataDir = dir.path().string();
        host = std::make_unique<GameHost>(o);
        ProgressStore& store = *host->platform().store;
        store.setInt(ProgressKeys::LevelReal, 5);
        store.setInt(ProgressKeys::clear, 4);
        ASSERT_TRUE(host->open("3"));
        frames(180);
        // The objective read, the player closes its panel and the engine runs.
        GameLogic* logic = host->engine().findObjectOfType<GameLogic>();
        ASSERT_NE(logic, nullptr);
        logic->ObjectivePanelClose();
        frames(10);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->frame(1.0f / 60.0f);
            mixer.update(host->engine());
        }
    }
    // Half a second of the mix after `seconds` of play, the mixer following every frame.
    std::vector<float> listen(float seconds) {
        std::vector<float> out(static_cast<std::size_t>(SoundBank::rate) * 2 / 60);
        std::vector<float> all;
        const int n = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < n; ++i) {
            host->frame(1.0f / 60.0f);
            mixer.update(host->engine());
            mixer.mix(out.data(), static_cast<int>(out.size() / 2));
            if (i >= n - 30) all.insert(all.end(), out.begin(), out.end());
        }
        return all;
    }
};

// Pressing the pedal raises the engine's note in what the player hears, and it climbs on as
// the tractor gathers speed; letting go brings it back down.
TEST_F(MachineSoundTest, TheEngineNoteRisesWithTheThrottleInTheLevelsMix) {
    VehicleService* vehicles = VehicleService::of(host->engine());
    ASSERT_NE(vehicles, nullptr);
    ASSERT_NE(vehicles->activePlayerVehicle(), nullptr);
    vehicles->setInputs(0.0f, 0.0f);
    const float idle = lowPitch(listen(1.5f));
    vehicles->setInputs(1.0f, 0.0f);
    const float pressed = lowPitch(listen(1.0f));
    const float moving = lowPitch(listen(3.0f));
    vehicles->setInputs(0.0f, 0.0f);
    vehicles->activePlayerVehicle()->setSpeed(0.0f);
    const float released = lowPitch(listen(1.5f));
    EXPECT_NEAR(idle, MachineSound::idleHz, 4.0f);
    EXPECT_GT(pressed, idle * 1.4f) << "idle " << idle;
    EXPECT_GT(moving, pressed * 1.05f) << "pressed " << pressed;
    EXPECT_LT(released, pressed) << "pressed " << pressed;
}

// The sound switch and the audio pause silence it.
TEST_F(MachineSoundTest, TheSoundSwitchAndThePauseSilenceTheEngine) {
    VehicleService* vehicles = VehicleService::of(host->engine());
    ASSERT_NE(vehicles, nullptr);
    vehicles->setInputs(1.0f, 0.0f);
    frames(10);
    EXPECT_GT(mixer.machine().targetGain(), 0.0f)
        << "paused " << AudioListener::paused(host->engine()) << " scale "
        << host->engine().time().timeScale << " running "
        << (vehicles->activePlayerVehicle() ? vehicles->activePlayerVehicle()->engineRunning
                                            : false);
    host->platform().store->setInt(ProgressKeys::Sound, 3);
    frames(2);
    EXPECT_EQ(mixer.machine().targetGain(), 0.0f);
    host->platform().store->setInt(ProgressKeys::Sound, 2);
    AudioListener::setPause(host->engine(), true);
    frames(2);
    EXPECT_EQ(mixer.machine().targetGain(), 0.0f);
}

}  // namespace
}  // namespace lv
