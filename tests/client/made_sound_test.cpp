#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "client/SoundBank.h"
#include "client/audio/TextureVoice.h"

namespace lv {
namespace {

// The pitch of `s` between two times (seconds) by autocorrelation, 60..1200 Hz: the shortest lag
// whose correlation comes near the best one.
float pitchOf(const std::vector<float>& s, float from, float to) {
    const auto a = static_cast<int>(from * SoundBank::rate);
    const auto b = std::min(static_cast<int>(to * SoundBank::rate), static_cast<int>(s.size()));
    const int minLag = SoundBank::rate / 1200, maxLag = SoundBank::rate / 60;
    std::vector<float> r(static_cast<std::size_t>(maxLag + 1), 0.0f);
    float best = 0.0f;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double sum = 0.0, e = 0.0;
        for (int i = a; i + lag < b; ++i) {
            sum += s[i] * s[i + lag];
            e += s[i] * s[i];
        }
        r[lag] = e > 0.0 ? static_cast<float>(sum / e) : 0.0f;
        best = std::max(best, r[lag]);
    }
    for (int lag = minLag + 1; lag < maxLag; ++lag) {
        if (r[lag] >= 0.9f * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1])
            return static_cast<float>(SoundBank::rate) / static_cast<float>(lag);
    }
    return 0.0f;
}

float peakOf(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float seconds(const std::vector<float>& s) {
    return static_cast<float>(s.size()) / SoundBank::rate;
}

// The clips the game makes for itself sound as their names say.
TEST(MadeSounds, TheStingFallsTheFanfareCallsOnTheFifthAndTheLowIsLow) {
    const std::vector<float> fail = SoundBank::synthesize("fail");
    // Three steps down, then the last note: each lower than the one before.
    const float steps[][2] = {{0.03f, 0.24f}, {0.31f, 0.52f}, {0.59f, 0.80f}, {0.9f, 1.3f}};
    float before = 1e9f;
    for (const auto& step : steps) {
        const float hz = pitchOf(fail, step[0], step[1]);
        EXPECT_GT(hz, 250.0f);
        EXPECT_LT(hz, before) << "the sting does not fall at " << step[0] << " s";
        before = hz;
    }
    EXPECT_LT(seconds(fail), 2.5f);  // within its clip's length

    const std::vector<float> clear = SoundBank::synthesize("clear");
    EXPECT_NEAR(pitchOf(clear, 0.01f, 0.1f), 392.0f, 8.0f);
    EXPECT_GT(peakOf(std::vector<float>(clear.begin() + SoundBank::rate, clear.end())), 0.05f)
        << "the chord is not held";
    EXPECT_LT(seconds(clear), 2.5f);

    const float low = pitchOf(SoundBank::synthesize("moo"), 0.3f, 0.9f);
    EXPECT_GT(low, 80.0f);
    EXPECT_LT(low, 160.0f);
}

// A tick is shorter and softer than a click; the air brake and the coupling are air, not notes:
// their signs change far more often than any tone of the game's.
TEST(MadeSounds, TicksAreSofterThanClicksAndHissesAreNoise) {
    const std::vector<float> click = SoundBank::synthesize("click");
    const std::vector<float> tick = SoundBank::synthesize("tick");
    EXPECT_LT(seconds(tick), seconds(click));
    EXPECT_LT(peakOf(tick), peakOf(click));
    EXPECT_GT(peakOf(tick), 0.02f);
    for (const char* kind : {"airbrake", "hiss"}) {
        const std::vector<float> s = SoundBank::synthesize(kind);
        ASSERT_GT(s.size(), 1000u) << kind;
        int crossings = 0;
        for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
        EXPECT_GT(static_cast<float>(crossings) / seconds(s), 1500.0f) << kind;
        EXPECT_GT(peakOf(s), 0.05f) << kind;
        EXPECT_LT(peakOf(s), 1.0f) << kind;
    }
    EXPECT_EQ(SoundBank::kindOf("ui/tick"), "tick");
    EXPECT_EQ(SoundBank::kindOf("ui/click"), "click");
    EXPECT_EQ(SoundBank::kindOf("sfx/wheel_tick"), "click");
    EXPECT_EQ(SoundBank::kindOf("sfx/airbrake"), "airbrake");
    EXPECT_EQ(SoundBank::kindOf("sfx/hydraulic_hiss"), "hiss");
    EXPECT_EQ(SoundBank::kindOf("sfx/moo"), "moo");
    EXPECT_TRUE(SoundBank::isClick("sfx/ui_click"));
    EXPECT_FALSE(SoundBank::isClick("sfx/horn"));
}

// The hydraulic pump's note climbs as the part moves faster (the valve opens wider).
TEST(MadeSounds, TheHydraulicWhineClimbsWithTheFlow) {
    auto render = [](float flow) {
        TextureVoice pump(TextureVoice::Kind::Hydraulic, 3u);
        pump.setTarget(0.7f, flow);
        std::vector<float> s(SoundBank::rate, 0.0f);
        pump.render(s.data(), static_cast<int>(s.size()));
        return s;
    };
    const float slow = pitchOf(render(0.1f), 0.5f, 1.0f);
    const float fast = pitchOf(render(1.0f), 0.5f, 1.0f);
    EXPECT_NEAR(slow, 207.0f, 10.0f);
    EXPECT_NEAR(fast, 360.0f, 15.0f);
    EXPECT_GT(peakOf(render(0.5f)), 0.05f);
}

}  // namespace
}  // namespace lv
