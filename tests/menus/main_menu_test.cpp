/*
 * Opens the main menu scene in a simulated engine and checks what the player would see against
 * what is stored, journalled and logged. Where a starting state matters, it goes into the store,
 * settings or language before the scene is opened, because the menu restores its state while
 * opening. After that a test calls the menu's handlers directly and moves time on, by frames for
 * animations, ads and notices, or by the wall clock for the wheel's wait. The store, clock and
 * journal live in the fixture, so a new fixture starts from a clean state.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/MainMenuController.h"
#include "menus/MenuFixture.h"
#include "menus/WheelMoment.h"
#include "support/LogRecorder.h"

using namespace std::chrono_literals;
using lv::test::MenuFixture;

namespace {

struct Menu : MenuFixture {
    lv::MainMenuController& menu() { return only<lv::MainMenuController>(); }
    // Not the opposite of wheelButtonsOff: when the two buttons disagree, both helpers return
    // false. A test that expects one state therefore fails on a half-locked wheel.
    bool wheelButtonsOn() {
        return menu().SpinButtonRoarttion->getComponent<lv::Button>()->interactable &&
               menu().SpinButtonInside->getComponent<lv::Button>()->interactable;
    }
    bool wheelButtonsOff() {
        return !menu().SpinButtonRoarttion->getComponent<lv::Button>()->interactable &&
               !menu().SpinButtonInside->getComponent<lv::Button>()->interactable;
    }
    // Writes the moment under the key the menu reads for its wheel lock, measured on the fixture's
    // clock and not the real one. A negative argument gives a moment in the future.
    void spunAgo(std::chrono::seconds ago) {
        store.setString("HELLO", lv::WheelMoment::format(clock.now() - ago));
    }
};

}  // namespace

TEST(MainMenu, AFirstRunWritesSoundAndMusicOnAndRestoresThem) {
    Menu f;
    f.open("MainMenu");
    // The two settings use different codes. "Sound" is 2 for on and 3 for off, while "MusicOnOff"
    // is 1 for on and 2 for off, so a 2 means opposite things in them.
    EXPECT_EQ(f.store.getInt("Sound"), 2);
    EXPECT_EQ(f.store.getInt("MusicOnOff"), 1);
    EXPECT_EQ(f.store.getInt("Respawn"), 4);
    EXPECT_EQ(f.menu().AudioSrce->volume(), 1.0f);
    // The next line goes through this pointer, so a missing manager has to end the test here.
    ASSERT_NE(lv::AdsManager::instance, nullptr);
    EXPECT_FLOAT_EQ(lv::AdsManager::instance->MusicSource->volume(), 0.75f);
    EXPECT_TRUE(f.menu().MusicToggle->isOn());
    EXPECT_EQ(f.menu().SoundImage->sprite, f.menu().soundOnSprite);
    EXPECT_EQ(f.menu().MusicImage->sprite, f.menu().musicOnSprite);
    EXPECT_EQ(f.menu().SoundSource, f.menu().gameObject().getComponent<lv::AudioSource>());
    EXPECT_EQ(f.menu().coins->text, "0");
}

TEST(MainMenu, StoredSettingsAreRestoredOff) {
    Menu f;
    f.store.setInt("Sound", 3);
    f.store.setInt("MusicOnOff", 2);
    f.store.setInt("coins", 4321);
    // A time scale of zero stands for a game left paused. Opening the menu has to put it back to
    // 1, which the check after the restored settings confirms.
    f.engine.time().timeScale = 0.0f;
    f.open("MainMenu");
    EXPECT_EQ(f.menu().AudioSrce->volume(), 0.0f);
    EXPECT_EQ(lv::AdsManager::instance->MusicSource->volume(), 0.0f);
    EXPECT_FALSE(f.menu().MusicToggle->isOn());
    EXPECT_EQ(f.menu().MusicImage->sprite, f.menu().musicOffSprite);
    EXPECT_EQ(f.menu().coinvar, 4321);
    EXPECT_EQ(f.menu().coins->text, "4321");
    EXPECT_EQ(f.engine.time().timeScale, 1.0f);

    // The switches write and apply at once.
    f.menu().SettingPanel();
    ASSERT_TRUE(f.menu().MusicToggle->click());
    EXPECT_EQ(f.store.getInt("MusicOnOff"), 1);
    EXPECT_FLOAT_EQ(lv::AdsManager::instance->MusicSource->volume(), 0.75f);
    // Puts the toggle in its off position without running its handler, so the click below is a
    // change to on. The stored value is still 3 until that click writes 2.
    f.menu().SoundToggle->setIsOnWithoutNotify(false);
    ASSERT_TRUE(f.menu().SoundToggle->click());
    EXPECT_EQ(f.store.getInt("Sound"), 2);
    EXPECT_EQ(f.menu().AudioSrce->volume(), 1.0f);
}

TEST(MainMenu, ArrivingFromAnOlderGarageShopOpensTheShop) {
    Menu f;
    f.store.setInt("toshop", 2);
    f.open("MainMenu");
    // The request is used up while the scene opens: 2 becomes 1 at once, although the panel itself
    // appears only some frames later. Both halves are checked, before and after the short run.
    EXPECT_EQ(f.store.getInt("toshop"), 1);
    EXPECT_FALSE(f.menu().ShopPanel->activeSelf());
    f.run(0.12f);
    EXPECT_TRUE(f.menu().ShopPanel->activeSelf());
    EXPECT_EQ(f.journal.count("events", "A_004_ShopVisit"), 1u);
}

TEST(MainMenu, TheWheelCountsDownAndUnlocksWithoutLeavingTheMenu) {
    Menu f;
    f.spunAgo(3h);
    f.open("MainMenu");
    EXPECT_TRUE(f.wheelButtonsOff());
    // The lock lasts 12 hours, so 9 are left after 3. The label runs a second below the whole
    // wait: 9 hours left reads 08 : 59 : 59.
    EXPECT_EQ(f.menu().TimerLabel->text, "08 : 59 : 59");
    EXPECT_EQ(f.menu().SpinWheelBtn1->sprite, f.menu().SpinWheelBtnImg);
    f.clock.advance(1s);
    f.step();
    EXPECT_EQ(f.menu().TimerLabel->text, "08 : 59 : 58");
    // 3 h, then 1 s, then 8 h 59 min 58 s make 11 h 59 min 59 s since the spin. That is one second
    // short of 12 hours, so the label is at zero while the buttons are still locked.
    f.clock.advance(8h + 59min + 58s);
    f.step();
    EXPECT_EQ(f.menu().TimerLabel->text, "00 : 00 : 00");
    EXPECT_TRUE(f.wheelButtonsOff());
    // This second completes the 12 hours. The next frame clears the label and frees the buttons
    // without the scene being opened again.
    f.clock.advance(1s);
    f.step();
    EXPECT_EQ(f.menu().TimerLabel->text, "");
    EXPECT_TRUE(f.wheelButtonsOn());
    EXPECT_EQ(f.menu().SpinWheelBtn1->sprite, f.menu().SpinWheelBtnImg)
        << "the picture is not changed back";
}

TEST(MainMenu, WheelLockByStoredMoment) {
    struct Case {
        const char* what;
        // Prepares the store of a fresh fixture before the scene is opened; the first row leaves
        // it empty.
        std::function<void(Menu&)> store;
        bool locked;
        const char* label;
    };
    // A moment slightly ahead locks for the normal wait and no longer: two hours in the future
    // reads 11 : 59 : 59, not 13 : 59 : 59. One a year ahead does not lock at all. Values that
    // give no valid moment, such as 30 February or a number under the key, count as no spin and
    // leave the wheel free.
    const Case cases[] = {
        {"never spun", [](Menu&) {}, false, ""},
        {"30 hours ago", [](Menu& f) { f.spunAgo(30h); }, false, ""},
        {"12 hours ago", [](Menu& f) { f.spunAgo(12h); }, false, ""},
        {"just now", [](Menu& f) { f.spunAgo(0s); }, true, "11 : 59 : 59"},
        {"in the future", [](Menu& f) { f.spunAgo(-2h); }, true, "11 : 59 : 59"},
        {"a year ahead", [](Menu& f) { f.spunAgo(-24h * 365); }, false, ""},
        {"another form", [](Menu& f) { f.store.setString("HELLO", "2026-12-23 10:00:00"); }, false,
         ""},
        {"no such day", [](Menu& f) { f.store.setString("HELLO", "02/30/2026 10:00:00"); }, false,
         ""},
        {"garbage", [](Menu& f) { f.store.setString("HELLO", "yesterday"); }, false, ""},
        {"stored as a number", [](Menu& f) { f.store.setInt("HELLO", 5); }, false, ""},
    };
    for (const Case& c : cases) {
        Menu f;
        c.store(f);
        f.open("MainMenu");
        f.step(3);
        // Both helpers are checked because a false from one does not prove the other state.
        EXPECT_EQ(f.wheelButtonsOff(), c.locked) << c.what;
        EXPECT_EQ(f.wheelButtonsOn(), !c.locked) << c.what;
        EXPECT_EQ(f.menu().TimerLabel->text, c.label) << c.what;
    }
}

TEST(MainMenu, AWatchedPrimaryVideoPaysAtOnceAndTellsOneFrameLater) {
    Menu f;
    f.store.setInt("coins", 100);
    f.open("MainMenu");
    f.step(3);
    // The rest of the test depends on a loaded primary video. Without one, WatchRewardedVideo
    // turns to the fallback, as the next test does on purpose.
    ASSERT_EQ(f.menu().videoFlow().primaryLoaded(), true);
    f.menu().WatchRewardedVideo();
    EXPECT_EQ(f.journal.count("events", "A_003_FreeCash"), 1u);
    int paidAt = -1;
    // The frame is driven by hand here in its three parts, ads, engine and notices, so that the
    // state between them can be seen. The loop stops after the frame that paid, or after ten
    // frames, and paidAt stays at -1 if no payment came.
    for (int frame = 0; frame < 10 && paidAt < 0; ++frame) {
        f.ads.frame(MenuFixture::kFrame);  // the SDK's events, then the frame
        // 100 coins from the store plus a reward of 250. The coins and the label are already
        // updated while toast_show still marks a notice to be shown.
        if (f.store.getInt("coins") == 350) {
            paidAt = frame;
            EXPECT_TRUE(f.menu().toast_show);
            EXPECT_EQ(f.menu().coins->text, "350");
            EXPECT_TRUE(f.shownNotices().empty()) << "the notice waits for the menu's next frame";
        }
        // In this engine frame the menu turns toast_show into a notice and clears the flag. It
        // runs for the paying frame too, since the loop condition is tested only afterwards.
        f.engine.frame(MenuFixture::kFrame);
        f.notices.update(MenuFixture::kFrame);
    }
    ASSERT_GE(paidAt, 0) << "the reward never came";
    EXPECT_FALSE(f.menu().toast_show);
    EXPECT_EQ(f.shownNotices(), std::vector<std::string>{"Reward has been added"});
}

TEST(MainMenu, FallbackVideosPayOnlyWhenFinished) {
    struct Case {
        const char* outcome;
        int coins;
        std::size_t notices;
    };
    for (const Case c : {Case{"finished", 250, 1}, Case{"skipped", 0, 0}, Case{"failed", 0, 0}}) {
        Menu f;
        // Keeps the primary video from ever loading, so the request goes to the fallback and its
        // configured outcome decides the reward.
        f.settings.set("ads.primary.fill", "never");
        f.settings.set("ads.fallback.outcome", c.outcome);
        f.open("MainMenu");
        f.step(3);
        f.menu().WatchRewardedVideo();
        f.run(0.5f);
        EXPECT_EQ(f.store.getInt("coins"), c.coins) << c.outcome;
        EXPECT_EQ(f.shownNotices().size(), c.notices) << c.outcome;
    }
    // With neither source able to show a video, the player gets no coins but is told so, in the
    // language that was set before the menu opened.
    Menu f;
    f.settings.set("ads.primary.fill", "never");
    f.settings.set("ads.fallback.ready", "false");
    f.localization.setCurrentLanguage("French");
    f.open("MainMenu");
    f.menu().WatchRewardedVideo();
    f.run(0.2f);
    EXPECT_EQ(f.shownNotices(), std::vector<std::string>{"Désolé! Aucune vidéo disponible"});
    EXPECT_EQ(f.store.getInt("coins"), 0);
}

TEST(MainMenu, OnlyTheCurrentControlModeIsHighlighted) {
    Menu f;
    f.open("MainMenu");
    auto& m = f.menu();
    EXPECT_EQ(m.TouchButton->sprite, m.TouchYellowSprite) << "on-screen buttons to begin with";
    m.ChangeControls("Steering");
    EXPECT_EQ(f.vehicles.controlMode(), lv::ControlMode::SteeringWheel);
    // Choosing a mode gives its button the yellow sprite and must also put the other two back to
    // their originals. Otherwise the earlier choice, here the touch button, would stay lit beside
    // the new one.
    EXPECT_EQ(m.SteerButton->sprite, m.SteerYellowSprite);
    EXPECT_EQ(m.TiltButton->sprite, m.TiltORignal);
    EXPECT_EQ(m.TouchButton->sprite, m.TouchORignal);
    m.ChangeControls("tilt");
    EXPECT_EQ(m.TiltButton->sprite, m.TiltYellowSprite);
    m.ChangeControls("Tilt");  // not a mode name: nothing changes
    EXPECT_EQ(f.vehicles.controlMode(), lv::ControlMode::Tilt);
    m.ChangeControls("Button Touch");
    EXPECT_EQ(f.vehicles.controlMode(), lv::ControlMode::Buttons);
}

TEST(MainMenu, PanelsLinksAndSharing) {
    Menu f;
    f.open("MainMenu");
    auto& m = f.menu();
    // A name the menu does not know opens the More panel and leaves the main canvas on. The name
    // "rate" below is handled apart: it also hides the canvas and the scenery, which Rate_us has
    // to bring back.
    m.OPenPanel("anything");
    EXPECT_TRUE(m.MorePanel->activeSelf());
    EXPECT_TRUE(m.MainCanvas->enabled());
    m.ClosePanel("more");
    EXPECT_FALSE(m.MorePanel->activeSelf());
    m.OPenPanel("rate");
    EXPECT_TRUE(m.RateUSPanel->activeSelf());
    EXPECT_TRUE(m.NativeAdsRAteCanvas->activeSelf());
    EXPECT_FALSE(m.MainCanvas->enabled());
    EXPECT_FALSE(m.Environmnet->activeSelf());
    m.Rate_us();
    EXPECT_EQ(f.store.getInt("Rate_us"), 2);
    EXPECT_FALSE(m.RateUSPanel->activeSelf());
    EXPECT_TRUE(m.MainCanvas->enabled());
    EXPECT_TRUE(m.Environmnet->activeSelf());
    m.MoreGames();
    m.PrivacyPolicy();
    // The order follows the three calls above: Rate_us opens the store page, MoreGames the
    // developer page and PrivacyPolicy the policy.
    EXPECT_EQ(f.journal.all("opened"),
              (std::vector<std::string>{f.settings.getString("links.store_page"),
                                        f.settings.getString("links.developer_page"),
                                        f.settings.getString("links.privacy_policy")}));
    m.shareText();
    EXPECT_EQ(f.journal.all("shared"),
              std::vector<std::string>{
                  "Loamvale | loamvale.example/store/apps/details?id=example.loamvale"});

    m.Quit();
    EXPECT_TRUE(m.QuitPanel->activeSelf());
    EXPECT_FALSE(m.MenuPanel->activeSelf());
    m.QuitNo();
    EXPECT_FALSE(m.QuitPanel->activeSelf());
    EXPECT_TRUE(m.MenuPanel->activeSelf());
    f.run(0.6f);
    EXPECT_TRUE(m.QuitPanel->activeSelf()) << "the quit panel's delayed step still runs";
}

TEST(MainMenu, PlayLeavesForTheLevelMap) {
    Menu f;
    f.stub("LevelSelect");
    f.open("MainMenu");
    f.menu().StartGame();
    // The scene change is given two frames to take effect before the active scene is read.
    f.step(2);
    EXPECT_EQ(f.engine.activeSceneName(), "LevelSelect");
    EXPECT_EQ(f.journal.count("events", "A_001_PlayBtn"), 1u);
    EXPECT_EQ(f.adcalls("OnHomeButton"), 1u);
}

TEST(MainMenu, TheSpareRewardAndSoundButtonsKeepTheirWord) {
    Menu f;
    f.open("MainMenu");
    auto& m = f.menu();
    m.FinishResultOfRewardMainMenu();
    EXPECT_EQ(f.store.getInt("coins"), 250);
    EXPECT_EQ(m.coins->text, "250");
    // The offers are locked as soon as the reward is paid and come back within the 2.1 seconds run
    // below, so a second press cannot follow straight away.
    for (lv::GameObject* offer : m.CoinsBundle)
        EXPECT_FALSE(offer->getComponent<lv::Button>()->interactable);
    f.run(2.1f);
    for (lv::GameObject* offer : m.CoinsBundle)
        EXPECT_TRUE(offer->getComponent<lv::Button>()->interactable);
    EXPECT_EQ(f.shownNotices(), std::vector<std::string>{"Reward has been added"});

    // The sound button turns the effects off and on again, icon and setting together.
    m.SoundChangeButtonClick();
    // The empty store started with sound on, so the first click goes from 2 to 3 and the second
    // goes back to 2.
    EXPECT_EQ(f.store.getInt("Sound"), 3);
    EXPECT_EQ(m.AudioSrce->volume(), 0.0f);
    EXPECT_EQ(m.SoundImage->sprite, m.soundOffSprite);
    m.SoundChangeButtonClick();
    EXPECT_EQ(f.store.getInt("Sound"), 2);
    EXPECT_EQ(m.AudioSrce->volume(), 1.0f);
}

// A stored moment is the player's text and may be anything: megabytes, NUL bytes, terminal
// escapes. What reaches the log is a short escaped prefix and the length, never the text.
TEST(MainMenu, AStoredMomentNeverReachesTheLogRaw) {
    // The explicit length keeps the NUL byte, where a plain C string would end. The whole text is
    // 6 bytes plus 10 << 20, or 10,485,766 bytes.
    const std::string huge = std::string("HELLO\0", 6) + std::string(10 << 20, 'x');
    const std::string escapes = std::string("\x1b[2J\x1b]0;owned\x07", 15) + '\0' + "tail";
    for (const std::string& moment : {huge, escapes, std::string("yesterday")}) {
        // Names the case by its length, so a failure does not print megabytes or raw escapes.
        SCOPED_TRACE(moment.size());
        Menu f;
        f.store.setString("HELLO", moment);
        // Created before the scene opens, since the stored moment is read and reported during
        // opening.
        lv::test::LogRecorder log;
        f.open("MainMenu");
        bool told = false;
        for (const std::string& line : log.take()) {
            if (line.find("moment") == std::string::npos) continue;
            // Without this flag the test would pass when no line mentions the moment, because the
            // checks in the loop would then never run.
            told = true;
            EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
            for (char c : line) {
                // The cast matters where char is signed: a byte of 0x80 or more would be negative
                // there and fail the comparison with 0x20.
                EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
                    << "an unprintable byte reached the log: " << int(c);
            }
        }
        EXPECT_TRUE(told) << "the unreadable moment was not logged at all";
    }
}
