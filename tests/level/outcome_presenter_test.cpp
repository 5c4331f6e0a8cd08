#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fieldwork/TriggerLEvelFailOnFuel.h"
#include "level/LevelSceneFixture.h"
#include "level/OutcomePresenter.h"

using lv::test::LevelSceneFixture;

namespace {

float sizeOf(const lv::GameObject* star) {
    return star->transform().localScale().x;
}

}  // namespace

TEST(OutcomePresenter, StarsPopInOneAfterAnotherAndEndAtFullSize) {
    LevelSceneFixture f;
    lv::GameLogic& g = f.openLevel("2", 4);
    std::vector<lv::GameObject*> stars = g.GamesStars;
    ASSERT_EQ(stars.size(), 3u);
    for (lv::GameObject* star : stars) star->setActive(true);
    stars[1]->setActive(false);  // a star that is off is not part of the entrance
    lv::OutcomePresenter presenter;
    presenter.revealStars(stars);
    EXPECT_EQ(sizeOf(stars[0]), 0.0f);
    EXPECT_EQ(sizeOf(stars[2]), 0.0f);
    presenter.step(0.2f);
    EXPECT_GT(sizeOf(stars[0]), 0.5f);
    EXPECT_EQ(sizeOf(stars[2]), 0.0f);  // the second earned star waits its turn
    presenter.step(0.2f);
    EXPECT_EQ(sizeOf(stars[0]), 1.0f);
    EXPECT_GT(sizeOf(stars[2]), 0.0f);
    EXPECT_LT(sizeOf(stars[2]), 1.0f);  // still growing
    presenter.step(0.3f);
    EXPECT_FALSE(presenter.revealing());
    EXPECT_EQ(sizeOf(stars[0]), 1.0f);
    EXPECT_EQ(sizeOf(stars[2]), 1.0f);
    EXPECT_EQ(sizeOf(stars[1]), 1.0f);  // untouched
    EXPECT_FALSE(stars[1]->activeSelf());
}

TEST(OutcomePresenter, TheClearScreenGrowsItsEarnedStarOnceItIsUp) {
    LevelSceneFixture f;
    lv::GameLogic& g = f.openLevel("2", 4);
    g.timer = 120.0f;
    g.DamageImage->setFillAmount(0.3f);
    g.ClearCanvasShow();
    lv::GameObject* star = g.GamesStars[1];
    ASSERT_TRUE(star->activeSelf());
    EXPECT_EQ(sizeOf(star), 1.0f);  // nothing moves before the screen is up
    f.seconds(1.35f);
    ASSERT_TRUE(g.ClearCanvas->activeSelf());
    EXPECT_LT(sizeOf(star), 1.0f);
    f.seconds(0.5f);
    EXPECT_EQ(sizeOf(star), 1.0f);
    EXPECT_TRUE(star->activeSelf());
    EXPECT_FALSE(g.GamesStars[0]->activeSelf());
    EXPECT_FALSE(g.GamesStars[2]->activeSelf());
}

TEST(OutcomePresenter, TheFailScreenSaysWhyInTheChosenLanguage) {
    struct Case {
        const char* language;
        int reason;
        std::string words;
    };
    for (const Case& c :
         {Case{"English", 1, "Time ran out"}, Case{"Hindi", 2, "वाहन क्षतिग्रस्त"},
          Case{"Spanish", 0, "Nivel fallido"}, Case{"English", 7, "Level Failed"}}) {
        LevelSceneFixture f;
        f.localization.setCurrentLanguage(c.language);
        lv::GameLogic& g = f.openLevel("9", 7);
        g.ReasonOfLevelFailed = c.reason;
        g.FailedCanvasShow();
        f.frames(1);
        ASSERT_NE(g.FailReason, nullptr);
        EXPECT_EQ(g.FailReason->text, c.words) << c.language << " " << c.reason;
    }
}

TEST(OutcomePresenter, AnEmptyTankFailsWithTheFuelReason) {
    LevelSceneFixture f;
    f.localization.setCurrentLanguage("French");
    lv::GameLogic& g = f.openLevel("2", 4);
    auto* fuel = f.engine.findObjectOfType<lv::TriggerLEvelFailOnFuel>();
    ASSERT_NE(fuel, nullptr);
    fuel->FailItPleasse();
    f.frames(1);
    EXPECT_TRUE(g.FailedCanvas->activeSelf());
    EXPECT_EQ(g.ReasonOfLevelFailed, 3);
    EXPECT_EQ(g.FailReason->text, "Plus de carburant");
}
