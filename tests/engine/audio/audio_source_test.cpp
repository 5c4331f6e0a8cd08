/*
 * Checks audio bookkeeping without listening to any output: whether a source counts as playing,
 * where its playhead stands, and which one-shot sounds were requested. Sources advance with real
 * time, while a pause and a volume set through the listener apply to one engine as a whole.
 * One-shots are recorded both on the source and in an engine-wide journal, and each of these is
 * bounded and emptied by draining.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Receiver.h"
#include "support/EngineFixture.h"

using lv::AudioClip;
using lv::AudioListener;
using lv::AudioSource;
using lv::test::EngineFixture;

namespace {

// One source with a two-second clip. Its fields are filled inside the builder, before the scene
// wakes, so playing on awake already finds the clip.
struct Speaker {
    EngineFixture f;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> music = AudioClip::make("Music", 2.0f);

    explicit Speaker(bool loop = false) {
        f.open([&](lv::Scene& s) {
            source = &s.createObject("AudioSrce").addComponent<AudioSource>();
            source->clip = music;
            source->loop = loop;
            source->playOnAwake = true;
        });
    }
};

}  // namespace

TEST(AudioSource, OneShotsAreRecordedWithTheirScaleUntilDrained) {
    Speaker s;
    auto click = AudioClip::make("UiSound", 0.2f);
    auto clear = AudioClip::make("LevelClear", 3.0f);
    s.source->PlayOneShot(click);
    s.source->PlayOneShot(clear, 0.5f);
    {
        lv::test::WarnCapture warnings;
        // A missing clip produces a warning and leaves no record, which is why two entries are
        // expected below and not three.
        s.source->PlayOneShot(nullptr);
        EXPECT_TRUE(warnings.mentions("no clip"));
    }
    ASSERT_EQ(s.source->pendingOneShots().size(), 2u);
    std::vector<AudioSource::OneShot> drained;
    // Draining hands the entries over in the order they were played and empties the list.
    s.source->drainOneShots(drained);
    ASSERT_EQ(drained.size(), 2u);
    EXPECT_EQ(drained[0].clip->name, "UiSound");
    EXPECT_EQ(drained[0].volumeScale, 1.0f);
    EXPECT_EQ(drained[1].clip->name, "LevelClear");
    EXPECT_EQ(drained[1].volumeScale, 0.5f);
    EXPECT_TRUE(s.source->pendingOneShots().empty());
    // This is a running total, so draining does not lower it.
    EXPECT_EQ(s.source->oneShotCount(), 2u);
    // Undrained, the list keeps only the latest ones.
    for (int i = 0; i < 40; ++i) s.source->PlayOneShot(click);
    // 40 further requests reach the cap. The discarded ones still count in the total, which
    // becomes 2 + 40 = 42.
    EXPECT_EQ(s.source->pendingOneShots().size(), AudioSource::kMaxPendingOneShots);
    EXPECT_EQ(s.source->oneShotCount(), 42u);
}

TEST(AudioSource, PlaysForTheClipsLengthInRealTime) {
    Speaker s;
    EXPECT_TRUE(s.source->isPlaying());  // play on awake
    s.f.engine.time().timeScale = 0.0f;  // a paused game still hears its sounds end
    s.f.seconds(1.9f);
    EXPECT_TRUE(s.source->isPlaying());
    // Now 2.1 seconds have passed since the start, just beyond the clip's two.
    s.f.seconds(0.2f);
    EXPECT_FALSE(s.source->isPlaying());

    Speaker looping(true);
    looping.f.seconds(5.0f);
    EXPECT_TRUE(looping.source->isPlaying());
    // Five seconds are two full passes of two seconds and one second of the third.
    EXPECT_NEAR(looping.source->time(), 1.0f, 0.02f);
    looping.source->gameObject().setActive(false);
    looping.source->gameObject().setActive(true);  // plays again from the start on awake
    EXPECT_EQ(looping.source->time(), 0.0f);
}

TEST(AudioSource, GlobalPauseHoldsEverySourceWhereItIs) {
    Speaker s;
    s.f.seconds(0.5f);
    AudioListener::setPause(s.f.engine, true);
    EXPECT_TRUE(AudioListener::paused(s.f.engine));
    // A source held by the global pause reports that it is not playing, yet it keeps its position
    // and goes on by itself afterwards.
    EXPECT_FALSE(s.source->isPlaying());
    const float at = s.source->time();
    s.f.seconds(3.0f);
    EXPECT_EQ(s.source->time(), at);
    AudioListener::setPause(s.f.engine, false);
    EXPECT_TRUE(s.source->isPlaying());
    s.f.seconds(1.0f);
    EXPECT_TRUE(s.source->isPlaying());
    // Played time is 0.5 + 1.0 + 0.6 = 2.1 seconds. The three paused seconds do not count;
    // otherwise the check before this one would have failed.
    s.f.seconds(0.6f);
    EXPECT_FALSE(s.source->isPlaying());

    // A fresh engine starts unpaused: the setting belongs to one engine.
    EngineFixture other;
    EXPECT_FALSE(AudioListener::paused(other.engine));
}

TEST(AudioSource, VolumesStayWithinZeroAndOne) {
    Speaker s;
    struct Case {
        float set, expected;
    };
    // Source and listener follow the same rule: values outside the range go to the nearer end, and
    // NaN becomes silence.
    for (const Case& c : {Case{-0.5f, 0}, Case{0.4f, 0.4f}, Case{1.5f, 1}, Case{NAN, 0}}) {
        s.source->setVolume(c.set);
        EXPECT_EQ(s.source->volume(), c.expected) << c.set;
        AudioListener::setVolume(s.f.engine, c.set);
        EXPECT_EQ(AudioListener::volume(s.f.engine), c.expected) << c.set;
    }
    // Setting the field through reflection must obey the same limits as setVolume, so the integer
    // 3 ends up as 1.
    ASSERT_TRUE(s.source->type().findField("volume")->set(*s.source, lv::Value(3)));
    EXPECT_EQ(s.source->volume(), 1.0f);
}

TEST(OneShotJournal, KeepsNothingUntilSwitchedOnThenTheLatestInOrder) {
    Speaker s;
    lv::OneShotJournal& journal = s.f.engine.oneShots();
    auto click = AudioClip::make("sfx/click", 0.2f);
    auto horn = AudioClip::make("sfx/horn", 0.9f);
    std::vector<std::string> heard;
    // The list is cleared first, so after each call it holds what that one drain delivered.
    auto drain = [&] {
        heard.clear();
        journal.drain([&](const AudioClip& clip) { heard.push_back(clip.name); });
    };
    // The game as played has no reader: nothing is kept.
    s.source->PlayOneShot(click);
    drain();
    EXPECT_TRUE(heard.empty());

    // Recording starts here and is not retroactive; the click played before it does not appear in
    // the next drain.
    journal.setRecording(true);
    s.source->PlayOneShot(click);
    s.source->PlayOneShot(horn);
    drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"sfx/click", "sfx/horn"}));
    drain();
    EXPECT_TRUE(heard.empty());

    // A reader that drains late loses the oldest and learns how many.
    s.source->PlayOneShot(horn);
    // One horn and kCapacity clicks are one entry too many. The horn is the oldest and gives way,
    // which leaves clicks alone and a dropped count of 1.
    for (std::size_t i = 0; i < lv::OneShotJournal::kCapacity; ++i) s.source->PlayOneShot(click);
    drain();
    ASSERT_EQ(heard.size(), lv::OneShotJournal::kCapacity);
    EXPECT_EQ(heard.front(), "sfx/click");
    EXPECT_EQ(journal.dropped(), 1u);
}
