/*
 * Checks the simulated ads platform: when its events arrive, how settings choose a result, and
 * what reaches the journal. A load or show call only queues its outcome, and running frames
 * delivers it to the handlers, which append a word to a shared list. Most checks compare that
 * whole list, so a missing, extra or misplaced event fails. Handlers have to be attached before
 * the frame that delivers the event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/SimulatedAdsPlatform.h"
#include "platform/journal/Journal.h"
#include "platform/settings/Settings.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Sim {
    lv::Settings settings;
    lv::Journal journal;
    // Declared after the settings and the journal because it is built from both. The 0.0 is how
    // long a full-screen ad stays up, so a shown ad can end on the frame after it opens.
    lv::SimulatedAdsPlatform ads{settings, journal, 0.0};
    std::vector<std::string> events;

    Sim() {
        // A baseline in which everything succeeds, so a test has to change only the setting it is
        // about.
        settings.set("ads.primary.fill", "always");
        settings.set("ads.primary.latency", "0");
        settings.set("ads.primary.outcome", "earned");
        settings.set("ads.fallback.ready", "true");
        settings.set("ads.fallback.outcome", "finished");
        ads.primary().Initialize("ca-app-pub-0000000000000000~1000000000");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) ads.frame(kFrame);
    }
    void listen(lv::AdObject& ad) {
        ad.OnAdLoaded.add([this] { events.push_back("loaded"); });
        ad.OnAdFailedToLoad.add([this](const std::string&) { events.push_back("failed"); });
        ad.OnAdOpening.add([this] { events.push_back("opening"); });
        ad.OnAdClosed.add([this] { events.push_back("closed"); });
    }
    std::shared_ptr<lv::RewardedAd> rewarded() {
        auto ad = ads.primary().CreateRewardedAd("ca-app-pub-0000000000000000/3000000001");
        listen(*ad);
        ad->OnUserEarnedReward.add([this](const lv::Reward&) { events.push_back("earned"); });
        // Only rewarded ads get this handler here, which is why it is not part of listen.
        ad->OnAdFailedToShow.add(
            [this](const std::string&) { events.push_back("failed-to-show"); });
        return ad;
    }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(SimulatedAds, EventsArriveAtTheNextFrameBoundaryNeverInsideTheCall) {
    Sim s;
    auto ad = s.rewarded();
    ad->LoadAd({});
    EXPECT_TRUE(s.events.empty());
    EXPECT_FALSE(ad->IsLoaded());
    s.frames(1);
    EXPECT_EQ(s.events, Events{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());

    ad->Show();
    EXPECT_EQ(s.events, Events{"loaded"});
    // The screen is taken as soon as Show is called, one frame before the opening event arrives.
    EXPECT_TRUE(s.ads.screen().busy());
    s.frames(1);
    EXPECT_EQ(s.events, (Events{"loaded", "opening"}));
    // With a duration of zero the reward and the closing come together in the second frame, the
    // reward first.
    s.frames(1);
    EXPECT_EQ(s.events, (Events{"loaded", "opening", "earned", "closed"}));
    EXPECT_FALSE(s.ads.screen().busy());
}

TEST(SimulatedAds, FillAndLatencyAreReadAtEachLoad) {
    struct Case {
        const char* fill;
        const char* latency;
        int framesBeforeResult;
        const char* result;
    };
    // The fill also takes numbers: 1 loads and 0 fails. A word it does not know counts as a fill.
    // A latency of 0.5 seconds is 30 frames at 60 to the second.
    for (const Case& c : {Case{"always", "0", 1, "loaded"}, Case{"never", "0", 1, "failed"},
                          Case{"1", "0", 1, "loaded"}, Case{"0", "0", 1, "failed"},
                          Case{"always", "0.5", 30, "loaded"}, Case{"bogus", "0", 1, "loaded"}}) {
        Sim s;
        s.settings.set("ads.primary.fill", c.fill);
        s.settings.set("ads.primary.latency", c.latency);
        auto ad = s.rewarded();
        ad->LoadAd({});
        // Stops one frame short of the result to show that it does not come early; the single
        // frame after that has to bring it.
        s.frames(c.framesBeforeResult - 1);
        EXPECT_TRUE(s.events.empty()) << c.fill << " " << c.latency;
        s.frames(1);
        EXPECT_EQ(s.events, Events{c.result}) << c.fill << " " << c.latency;
    }
}

TEST(SimulatedAds, ClosedOutcomeReportsNoRewardAndAnAdIsShownOnce) {
    Sim s;
    s.settings.set("ads.primary.outcome", "closed");
    auto ad = s.rewarded();
    ad->LoadAd({});
    s.frames(1);
    ad->Show();
    s.frames(2);
    EXPECT_EQ(s.events, (Events{"loaded", "opening", "closed"}));
    EXPECT_FALSE(ad->IsLoaded());
    // Showing used the ad up, so a second Show without a new load reports a failure instead of
    // opening again.
    ad->Show();
    s.frames(1);
    EXPECT_EQ(s.events.back(), "failed-to-show");
}

TEST(SimulatedAds, ADroppedAdStillReportsItsShow) {
    Sim s;
    auto ad = s.rewarded();
    ad->LoadAd({});
    s.frames(1);
    ad->Show();
    // Gives up the test's only pointer while the show is still pending. The platform has to keep
    // the ad alive itself until its last event is delivered.
    ad.reset();
    s.frames(2);
    EXPECT_EQ(s.events, (Events{"loaded", "opening", "earned", "closed"}));
}

TEST(SimulatedAds, BannersAppearWhenLoadedUnlessHidden) {
    Sim s;
    auto top = s.ads.primary().CreateBanner("u", lv::AdSize::banner(), lv::AdPosition::Top);
    auto left = s.ads.primary().CreateBanner("u", lv::AdSize::mediumRectangle(),
                                             lv::AdPosition::BottomLeft);
    top->LoadAd({});
    left->LoadAd({});
    // Hidden while its load is still under way. The load finishes anyway but must not bring the
    // banner up.
    left->Hide();
    std::vector<const lv::BannerView*> shown;
    s.ads.displayedBanners(shown);
    EXPECT_TRUE(shown.empty());
    s.frames(1);
    s.ads.displayedBanners(shown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], top.get());
    // The banner has loaded by now, so Show makes it appear without another frame, just as Destroy
    // takes the other one away at once.
    left->Show();
    top->Destroy();
    // The call replaces what the vector held. If it appended, the banner from the earlier call
    // would still be counted.
    s.ads.displayedBanners(shown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->position(), lv::AdPosition::BottomLeft);
}

TEST(SimulatedAds, FallbackResultFollowsReadinessOutcomeAndTheScreen) {
    struct Case {
        const char* ready;
        const char* outcome;
        bool screenBusy;
        lv::ShowResult result;
    };
    for (const Case& c : {Case{"true", "finished", false, lv::ShowResult::Finished},
                          Case{"true", "skipped", false, lv::ShowResult::Skipped},
                          Case{"true", "failed", false, lv::ShowResult::Failed},
                          Case{"false", "finished", false, lv::ShowResult::Failed},
                          Case{"true", "finished", true, lv::ShowResult::Failed}}) {
        Sim s;
        s.settings.set("ads.fallback.ready", c.ready);
        s.settings.set("ads.fallback.outcome", c.outcome);
        // Occupies the screen with another video first, so the rewarded one cannot be shown and
        // reports a failure although it is ready.
        if (c.screenBusy) s.ads.fallback().Show("video");
        std::vector<lv::ShowResult> results;
        s.ads.fallback().Show("rewardedVideo", [&](lv::ShowResult r) { results.push_back(r); });
        EXPECT_TRUE(results.empty());
        s.frames(3);
        // One result exactly, also when the show fails at once; the check above makes sure it did
        // not come from inside the call.
        ASSERT_EQ(results.size(), 1u) << c.ready << " " << c.outcome;
        EXPECT_EQ(results[0], c.result) << c.ready << " " << c.outcome << " busy " << c.screenBusy;
    }
}

TEST(SimulatedAds, FallbackReadinessCanDifferPerPlacement) {
    Sim s;
    s.settings.set("ads.fallback.ready", "true");
    // A key ending in a placement name goes before the general one, and a call without a name uses
    // "default". Placements without a key of their own still follow the general setting.
    s.settings.set("ads.fallback.ready.default", "false");
    EXPECT_TRUE(s.ads.fallback().IsReady("rewardedVideo"));
    EXPECT_FALSE(s.ads.fallback().IsReady());
    s.settings.set("ads.fallback.ready.rewardedVideo", "false");
    EXPECT_FALSE(s.ads.fallback().IsReady("rewardedVideo"));
    EXPECT_TRUE(s.ads.fallback().IsReady("video"));
}

TEST(SimulatedAds, ThePlayerClosingEarlyEndsWithoutReward) {
    Sim s;
    // A second platform on the same settings and journal, whose full-screen ads last 5 seconds and
    // so can be closed before their end.
    lv::SimulatedAdsPlatform desktop{s.settings, s.journal, 5.0};
    desktop.primary().Initialize("x");
    auto ad = desktop.primary().CreateRewardedAd("u");
    s.listen(*ad);
    ad->OnUserEarnedReward.add([&](const lv::Reward&) { s.events.push_back("earned"); });
    ad->LoadAd({});
    desktop.frame(kFrame);
    ad->Show();
    desktop.frame(kFrame);
    desktop.frame(1.0);
    ASSERT_TRUE(desktop.screen().fullScreen().has_value());
    // The frame that opens the ad does not use up any of its time: one second after it, exactly 4
    // of the 5 are left.
    EXPECT_NEAR(desktop.screen().fullScreen()->secondsLeft, 4.0, 1e-6);
    // The closing event arrives from this call itself, with no frame in between, and no reward
    // comes before it.
    desktop.closeFullScreen();
    EXPECT_EQ(s.events, (Events{"loaded", "opening", "closed"}));
}

TEST(SimulatedAds, TheJournalListsCallsInOrderWithoutUnits) {
    Sim s;
    auto banner = s.ads.primary().CreateBanner("ca-app-pub-0000000000000000/1000000001",
                                               lv::AdSize::banner(), lv::AdPosition::Top);
    banner->LoadAd({});
    banner->Hide();
    s.ads.fallback().IsReady("video");
    s.frames(1);
    const auto& sdk = s.journal.all("sdk");
    // The last five entries belong to the calls above; what the fixture's start wrote comes before
    // them.
    const std::vector<std::string> tail(sdk.end() - 5, sdk.end());
    const std::string b = banner->label();
    EXPECT_EQ(tail,
              (std::vector<std::string>{b + " Create banner top", b + " LoadAd plain", b + " Hide",
                                        "fallback IsReady video", b + " event loaded"}));
    // Looks through the whole list and not just the tail, since Initialize was given an id of this
    // kind too. Entries name an ad by its label instead.
    for (const std::string& e : sdk) EXPECT_EQ(e.find("ca-app-pub"), std::string::npos) << e;
}
