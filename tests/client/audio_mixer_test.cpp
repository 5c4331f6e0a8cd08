/*
 * Checks how clip names turn into synthesized sounds and how the mixer renders an AudioSource
 * without an audio device. The name test calls SoundBank directly, while the mixer tests build a
 * one-object scene and then pair a mixer update with a mix into a shared buffer. Source and
 * listener settings change between those pairs, and the resulting peak or voice count shows
 * whether the change was heard.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/AudioMixer.h"
#include "client/SoundBank.h"
#include "engine/audio/AudioListener.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace lv {
namespace {

// Takes absolute values, so a negative swing counts as loudness too; an empty buffer gives 0.
float peak(const std::vector<float>& v) {
    float p = 0;
    for (float s : v) p = std::max(p, std::fabs(s));
    return p;
}

TEST(SoundBank, NamesPickTheSoundTheyDescribe) {
    EXPECT_EQ(SoundBank::kindOf("TractorEngine"), "hum");
    EXPECT_EQ(SoundBank::kindOf("ButtonClick"), "click");
    EXPECT_EQ(SoundBank::kindOf("AttachSound"), "attach");
    EXPECT_EQ(SoundBank::kindOf("DeattachSound"), "detach");  // not "attach"
    EXPECT_EQ(SoundBank::kindOf("LevelFail"), "fail");
    EXPECT_EQ(SoundBank::kindOf("LevelClear"), "clear");
    EXPECT_EQ(SoundBank::kindOf("MenuMusic"), "music");
    EXPECT_EQ(SoundBank::kindOf("Whatever"), "chime");
    EXPECT_EQ(SoundBank::kindOf("sfx/coin"), "coin");
    EXPECT_EQ(SoundBank::kindOf("sfx/horn"), "horn");
    EXPECT_TRUE(SoundBank::isMusic("music/farm_theme"));
    EXPECT_TRUE(SoundBank::isMusic("MenuMusic"));
    EXPECT_FALSE(SoundBank::isMusic("sfx/click"));
    for (const char* kind :
         {"hum", "click", "attach", "detach", "horn", "coin", "clear", "fail", "music", "chime"}) {
        const std::vector<float> s = SoundBank::synthesize(kind);
        ASSERT_FALSE(s.empty()) << kind;
        EXPECT_GT(peak(s), 0.05f) << kind;
        EXPECT_LE(peak(s), 1.0f) << kind;
    }
    // The hum loops: its end runs into its start without a click.
    const std::vector<float> hum = SoundBank::synthesize("hum");
    EXPECT_NEAR(hum.back(), hum.front(), 0.02f);
}

class AudioMixerTest : public ::testing::Test {
protected:
    test::TempDir dir;
    SoundBank bank{dir.path()};
    AudioMixer mixer{bank};  // never opened: mixed by hand, no device needed
    test::EngineFixture f;
    AudioSource* source = nullptr;
    // Two samples for each of the 2048 frames a mix writes, so this size must change along with
    // the count passed in mixed().
    std::vector<float> out = std::vector<float>(2048 * 2);

    void SetUp() override {
        f.open([&](Scene& s) {
            source = &s.createObject("Tractor").addComponent<AudioSource>();
            source->clip = AudioClip::make("TractorEngine", 1.0f);
            source->loop = true;
        });
        f.frames(1);
    }
    // The update comes first so that the mix hears changes just made to the source or listener.
    // Each call also moves playback on by 2048 frames, so successive peaks come from different
    // stretches of sound.
    float mixed() {
        mixer.update(f.engine);
        mixer.mix(out.data(), 2048);
        return peak(out);
    }
};

TEST_F(AudioMixerTest, PlayingSourcesSoundAtTheirVolume) {
    ASSERT_TRUE(source->isPlaying());
    const float loud = mixed();
    EXPECT_GT(loud, 0.1f);
    EXPECT_EQ(mixer.activeVoices(), 1u);
    source->setVolume(0.25f);
    EXPECT_NEAR(mixed() / loud, 0.25f, 0.05f);
    AudioListener::setVolume(f.engine, 0.5f);
    // Source and listener volumes multiply: 0.25 * 0.5 = 0.125 of the first peak.
    EXPECT_NEAR(mixed() / loud, 0.125f, 0.03f);
}

TEST_F(AudioMixerTest, MuteStopAndTheGlobalPauseSilenceIt) {
    EXPECT_GT(mixed(), 0.0f);
    source->mute = true;
    EXPECT_EQ(mixed(), 0.0f);
    source->mute = false;
    EXPECT_GT(mixed(), 0.0f);
    AudioListener::setPause(f.engine, true);
    EXPECT_EQ(mixed(), 0.0f);
    AudioListener::setPause(f.engine, false);
    EXPECT_GT(mixed(), 0.0f);
    source->Stop();
    EXPECT_EQ(mixed(), 0.0f);
    EXPECT_EQ(mixer.activeVoices(), 0u);
}

TEST_F(AudioMixerTest, OneShotsPlayOnceToTheirEnd) {
    // The looping hum would otherwise cover the silence expected once the one-shot ends.
    source->Stop();
    source->PlayOneShot(AudioClip::make("ButtonClick", 0.06f));
    EXPECT_GT(mixed(), 0.05f);
    EXPECT_TRUE(source->pendingOneShots().empty());
    mixed();  // 0.06 s is 2646 frames: the second mix of 2048 plays it out
    EXPECT_EQ(mixed(), 0.0f);
    EXPECT_EQ(mixer.activeVoices(), 0u);
}

}  // namespace
}  // namespace lv
