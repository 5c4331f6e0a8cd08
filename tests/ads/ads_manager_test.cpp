/*
 * Tests the ad manager's banners, interstitials and rewarded video against a simulated ad
 * platform. Apart from the request test, each one opens a scene through `Manager`, advances time
 * in frames and calls the manager as a screen would. Results are read from the slots, the
 * simulated screen, the journal, the notices and the fake level. The `ads.*` settings decide how a
 * load ends, so a test changes them before the request they are to affect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "ads/AdsManager.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/store/ProgressKeys.h"

namespace {

using lv::AdsManager;
using lv::test::FakeLevel;

// Engine, simulated services and pointers to the components under test. The scene owns both
// components, so the pointers must be set again when a scene change destroys them; `level` stays
// null when the scene is built without one.
struct Manager : lv::test::AdsFixture {
    AdsManager* manager = nullptr;
    FakeLevel* level = nullptr;

    // A scene holding the ad manager (and, for a level, the level controller).
    void build(const std::string& sceneName = "3", bool withLevel = true) {
        // The components are created inside the scene's build function, so `manager` and `level`
        // are filled only once the scene is opened.
        open(
            [this, withLevel](lv::Scene& s) {
                manager = &s.createObject("AdsManager").addComponent<AdsManager>();
                if (withLevel) level = &s.createObject("GameLogic").addComponent<FakeLevel>();
            },
            sceneName);
    }
    // Past the manager's start-up: banners at 0.5 s, splash interstitial at 2 s, video at 9 s.
    void startUp() { run(9.2f); }
    std::vector<const lv::BannerView*> displayed() {
        std::vector<const lv::BannerView*> out;
        // Fills a list passed in; wrapping it lets a test compare the result directly.
        ads.displayedBanners(out);
        return out;
    }
    std::size_t sdk(const std::string& entry) const { return journal.count("sdk", entry); }
};

}  // namespace

// Stops on both sides of the 0.5 s mark: at 0.4 s the slot is still empty, at about 0.6 s the
// banners have been requested. The further step gives the simulated loads a frame to arrive.
TEST(AdsManager, TheEarlyBannersLoadHiddenAndTheManagerIsKept) {
    Manager f;
    f.build();
    EXPECT_EQ(AdsManager::instance, f.manager);
    EXPECT_TRUE(AdsManager::created);
    EXPECT_TRUE(f.journal.count("sdk", "fallback Initialize") == 1);
    f.run(0.4f);
    EXPECT_EQ(AdsManager::slotState(f.manager->bannerView), "empty");
    f.run(0.2f);
    f.step();
    for (const auto* slot :
         {&f.manager->bannerView, &f.manager->bannerViewtwo, &f.manager->bannerViewBottomTwo,
          &f.manager->bannerViewrectangle, &f.manager->bannerViewTopLeft}) {
        ASSERT_TRUE(*slot);
        EXPECT_TRUE((*slot)->IsLoaded());
    }
    // Loaded and displayed are separate states: the five banners above are ready, yet none is on
    // screen.
    EXPECT_TRUE(f.displayed().empty());
    // The adaptive banner is not part of start-up; it needs `RequestAdaptiveBannerTop`.
    EXPECT_EQ(AdsManager::slotState(f.manager->bannerViewAdaptive), "empty");
    EXPECT_EQ(f.journal.count("screen", "sleep never"), 1u);
    EXPECT_EQ(f.journal.all("adcalls").size(), 0u)
        << "its own start-up is not a call from a screen";

    // The manager survives a scene change; the level does not.
    f.engine.sceneRegistry().add("MainMenu", [](lv::Scene&) {});
    // The new scene is empty, so a manager found after this can only be the one carried over.
    f.engine.openScene("MainMenu");
    EXPECT_EQ(f.engine.findObjectOfType<AdsManager>(), f.manager);
    EXPECT_EQ(AdsManager::instance, f.manager);
}

TEST(AdsManager, HidingAllBannersLeavesTheAdaptiveOne) {
    Manager f;
    f.build();
    f.startUp();
    f.manager->RequestAdaptiveBannerTop();
    f.manager->OnShowBannerTop();
    f.manager->OnShowBannerTopLeft();
    f.manager->OnShowBannerRectanagleLeft();
    f.step();
    // Three show calls but four banners: the adaptive one appears from its request alone.
    EXPECT_EQ(f.displayed().size(), 4u);
    f.manager->HidingAllBanner();
    const auto shown = f.displayed();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], f.manager->bannerViewAdaptive.get());
    EXPECT_EQ(f.adcalls("HidingAllBanner"), 1u);
}

TEST(AdsManager, TheRectangleShowsWhereItWasLastPlaced) {
    Manager f;
    f.build();
    f.startUp();
    f.manager->OnShowBannerRectanagleRight();
    f.step();
    f.manager->OnShowBannerRectanagleLeft();
    // The call named for the left does not move the rectangle; it is expected where the earlier
    // call for the right put it. Hiding keeps the position too.
    EXPECT_EQ(AdsManager::slotState(f.manager->bannerViewrectangle), "shown bottom-right");
    f.manager->Onbannerrectanglehideleftright();
    EXPECT_EQ(AdsManager::slotState(f.manager->bannerViewrectangle), "hidden bottom-right");
}

TEST(AdsManager, EmptySlotsIgnoreShowsAndHides) {
    Manager f;
    f.build();
    // One frame is well short of 0.5 s, so no banner has been requested and the shows and hides
    // meet empty slots.
    f.step();
    f.manager->OnShowBannerTop();
    f.manager->HideAdaptiveBanner();
    f.manager->OnShowInterstitial();
    f.manager->OnShowInterstitialtwo();
    EXPECT_EQ(AdsManager::slotState(f.manager->bannerView), "empty");
    EXPECT_FALSE(f.ads.screen().busy());
}

// Runs each operation by name through a table. A loaded interstitial wins even if the fallback is
// ready, the fallback is used when nothing is loaded, and with neither the screen stays clear. In
// every case the slot must hold a new request afterwards.
TEST(AdsManager, LevelEndAndPauseShowTheInterstitialElseTheFallbackAndRequestAnew) {
    enum class Seen { Interstitial, Fallback, Nothing };
    struct Case {
        const char* op;
        bool loaded;
        bool fallbackReady;
        Seen seen;
        const char* placement;
    };
    for (const Case& c : {Case{"Onlevelcomplete", true, true, Seen::Interstitial, "video"},
                          Case{"Onlevelcomplete", false, true, Seen::Fallback, "video"},
                          Case{"Onlevelcomplete", false, false, Seen::Nothing, "video"},
                          Case{"OnlevelFail", true, true, Seen::Interstitial, "video"},
                          Case{"OnlevelFail", false, true, Seen::Fallback, "video"},
                          Case{"OnlevelFail", false, false, Seen::Nothing, "video"},
                          Case{"Onlevelpause", true, true, Seen::Interstitial, "backup_video"},
                          Case{"Onlevelpause", false, true, Seen::Fallback, "backup_video"},
                          Case{"Onlevelquit", false, false, Seen::Nothing, "backup_video"},
                          Case{"CheckInterstial", false, true, Seen::Fallback, "video"}}) {
        const std::string name =
            std::string(c.op) + (c.loaded ? " loaded" : "") + (c.fallbackReady ? " ready" : "");
        Manager f;
        f.settings.set("ads.fallback.ready", c.fallbackReady ? "true" : "false");
        f.build();
        f.startUp();
        // Changed after start-up but before the two requests below, so it is these that fail to
        // fill.
        if (!c.loaded) f.settings.set("ads.primary.fill", "never");
        f.manager->RequestInterstitialFour();
        f.manager->RequestInterstitialthree();
        f.step();
        const bool pause =
            std::string(c.op) == "Onlevelpause" || std::string(c.op) == "Onlevelquit";
        // Pause and quit use `interstitialthree` with the "backup_video" placement; the other
        // operations use `interstitialFour` with "video".
        auto& slot = pause ? f.manager->interstitialthree : f.manager->interstitialFour;
        const lv::InterstitialAd* before = slot.get();
        ASSERT_EQ(before->IsLoaded(), c.loaded) << name;

        // Discards the calls recorded during set-up, so the last check sees just this operation.
        // That check also fails if the manager's inner calls were recorded as calls from a screen.
        f.journal.takeNew("adcalls");
        f.manager->call(c.op);
        EXPECT_NE(slot.get(), before) << name << ": requested anew";
        // Read before the next step, while the new request has not yet been answered.
        EXPECT_EQ(slot->state(), lv::AdObject::State::Loading) << name;
        f.step();
        const auto& up = f.ads.screen().fullScreen();
        switch (c.seen) {
            case Seen::Interstitial:
                ASSERT_TRUE(up.has_value()) << name;
                EXPECT_EQ(up->label, before->label()) << name;
                break;
            case Seen::Fallback:
                ASSERT_TRUE(up.has_value()) << name;
                EXPECT_EQ(up->label, std::string("fallback ") + c.placement) << name;
                break;
            case Seen::Nothing:
                EXPECT_FALSE(up.has_value()) << name;
                break;
        }
        EXPECT_EQ(f.journal.takeNew("adcalls"), std::vector<std::string>{c.op}) << name;
    }
}

// The first call finds nothing loaded, so it only requests and the screen stays free. After a
// frame that ad is ready; the second call shows it and puts a new object in the slot. Both calls
// count, hence two journal entries.
TEST(AdsManager, MenuInterstitialIsShownIfLoadedAndRequestedAnewInAnyCase) {
    for (const char* op : {"Onloadinggame", "OnHomeButton"}) {
        Manager f;
        f.build();
        f.startUp();
        f.manager->call(op);
        const lv::InterstitialAd* first = f.manager->interstitial.get();
        ASSERT_NE(first, nullptr) << op;
        EXPECT_FALSE(f.ads.screen().busy());
        f.step();
        f.manager->call(op);
        EXPECT_NE(f.manager->interstitial.get(), first) << op;
        f.step();
        ASSERT_TRUE(f.ads.screen().fullScreen().has_value()) << op;
        EXPECT_EQ(f.ads.screen().fullScreen()->label, first->label()) << op;
        EXPECT_EQ(f.adcalls(op), 2u);
    }
}

TEST(AdsManager, CreateAdRequestCarriesTheGameTargeting) {
    // A static call, so no scene or engine is needed.
    const lv::AdRequest r = AdsManager::CreateAdRequest();
    EXPECT_EQ(r.testDevices,
              (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
    EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(r.gender, lv::AdRequest::Gender::Male);
    EXPECT_EQ(r.birthday, (lv::AdRequest::Date{1985, 1, 1}));
    EXPECT_EQ(r.tagForChildDirectedTreatment, false);
    EXPECT_EQ(r.extras.at("color_bg"), "9B30FF");
}

TEST(AdsManager, TheSharedVideoContinuesTheLevelOnceAndRemembersIt) {
    Manager f;
    f.build();
    // 8.9 s is just before the video's first request at 9 s; the 0.3 s added below brings the time
    // to 9.2 s, past the request and its load.
    f.run(8.9f);
    EXPECT_EQ(f.manager->rewardBasedVideo->state(), lv::AdObject::State::Idle)
        << "first request after 9 s";
    f.run(0.3f);
    ASSERT_TRUE(f.manager->rewardBasedVideo->IsLoaded());
    EXPECT_EQ(f.manager->rewardBasedVideo->currentUnit(),
              f.settings.getString("ads.primary.rewarded.a"));

    f.manager->ShowRewardedWithFallback();
    // One load from start-up and one from the show itself, counted before any further frame runs.
    EXPECT_EQ(f.sdk(f.manager->rewardBasedVideo->label() + " LoadAd full"), 2u)
        << "reloaded at once";
    f.step(3);
    // The fixture sets the outcome to "earned"; exactly one continue is expected, so a reward
    // handled twice would fail here.
    EXPECT_EQ(f.level->backToGame, 1);
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::WatchAgain), 1);
}

// The two sources differ in where they pay. In "CarSelection" with a level present, the fallback
// gives 0 but the primary video gives 1; in level "5" the fallback pays as well. Without a level
// there is nothing to continue, whichever video ran.
TEST(AdsManager, RewardsActOnlyInALevelAndTheFallbackNotInMenuOrGarage) {
    struct Case {
        const char* scene;
        bool withLevel;
        bool primary;
        int backToGame;
    };
    for (const Case& c : {Case{"MainMenu", false, true, 0}, Case{"garage", false, false, 0},
                          Case{"5", true, false, 1}, Case{"CarSelection", true, false, 0},
                          Case{"CarSelection", true, true, 1}}) {
        const std::string name = std::string(c.scene) + (c.primary ? " primary" : " fallback");
        Manager f;
        // Set before the scene is built, so the request made during start-up already fails and the
        // fallback has to serve.
        if (!c.primary) f.settings.set("ads.primary.fill", "never");
        f.build(c.scene, c.withLevel);
        f.startUp();
        f.manager->ShowRewardedWithFallback();
        f.step(3);
        EXPECT_EQ(c.withLevel ? f.level->backToGame : 0, c.backToGame) << name;
        // Only the primary video is remembered: the fallback in "5" continues the level yet leaves
        // `WatchAgain` at 0.
        EXPECT_EQ(f.store.getInt(lv::ProgressKeys::WatchAgain), c.primary && c.backToGame ? 1 : 0)
            << name;
        // A video was available in each case, so the "no video" notice must not appear.
        EXPECT_TRUE(f.notices.history().empty()) << name;
    }
}

TEST(AdsManager, NoVideoShowsTheEnglishNoticeInEveryLanguageAndRequestsAtOnce) {
    Manager f;
    f.settings.set("ads.primary.fill", "never");
    f.settings.set("ads.fallback.ready", "false");
    // A language other than English is chosen to show that the notice is not translated.
    f.localization.setCurrentLanguage("French");
    f.build();
    f.startUp();
    const std::string load = f.manager->rewardBasedVideo->label() + " LoadAd full";
    ASSERT_EQ(f.sdk(load), 1u);
    f.manager->ShowRewardedWithFallback();
    // Checked before the next step, which proves the new request is made within the call.
    EXPECT_EQ(f.sdk(load), 2u);
    f.step();
    ASSERT_EQ(f.notices.history().size(), 1u);
    // Compared letter for letter, so the spelling is part of what is expected.
    EXPECT_EQ(f.notices.history().back().text, "Sorry! No Video Avalible");
    EXPECT_EQ(f.level->backToGame, 0);
}

TEST(AdsManager, ALaterManagerIsCurrentButNotKeptAndOnlyTheCurrentOneRewards) {
    Manager f;
    f.build();
    AdsManager* first = f.manager;
    f.startUp();
    // The scene's build function points `manager` and `level` at the new objects; `first` keeps
    // hold of the earlier manager.
    f.engine.sceneRegistry().add("4", [&f](lv::Scene& s) {
        f.manager = &s.createObject("AdsManager").addComponent<AdsManager>();
        f.level = &s.createObject("GameLogic").addComponent<FakeLevel>();
    });
    f.engine.openScene("4");
    ASSERT_NE(f.manager, first);
    EXPECT_EQ(AdsManager::instance, f.manager);
    // The second manager has its own start-up times, so the wait is needed again before its video
    // can be shown.
    f.startUp();
    f.manager->ShowRewardedWithFallback();
    f.step(3);
    EXPECT_EQ(f.level->backToGame, 1)
        << "both managers hear the shared video; one continues the level";

    f.engine.sceneRegistry().add("MainMenu", [](lv::Scene&) {});
    // Leaving scene "4" destroys the second manager, as only the first is kept across scenes.
    // `instance` must then fall back to the survivor.
    f.engine.openScene("MainMenu");
    EXPECT_EQ(AdsManager::instance, first)
        << "the kept manager is current again, not the destroyed one";
    EXPECT_EQ(f.engine.findObjectOfType<AdsManager>(), first);
    // `manager` and `level` still point at objects destroyed with scene "4", so they are replaced
    // before being used again.
    f.manager = first;
    f.level = nullptr;
    f.manager->OnShowBannerTop();
    // Shows that the kept manager still takes and records calls after becoming current again.
    EXPECT_EQ(f.adcalls("OnShowBannerTop"), 1u);
}
