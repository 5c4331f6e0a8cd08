/*
 * Drives scenes and small components through a test engine: a test opens a scene, lets frames or
 * seconds pass or clicks a control, then reads the active scene, the store, a label or the
 * recorded ad calls. Timed steps are checked by running to just before and just after the moment
 * they are due.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "content/menus/SplashScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundations/GotOSplash.h"
#include "foundations/LoadingTime.h"
#include "foundations/MusicLogicToogic.h"
#include "menus/MenuFixture.h"

using lv::test::MenuFixture;

TEST(StartScene, TheFirstRunStaysAndEveryLaterRunPassesOnUnderTheCover) {
    struct Case {
        const char* what;
        std::optional<int> firsttime;
        bool passesOn;
        int firsttimeAfter;
    };
    const Case cases[] = {
        {"fresh store", std::nullopt, false, 6},
        {"second launch", 6, true, 6},
        // Any other stored value counts as a first run and is left as it is.
        {"odd stored value", 3, false, 3},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the stored value and the open scene of one run out of
        // the next.
        MenuFixture f;
        // The value goes in before Start opens, because opening it already decides on the cover
        // and writes 6 to a fresh store.
        if (c.firsttime) f.store.setInt("firsttime", *c.firsttime);
        f.engine.openScene("Start");
        EXPECT_EQ(f.object("FakeSplash").activeSelf(), c.passesOn) << c.what;
        EXPECT_EQ(f.store.getInt("firsttime"), c.firsttimeAfter) << c.what;
        // Thirty frames leave time for the load to finish, and also show that a first run does not
        // move on by itself.
        f.step(30);
        EXPECT_EQ(f.engine.activeSceneName(), c.passesOn ? "Splash" : "Start") << c.what;
    }
}

TEST(StartScene, ItsControlMovesOnToTheSplash) {
    MenuFixture f;
    f.engine.openScene("Start");
    f.step();
    ASSERT_TRUE(f.object("StartButton").getComponent<lv::Button>()->click());
    f.step();
    EXPECT_EQ(f.engine.activeSceneName(), "Splash");
    EXPECT_NE(lv::AdsManager::instance, nullptr) << "the splash makes the run's ad manager";
}

TEST(Splash, TheMenuOpensAfterASecondAndTheLaterStepsAreDropped) {
    MenuFixture f;
    f.engine.openScene("Splash");
    EXPECT_EQ(f.adcalls("Onbannerhidetop"), 1u);
    f.run(0.95f);
    EXPECT_EQ(f.adcalls("RequestAdaptiveBannerTop"), 2u) << "at 0.3 s and 0.5 s";
    EXPECT_EQ(f.engine.activeSceneName(), "Splash");
    // This crosses the one-second mark (0.95 + 0.1 = 1.05); the step after it gives the requested
    // load a frame to take effect.
    f.run(0.1f);
    f.step();
    EXPECT_EQ(f.engine.activeSceneName(), "MainMenu");
    EXPECT_EQ(f.adcalls("HideAdaptiveBanner"), 1u) << "the splash hides the banner as it goes";
    // Runs to about 7 s in total, beyond the times at which the next test sees the banner and
    // interstitial steps fire, so zero calls means they were dropped with the splash.
    f.run(6.0f);
    EXPECT_EQ(f.adcalls("ShowAdaptiveBanner"), 0u);
    EXPECT_EQ(f.adcalls("OnShowInterstitialtwo"), 0u);
}

TEST(Splash, WhileTheMenuIsNotThereTheBannerAndInterstitialStepsRun) {
    lv::test::AdsFixture f;  // only the splash is known: its load of "MainMenu" goes nowhere
    f.engine.sceneRegistry().add("Splash", lv::buildSplashScene);
    f.engine.openScene("Splash");
    // The runs bracket the banner step between 1.45 s and 1.55 s, and the interstitial between
    // 5.55 s and 5.75 s.
    f.run(1.45f);
    EXPECT_EQ(f.adcalls("ShowAdaptiveBanner"), 0u);
    f.run(0.1f);
    EXPECT_EQ(f.adcalls("ShowAdaptiveBanner"), 1u);
    f.run(4.0f);
    EXPECT_EQ(f.adcalls("OnShowInterstitialtwo"), 0u);
    f.run(0.2f);
    EXPECT_EQ(f.adcalls("OnShowInterstitialtwo"), 1u);
    EXPECT_EQ(f.engine.activeSceneName(), "Splash");
}

TEST(LoadingTime, CountsEveryFrameRoundingHalvesToEvenWithNoUpperBound) {
    lv::test::GameFixture f;
    lv::LoadingTime* loading = nullptr;
    lv::Text* label = nullptr;
    f.open([&](lv::Scene& s) {
        auto& o = s.createObject("Loading");
        label = &o.addComponent<lv::Text>();
        loading = &o.addComponent<lv::LoadingTime>();
        loading->Speed = 0.5f;
        loading->LoadingText = label;
        loading->LoadingPlus = 40.0f;  // reset when the panel first shows
    });
    const char* shown[] = {"0", "1", "2", "2", "2", "3", "4"};  // 0.5 1 1.5 2 2.5 3 3.5
    for (const char* expected : shown) {
        f.frames(1);
        EXPECT_EQ(label->text, expected) << loading->LoadingPlus;
    }
    loading->Speed = 1.0f;
    // Seven frames of 0.5 left 3.5; 200 more of 1 make 203.5, which rounds to the even 204 and
    // shows that nothing stops at 100.
    f.frames(200);
    EXPECT_EQ(loading->temp, 204);
    EXPECT_EQ(label->text, "204");
}

TEST(MusicLogicToogic, TheToggleWritesTheSettingAndSetsTheVolume) {
    lv::test::GameFixture f;
    lv::Toggle* toggle = nullptr;
    lv::AudioSource* music = nullptr;
    f.open([&](lv::Scene& s) {
        auto& o = s.createObject("Music");
        toggle = &o.addComponent<lv::Toggle>();
        music = &o.addComponent<lv::AudioSource>();
        auto& logic = o.addComponent<lv::MusicLogicToogic>();
        logic.MusicOnOff = toggle;
        logic.MusicSource = music;
        toggle->onValueChanged.add(o, "MusicLogicToogic", "ONOffToggleFun");
    });
    EXPECT_FALSE(f.store.hasKey("MusicOnOff")) << "it restores nothing when created";
    ASSERT_TRUE(toggle->click());
    // The setting is stored as 2 for silence and 1 for full volume, not as 0 and 1.
    EXPECT_EQ(f.store.getInt("MusicOnOff"), 2);
    EXPECT_EQ(music->volume(), 0.0f);
    ASSERT_TRUE(toggle->click());
    EXPECT_EQ(f.store.getInt("MusicOnOff"), 1);
    EXPECT_EQ(music->volume(), 1.0f);
}
