/*
 * Covers the vehicle offer inside a running level, where accepting switches the vehicle for this
 * visit without changing the stored choice. TractorRecomandation opens the panel and sets its
 * text, and REcomendedFunYes acts only if the recommended vehicle is owned.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "level/LevelSceneFixture.h"

using lv::test::LevelSceneFixture;

TEST(GameLogicVehicleOffer, AnOwnedRecommendationRunsAlongsideAndStoresNothing) {
    LevelSceneFixture f;
    f.store.setInt("car", 0);
    f.store.setInt("gadi4", 2);
    lv::GameLogic& g = f.openLevel("3", 6);
    g.RecomendedIndex = 4;
    lv::Canvas* controls = g.VehicleControlsCanvas->getComponent<lv::Canvas>();
    g.TractorRecomandation();
    EXPECT_FALSE(controls->enabled());
    EXPECT_TRUE(g.TractorObjects->activeSelf());
    EXPECT_TRUE(g.RecomandationTractor[4]->activeSelf());
    EXPECT_EQ(g.TexTOfRecomendation->text,
              "You have already purchased this. Do you want to use it");
    g.REcomendedFunYes();
    EXPECT_EQ(g.CurrentIndex, 4);
    EXPECT_TRUE(g.AllTractor[0]->activeSelf());
    // The model slot is half the vehicle index: index 4 switches on slot 2, while CurrentIndex
    // keeps the 4. Slot 0, the stored vehicle, stays active beside it.
    EXPECT_TRUE(g.AllTractor[2]->activeSelf());
    EXPECT_FALSE(g.TractorObjects->activeSelf());
    EXPECT_TRUE(controls->enabled());
    EXPECT_EQ(f.store.getInt("car"), 0);
}

TEST(GameLogicVehicleOffer, ANotOwnedRecommendationKeepsItsTextAndYesDoesNothing) {
    LevelSceneFixture f;
    f.localization.setCurrentLanguage("Arabic");
    lv::GameLogic& g = f.openLevel("1", 2);
    g.RecomendedIndex = 6;
    const std::string before = g.TexTOfRecomendation->text;
    g.TractorRecomandation();
    EXPECT_EQ(g.TexTOfRecomendation->text, before);
    g.REcomendedFunYes();
    EXPECT_TRUE(g.TractorObjects->activeSelf());
    EXPECT_FALSE(g.AllTractor[3]->activeSelf());

    // Ownership is checked on each call, so buying after the level has opened is enough for the
    // next offer to show the question.
    f.store.setInt("gadi6", 2);
    g.TractorRecomandation();
    EXPECT_EQ(g.TexTOfRecomendation->text,
              f.shaper.shape("لقد اشتريت هذا بالفعل. هل تريد استخدامه"));
}
