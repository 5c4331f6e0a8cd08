/*
 * Checks the ad manager that lv::ensureKeptObjects puts into the engine's kept scene when a scene
 * is opened directly. The tests look the manager up by type, open scenes around it and compare
 * pointers to see that it stays the same object. A small component asks for a banner in awake, so
 * whether an error is logged depends on the manager having started before that scene wakes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "ads/AdsManager.h"
#include "content/SceneCatalog.h"
#include "content/ads/AdsManagerObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "support/LogRecorder.h"

TEST(KeptObjects, ASceneOpenedOnItsOwnGetsOneKeptAdManagerWithMusicAndSkies) {
    lv::test::AdsFixture f;
    // The second call must add nothing: the search below still finds a single manager.
    lv::ensureKeptObjects(f.engine);
    lv::ensureKeptObjects(f.engine);
    f.open([](lv::Scene&) {}, "3");
    std::vector<lv::AdsManager*> managers;
    f.engine.findObjectsOfType(managers, true);
    ASSERT_EQ(managers.size(), 1u);
    lv::AdsManager* manager = managers[0];
    EXPECT_EQ(lv::AdsManager::instance, manager);
    EXPECT_EQ(&manager->gameObject().scene(), &f.engine.keptScene());
    ASSERT_NE(manager->MusicSource, nullptr);
    EXPECT_EQ(manager->MusicSource, manager->gameObject().getComponent<lv::AudioSource>());
    EXPECT_FLOAT_EQ(manager->MusicSource->volume(), 0.75f);
    EXPECT_GE(manager->SkyboxesRandom.size(), 3u);
    EXPECT_FALSE(manager->NoButton.empty());

    f.run(0.6f);
    f.open([](lv::Scene&) {}, "MainMenu");
    // Called again after a load, as each opening does. Comparing with the old pointer shows both
    // that the first manager survived and that no second one joined it.
    lv::ensureKeptObjects(f.engine);
    managers.clear();
    f.engine.findObjectsOfType(managers, true);
    EXPECT_EQ(managers, std::vector<lv::AdsManager*>{manager});
    EXPECT_TRUE(manager->bannerView) << "its banners went on across the load";
}

namespace {

// A screen that asks the ad manager for a banner as it wakes, as the main menu does.
class WakesAskingForAds : public lv::Component {
    LV_COMPONENT(WakesAskingForAds)
public:
    void awake() override {
        // Without a manager the screen wakes quietly and asks for nothing.
        if (lv::AdsManager::instance) lv::AdsManager::instance->InitilizeBannerTOP();
    }
};

LV_REFLECT(WakesAskingForAds)
void WakesAskingForAds::reflect(lv::TypeBuilder<WakesAskingForAds>&) {}

}  // namespace

TEST(KeptObjects, ASceneOpenedOnItsOwnWakesWithTheAdsSdkStartedAsAfterTheSplash) {
    lv::test::AdsFixture f;
    lv::test::LogRecorder log;
    // Has to come before open, because the menu asks for its banner while the scene wakes.
    lv::ensureKeptObjects(f.engine);
    EXPECT_TRUE(f.ads.primary().initialized()) << "the kept manager has started";
    f.open([](lv::Scene& s) { s.createObject("Menu").addComponent<WakesAskingForAds>(); },
           "MainMenu");
    f.step();
    EXPECT_TRUE(f.engine.findObjectOfType<lv::AdsManager>(true)->bannerView);
    EXPECT_EQ(log.take(), std::vector<std::string>{});
}

TEST(KeptObjects, AScreenAskingForAdsBeforeAnyManagerStartedIsStillLogged) {
    lv::test::AdsFixture f;
    lv::test::LogRecorder log;
    // The manager and the screen wake together, the screen asking before the manager's start.
    f.open(
        [](lv::Scene& s) {
            // The guard in awake skips the request when no instance is set, so the one line logged
            // below also proves that the manager was already registered, though not yet started.
            lv::buildAdsManagerObject(s);
            s.createObject("Menu").addComponent<WakesAskingForAds>();
        },
        "Splash");
    const std::vector<std::string> lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("loads before the ads SDK was started"), std::string::npos) << lines[0];
}
