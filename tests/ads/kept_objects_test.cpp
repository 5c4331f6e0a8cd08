#include <gtest/gtest.h>

#include <vector>

#include "ads/AdsFixture.h"
#include "ads/AdsManager.h"
#include "content/SceneCatalog.h"
#include "engine/audio/AudioSource.h"

TEST(KeptObjects, ASceneOpenedOnItsOwnGetsOneKeptAdManagerWithMusicAndSkies) {
    lv::test::AdsFixture f;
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
    lv::ensureKeptObjects(f.engine);
    managers.clear();
    f.engine.findObjectsOfType(managers, true);
    EXPECT_EQ(managers, std::vector<lv::AdsManager*>{manager});
    EXPECT_TRUE(manager->bannerView) << "its banners went on across the load";
}
