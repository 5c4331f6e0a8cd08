/*
 * Drives RewardedVideoFlow through a screen component that counts rewards from the primary ad and
 * from the fallback video separately. Each test picks the services' behaviour by settings, builds
 * the screen, steps once so that the first load can end, then calls ShowRewardedWithFallback and
 * steps on to the result. With no fill the flow turns to the fallback, and with no fallback ready
 * either it shows a notice in the current language. The tests read the counters, the notices, the
 * journal and the identity of the ad held by the flow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsFixture.h"
#include "ads/RewardedVideoFlow.h"
#include "platform/ads/RewardedAd.h"

namespace lv::test {

// A screen that runs the flow, counting its rewards.
class FlowOwner : public Component {
    LV_COMPONENT(FlowOwner)
public:
    std::unique_ptr<RewardedVideoFlow> flow;
    std::string TempString;
    int earned = 0;
    int finished = 0;
    // Static, so that it can still be read when the screen it belongs to is gone.
    static int rewardsHeardAfterDestroy;

    FlowOwner() = default;
    // The unique_ptr member rules out a default copy. Only the base is copied here, so a copy
    // starts with no flow and with its counts at zero.
    FlowOwner(const FlowOwner& other) : Component(other) {}
    ~FlowOwner() override { destroyed_ = true; }

    // Needs flow to be set already: build() assigns it inside the open callback, before the screen
    // wakes. The callbacks are bound before prepare, so they are in place when the flow begins its
    // work.
    void awake() override {
        flow->bind(
            *this, TempString,
            {.earned = [this] { destroyed_ ? ++rewardsHeardAfterDestroy : ++earned; },
             .fallbackFinished = [this] { destroyed_ ? ++rewardsHeardAfterDestroy : ++finished; }});
        flow->prepare();
    }
    void CreateAndLoadRewardedAd() { flow->CreateAndLoadRewardedAd(); }

private:
    bool destroyed_ = false;
};
int FlowOwner::rewardsHeardAfterDestroy = 0;

LV_REFLECT(FlowOwner)
void FlowOwner::reflect(TypeBuilder<FlowOwner>& t) {
    t.op("CreateAndLoadRewardedAd", &FlowOwner::CreateAndLoadRewardedAd);
}

}  // namespace lv::test

namespace {

using lv::RewardedVideoFlow;
using lv::test::FlowOwner;

struct Flow : lv::test::AdsFixture {
    FlowOwner* owner = nullptr;

    // Starting the service here, ahead of build(), leaves each test a gap in which to change
    // settings before the screen wakes and prepares its flow.
    Flow() { ads.primary().Initialize("app"); }

    void build(RewardedVideoFlow::Config config = {}) {
        open([this, config](lv::Scene& s) {
            auto& o = s.createObject("Screen");
            owner = &o.addComponent<FlowOwner>();
            owner->flow = std::make_unique<RewardedVideoFlow>(config);
        });
    }
    RewardedVideoFlow& flow() { return *owner->flow; }
    // For tests that care whether anything was granted, not by which path.
    int rewards() const { return owner->earned + owner->finished; }
};

// The two keys differ so that the unit id tells the first load from the reload that follows a
// show.
RewardedVideoFlow::Config fuelConfig() {
    RewardedVideoFlow::Config c;
    c.createUnitKey = RewardedVideoFlow::kRewardedUnitA;
    c.reloadUnitKey = RewardedVideoFlow::kRewardedUnitB;
    return c;
}

}  // namespace

TEST(RewardedVideoFlow, ALoadedPrimaryIsShownAndTheNextLoadStartsBeforeItCloses) {
    Flow f;
    f.build(fuelConfig());
    lv::RewardedAd* first = f.flow().rewardedAd();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->unitId(), f.settings.getString(RewardedVideoFlow::kRewardedUnitA));
    f.step();
    ASSERT_TRUE(f.flow().primaryLoaded());

    f.flow().ShowRewardedWithFallback();
    lv::RewardedAd* second = f.flow().rewardedAd();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->unitId(), f.settings.getString(RewardedVideoFlow::kRewardedUnitB));
    // No frame has run since the show, so the second ad can't have finished loading yet.
    EXPECT_EQ(second->state(), lv::AdObject::State::Loading);
    EXPECT_EQ(f.rewards(), 0);

    // The reward comes from the ad that was shown, which the flow no longer holds.
    f.step(3);
    EXPECT_EQ(f.owner->earned, 1);
    EXPECT_EQ(f.owner->finished, 0);
    EXPECT_TRUE(f.flow().primaryLoaded());
    EXPECT_TRUE(f.notices.history().empty());
}

TEST(RewardedVideoFlow, RewardOnlyForAnEarnedEventOnceEach) {
    Flow f;
    f.build();
    f.step();
    // The ad has had its step to load by now, so this outcome must take effect later than the
    // load, when the ad is shown.
    f.settings.set("ads.primary.outcome", "closed");
    f.flow().ShowRewardedWithFallback();
    f.step(3);
    EXPECT_EQ(f.rewards(), 0) << "closing before the reward grants nothing";

    f.settings.set("ads.primary.outcome", "earned");
    // Nothing is reloaded by hand between the passes: each show starts the next load, and the
    // three steps leave time for it as well as for the reward. The closed ad added nothing, so two
    // earned ones make exactly 2.
    for (int i = 0; i < 2; ++i) {
        f.flow().ShowRewardedWithFallback();
        f.step(3);
    }
    EXPECT_EQ(f.owner->earned, 2);
}

TEST(RewardedVideoFlow, TheFallbackRewardsOnlyAFinishedVideo) {
    struct Case {
        const char* outcome;
        int finished;
    };
    // The primary never fills, so each case goes to the fallback. A finished video counts under
    // finished and leaves earned at 0, which shows that the two callbacks are not mixed up.
    for (const Case& c : {Case{"skipped", 0}, Case{"failed", 0}, Case{"finished", 1}}) {
        Flow f;
        f.settings.set("ads.primary.fill", "never");
        f.settings.set("ads.fallback.outcome", c.outcome);
        f.build();
        f.step();
        lv::RewardedAd* before = f.flow().rewardedAd();
        f.flow().ShowRewardedWithFallback();
        f.step(3);
        EXPECT_EQ(f.owner->finished, c.finished) << c.outcome;
        EXPECT_EQ(f.owner->earned, 0) << c.outcome;
        EXPECT_TRUE(f.notices.history().empty()) << c.outcome;
        EXPECT_EQ(f.flow().rewardedAd(), before) << "no reload on the fallback path: " << c.outcome;
    }
}

TEST(RewardedVideoFlow, NoVideoNoticeFollowsTheLanguage) {
    struct Case {
        const char* language;
        std::string notice;
    };
    // The Arabic notice arrives already shaped for display, so the expected text has to pass
    // through the same shaper; the plain string would not match.
    lv::ArabicShaper shaper;
    for (const Case& c : {Case{"English", "Sorry! No Video Avalible"},
                          Case{"Hindi", "माफ़ करना! कोई वीडियो उपलब्ध नहीं"},
                          Case{"japanese", "ごめんなさい！ ビデオはありません"},
                          Case{"Arabic", shaper.shape("آسف! لا يوجد فيديو متاح")}}) {
        Flow f;
        f.settings.set("ads.primary.fill", "never");
        // With no primary ad and no fallback ready there is nothing to play, which leaves the
        // notice as the only answer.
        f.settings.set("ads.fallback.ready", "false");
        f.localization.setCurrentLanguage(c.language);
        f.build();
        f.step();
        f.flow().ShowRewardedWithFallback();
        f.step();
        ASSERT_FALSE(f.notices.history().empty()) << c.language;
        EXPECT_EQ(f.notices.history().back().text, c.notice) << c.language;
        // bind was given TempString by reference, so the flow writes the notice into the screen's
        // own field too.
        EXPECT_EQ(f.owner->TempString, c.notice) << c.language;
        EXPECT_EQ(f.rewards(), 0);
    }
}

TEST(RewardedVideoFlow, AnUnknownLanguageKeepsTheLastNoticeText) {
    Flow f;
    f.settings.set("ads.primary.fill", "never");
    f.settings.set("ads.fallback.ready", "false");
    // The garage wording differs from the default in spacing and capitals ("Sorry !" against
    // "Sorry!"), so a text from the wrong table fails the exact comparison below.
    f.build(RewardedVideoFlow::Config{.noVideoText = RewardedVideoFlow::garageNoVideoText()});
    f.step();
    // This first show puts the English text into TempString. The second, in a language without an
    // entry, must leave it there instead of clearing it.
    f.flow().ShowRewardedWithFallback();
    f.localization.setCurrentLanguage("Klingon");
    f.flow().ShowRewardedWithFallback();
    f.step();
    EXPECT_EQ(f.owner->TempString, "Sorry ! No video avalible");
}

TEST(RewardedVideoFlow, TheReloadAfterANoVideoNoticeFollowsTheCopy) {
    using Reload = RewardedVideoFlow::NoticeReload;
    struct Case {
        Reload reload;
        bool newAtOnce;
        bool newAfterOneSecond;
    };
    for (const Case& c : {Case{Reload::None, false, false}, Case{Reload::AtOnce, true, true},
                          Case{Reload::AfterOneSecond, false, true}}) {
        Flow f;
        f.settings.set("ads.primary.fill", "never");
        f.settings.set("ads.fallback.ready", "false");
        f.build(RewardedVideoFlow::Config{.noticeReload = c.reload});
        f.step();
        lv::RewardedAd* before = f.flow().rewardedAd();
        f.flow().ShowRewardedWithFallback();
        EXPECT_EQ(f.flow().rewardedAd() != before, c.newAtOnce) << static_cast<int>(c.reload);
        // The two runs stop at 0.9 s and 1.1 s, either side of the one-second delay.
        // AfterOneSecond must still hold the old ad at the first stop and a new one at the second;
        // AtOnce has changed before either, and None changes at neither.
        f.run(0.9f);
        EXPECT_EQ(f.flow().rewardedAd() != before, c.newAtOnce) << static_cast<int>(c.reload);
        f.run(0.2f);
        EXPECT_EQ(f.flow().rewardedAd() != before, c.newAfterOneSecond)
            << static_cast<int>(c.reload);
    }
}

TEST(RewardedVideoFlow, TheDefaultPlacementCheckStopsTheFallbackSilently) {
    for (bool check : {true, false}) {
        Flow f;
        f.settings.set("ads.primary.fill", "never");
        // Only the default placement is made unready, and the rewarded one stays ready. With the
        // check on, the flow gives up with neither a video nor a notice; with it off, the video
        // plays and rewards once.
        f.settings.set("ads.fallback.ready.default", "false");
        f.build(RewardedVideoFlow::Config{.checkDefaultPlacement = check});
        f.step();
        f.flow().ShowRewardedWithFallback();
        f.step(3);
        EXPECT_EQ(f.journal.count("sdk", "fallback Show rewardedVideo"), check ? 0u : 1u);
        EXPECT_EQ(f.owner->finished, check ? 0 : 1);
        EXPECT_TRUE(f.notices.history().empty());
    }
}

TEST(RewardedVideoFlow, AnAdEndingAfterItsScreenIsGoneRewardsNobody) {
    Flow f;
    f.build();
    f.step();
    f.flow().ShowRewardedWithFallback();
    // Destroyed while the ad is still showing, so the ad's end comes when there is no screen left
    // to reward.
    f.engine.destroy(f.owner->gameObject());
    f.step(4);
    EXPECT_EQ(FlowOwner::rewardsHeardAfterDestroy, 0);
    // The ad must still run to its end and give the screen back, even with its requester gone.
    EXPECT_FALSE(f.ads.screen().busy());
}
