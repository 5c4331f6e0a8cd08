/*
 * Covers the scene that offers the recommended vehicle before a level. The level and the
 * recommended index go into the store, the scene opens on them, and the answer decides which
 * vehicle key is written and whether the level loads. Ownership matters twice: it selects the
 * question text and it lets yes take effect.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "garage/GarageFixture.h"
#include "garage/Recomended_LogicGamePlay.h"

using lv::Recomended_LogicGamePlay;
using lv::test::GarageFixture;

namespace {

struct RecommendationScreen : GarageFixture {
    Recomended_LogicGamePlay* r = nullptr;
    // The index must be stored before the scene opens, since the screen picks its model and text
    // from it at the start. The screen is also kept in r.
    Recomended_LogicGamePlay& open(int level, int recommended) {
        chooseLevel(level);
        store.setInt(lv::ProgressKeys::RecomendedIndex, recommended);
        openScene("RecomendedScene");
        r = engine.findObjectOfType<Recomended_LogicGamePlay>();
        return *r;
    }
};

constexpr char kQuestion[] = "You have already purchased this. Do you want to use it";

}  // namespace

TEST(RecommendationScreen, YesStoresTheOwnedRecommendedVehicleAndOpensTheLevel) {
    struct Case {
        int level;
        int recommended;
        const char* key;
        const char* other;
        const char* scene;
    };
    // Even level 6 is a tractor level and writes car; odd level 3 is a drone level and writes
    // droneindex. The key of the other kind must stay absent.
    for (const Case c : {Case{6, 4, lv::ProgressKeys::car, lv::ProgressKeys::droneindex, "3"},
                         Case{3, 5, lv::ProgressKeys::droneindex, lv::ProgressKeys::car, "7"}}) {
        RecommendationScreen f;
        f.own(c.recommended);
        auto& r = f.open(c.level, c.recommended);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(r.IsItDrone, c.level % 2 == 1);
        EXPECT_TRUE(GarageFixture::shown(r.RecomandationTractor[c.recommended]));
        EXPECT_EQ(r.TexTOfRecomendation->text, kQuestion);
        EXPECT_TRUE(r.RecomendedOwned);
        r.REcomendedFunYes();
        EXPECT_EQ(f.store.getInt(c.key), c.recommended);
        EXPECT_FALSE(f.store.hasKey(c.other));
        EXPECT_TRUE(GarageFixture::shown(r.LoadingPanel));
        f.seconds(10.5f);
        EXPECT_EQ(f.scene(), "RecomendedScene");
        f.seconds(0.2f);
        EXPECT_EQ(f.scene(), c.scene);
    }
}

TEST(RecommendationScreen, ANotOwnedRecommendationKeepsTheTextAndYesDoesNothing) {
    RecommendationScreen f;
    auto& r = f.open(6, 4);
    // A copy of the text the scene came with; it must differ from the question, which is only for
    // owned vehicles.
    const std::string sceneText = r.TexTOfRecomendation->text;
    EXPECT_NE(sceneText, kQuestion);
    EXPECT_TRUE(GarageFixture::shown(r.RecomandationTractor[4]));
    EXPECT_FALSE(r.RecomendedOwned);
    r.REcomendedFunYes();
    EXPECT_FALSE(f.store.hasKey(lv::ProgressKeys::car));
    EXPECT_FALSE(GarageFixture::shown(r.LoadingPanel));
    f.seconds(11.0f);
    EXPECT_EQ(f.scene(), "RecomendedScene");
}

TEST(RecommendationScreen, GoingOnWithoutYesKeepsTheVehicleTheGarageStored) {
    RecommendationScreen f;
    f.store.setInt(lv::ProgressKeys::car, 2);
    f.own(4);
    auto& r = f.open(6, 4);
    // Goes on to the level without answering. Although tractor 4 is owned and recommended, car
    // keeps the 2 stored beforehand.
    r.CheckDroneAndTractorLevel();
    f.seconds(10.7f);
    EXPECT_EQ(f.scene(), "3");
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::car), 2);
}

TEST(RecommendationScreen, TheQuestionIsShapedInArabic) {
    RecommendationScreen f;
    f.localization.setCurrentLanguage("Arabic");
    f.own(4);
    auto& r = f.open(6, 4);
    // The expected text goes through the same shaper, because the label holds the shaped form
    // rather than the plain sentence.
    EXPECT_EQ(r.TexTOfRecomendation->text,
              f.shaper.shape("لقد اشتريت هذا بالفعل. هل تريد استخدامه"));
}

TEST(RecommendationScreen, ARecommendationPastTheModelsAndADirectLevelAreSkipped) {
    RecommendationScreen f;
    // Owning number 20 rules out missing ownership as the reason why nothing loads. Yes still
    // raises the loading panel, but the scene stays.
    f.own(20);
    auto& r = f.open(8, 20);  // no model 20: logged; a direct level loads nothing
    r.REcomendedFunYes();
    f.seconds(11.0f);
    EXPECT_EQ(f.scene(), "RecomendedScene");
    EXPECT_TRUE(GarageFixture::shown(r.LoadingPanel));
}
