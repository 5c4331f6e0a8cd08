/*
 * Plays rewarded videos in the garage against simulated ad services and checks the coins and the
 * notice that follow. String settings decide whether the primary service fills and whether the
 * fallback is ready, so each test selects one path: primary, fallback or neither. Both earned
 * paths pay 250 coins but announce them differently.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "garage/CharacterSlectorNewCombined.h"
#include "garage/GarageFixture.h"
#include "platform/ads/SimulatedAdsPlatform.h"

using lv::CharacterSlectorNewCombined;
using lv::test::GarageFixture;

namespace {

// The garage with the simulated ad services, which report their events at frame boundaries.
struct GarageWithAds : GarageFixture {
    lv::SimulatedAdsPlatform ads{settings, journal, 0.0};
    CharacterSlectorNewCombined* g = nullptr;

    GarageWithAds(const std::string& primaryFill, const std::string& fallbackReady,
                  const std::string& language) {
        // The services and their settings must be in place before the scene opens, since the
        // garage loads its ads in its first frames.
        platform.ads = &ads;
        settings.set("ads.primary.fill", primaryFill);
        settings.set("ads.primary.latency", "0");
        settings.set("ads.primary.outcome", "earned");
        settings.set("ads.fallback.ready", fallbackReady);
        settings.set("ads.fallback.outcome", "finished");
        localization.setCurrentLanguage(language);
        chooseLevel(3);
        engine.openScene("CarSelection");
        run(1);
        g = engine.findObjectOfType<CharacterSlectorNewCombined>();
        run(3);  // the ads load
        newNotices();
    }
    // The garage's ads go with its scene, while the ad services are still there.
    ~GarageWithAds() { engine.openScene("LevelSelect"); }

    // The engine steps before the ads, so an event reported by the ads is seen by the garage's
    // next frame.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            engine.frame(1.0f / 60.0f);
            ads.frame(1.0 / 60.0);
        }
    }
    int coins() { return store.getInt(lv::ProgressKeys::coins); }
};

}  // namespace

// The notice comes one frame after the coins, in the player's language, and toast_show is cleared
// once it is told.
TEST(GarageVideo, AnEarnedPrimaryVideoAddsCoinsAndTellsTheRewardNextFrame) {
    GarageWithAds f("always", "false", "Hindi");
    ASSERT_EQ(f.g->RealText, "इनाम जोड़ा गया है");
    f.g->WatchRewardedVideo();
    for (int i = 0; i < 10 && f.coins() == 0; ++i) f.run(1);
    EXPECT_EQ(f.coins(), 250);
    EXPECT_EQ(f.g->coinss->text, "250");
    f.run(1);
    EXPECT_EQ(f.newNotices(), std::vector<std::string>{"इनाम जोड़ा गया है"});
    EXPECT_FALSE(f.g->toast_show);
}

// Unlike the primary path, the notice stays English even with French selected.
TEST(GarageVideo, AFinishedFallbackVideoTellsTheRewardInEnglishAtOnce) {
    GarageWithAds f("never", "true", "French");
    f.g->WatchRewardedVideo();
    for (int i = 0; i < 10 && f.coins() == 0; ++i) f.run(1);
    EXPECT_EQ(f.coins(), 250);
    EXPECT_EQ(f.newNotices(), std::vector<std::string>{"Reward has been Added"});
}

TEST(GarageVideo, NoVideoShowsTheGaragesNoticeAndGrantsNothing) {
    GarageWithAds f("never", "false", "English");
    f.g->WatchRewardedVideo();
    f.run(90);
    EXPECT_EQ(f.coins(), 0);
    EXPECT_EQ(f.newNotices(), std::vector<std::string>{"Sorry ! No video avalible"});
    EXPECT_EQ(f.g->StringTemp, "Sorry ! No video avalible");
}

TEST(GarageVideo, CoinsFromAVideoBuyTheVehicleOnShow) {
    GarageWithAds f("always", "false", "English");
    const int price = f.g->PricesInt[3];
    // One video's 250 coins bring the balance exactly to the price.
    f.store.setInt(lv::ProgressKeys::coins, price - 250);
    f.g->WatchRewardedVideo();
    for (int i = 0; i < 10 && f.coins() != price; ++i) f.run(1);
    f.g->LockButtonPressToUnlock();
    EXPECT_TRUE(f.owns(3));
    EXPECT_EQ(f.coins(), 0);
}
