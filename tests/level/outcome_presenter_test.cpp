/*
 * Tests how the end screens present a result: growing stars, the reason for a failure and the
 * running coin figure. Some tests drive a presenter of their own by explicit seconds, while others
 * let the level controller show its screens and advance the frames. The coin label holds the final
 * balance at once, and a separate counter covers it while the number runs. The timings matter,
 * because many checks look at a moment in the middle of an animation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fieldwork/TriggerLEvelFailOnFuel.h"
#include "level/LevelSceneFixture.h"
#include "level/OutcomePresenter.h"

using lv::test::LevelSceneFixture;

namespace {

// Reads the x scale alone, which is enough as long as a star grows evenly in all directions.
float sizeOf(const lv::GameObject* star) {
    return star->transform().localScale().x;
}

}  // namespace

TEST(OutcomePresenter, StarsPopInOneAfterAnotherAndEndAtFullSize) {
    LevelSceneFixture f;
    lv::GameLogic& g = f.openLevel("2", 4);
    std::vector<lv::GameObject*> stars = g.GamesStars;
    ASSERT_EQ(stars.size(), 3u);
    // Switches the stars on by hand, so the test does not depend on how the level left them.
    for (lv::GameObject* star : stars) star->setActive(true);
    stars[1]->setActive(false);  // a star that is off is not part of the entrance
    lv::OutcomePresenter presenter;
    // Shrinks the stars that are on to zero straight away, before any time has passed. Otherwise
    // they would flash at full size for a moment.
    presenter.revealStars(stars);
    EXPECT_EQ(sizeOf(stars[0]), 0.0f);
    EXPECT_EQ(sizeOf(stars[2]), 0.0f);
    // Time is handed over directly. At 0.2 s the first star is past half size, at 0.4 s it is full
    // and the next is growing, and at 0.7 s both are done. The turn goes by earned stars, so the
    // one that is off causes no pause.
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
    // The damage is read from the gauge's fill. With 120 s left and damage 0.3 the star rule gives
    // 1, so GamesStars[1] is the star that must be on.
    g.DamageImage->setFillAmount(0.3f);
    g.ClearCanvasShow();
    lv::GameObject* star = g.GamesStars[1];
    ASSERT_TRUE(star->activeSelf());
    EXPECT_EQ(sizeOf(star), 1.0f);  // nothing moves before the screen is up
    // Long enough for the screen to come up, yet short enough to catch the star before it is full
    // grown. The next half second completes it.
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
    // Reason 1 is time and 2 is damage. Reason 0 and the unknown 7 both fall back to the general
    // words for a failed level.
    for (const Case& c :
         {Case{"English", 1, "Time ran out"}, Case{"Hindi", 2, "वाहन क्षतिग्रस्त"},
          Case{"Spanish", 0, "Nivel fallido"}, Case{"English", 7, "Level Failed"}}) {
        LevelSceneFixture f;
        f.localization.setCurrentLanguage(c.language);
        lv::GameLogic& g = f.openLevel("9", 7);
        // Must be set before the screen is shown, because the words follow from this number.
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
    // Fails the level through the fuel component itself, so reason 3 has to arrive from there and
    // not from the test.
    fuel->FailItPleasse();
    f.frames(1);
    EXPECT_TRUE(g.FailedCanvas->activeSelf());
    EXPECT_EQ(g.ReasonOfLevelFailed, 3);
    EXPECT_EQ(g.FailReason->text, "Plus de carburant");
    // The controller's own message still reads damage; it stays out of sight, so the screen
    // gives the one reason.
    lv::GameObject* message = g.FailedCanvas->child(2);
    EXPECT_EQ(message->getComponent<lv::Text>()->text, "Joueur endommagé");
    EXPECT_FALSE(message->activeSelf());
    EXPECT_TRUE(g.FailReason->gameObject().activeSelf());
}

namespace {

std::int64_t figure(const lv::Text* t) {
    // std::stoll throws on text without a leading number, which fails the test. It also stops at
    // the first other character, so the figure must be plain digits with no separators.
    return std::stoll(t->text);
}

// Runs the frames up to the clear screen's first frame.
void untilTheClearScreen(LevelSceneFixture& f, lv::GameLogic& g) {
    // The limit of 200 frames ends the loop if the screen never appears. The ASSERT below then
    // reports it, but it leaves only this helper and not the calling test.
    for (int i = 0; i < 200 && !g.ClearCanvas->activeSelf(); ++i) f.frames(1);
    ASSERT_TRUE(g.ClearCanvas->activeSelf());
}

}  // namespace

TEST(OutcomePresenter, TheCoinFigureCountsUpOverALabelThatIsFinalAtOnce) {
    struct Case {
        int coinsBefore;
        int level;
    };
    for (const Case& c : {Case{0, 4}, Case{1000, 12}}) {
        LevelSceneFixture f;
        f.store.setInt("coins", c.coinsBefore);
        lv::GameLogic& g = f.openLevel("2", c.level);
        const lv::Text* label = g.StatsToShow[0];
        const lv::Text* counter = g.CoinCounter;
        ASSERT_NE(counter, nullptr);
        EXPECT_FALSE(counter->gameObject().activeSelf()) << "nothing counts before the screen";
        g.ClearCanvasShow();
        untilTheClearScreen(f, g);
        // The level pays 50 coins times its number: 0 + 50 x 4 = 200 in the first case, 1000 + 50
        // x 12 = 1600 in the second.
        const std::int64_t total = c.coinsBefore + 50 * c.level;
        f.seconds(0.1f);
        // What scripts and tests read is final from the start; the player sees the run.
        EXPECT_EQ(label->text, std::to_string(total)) << c.level;
        EXPECT_TRUE(counter->gameObject().activeInHierarchy());
        // Only the text component is disabled, not its object, so the label can still be read
        // while the counter is drawn in its place.
        EXPECT_FALSE(label->enabled()) << "the counter covers the label";
        EXPECT_GT(figure(counter), c.coinsBefore);
        EXPECT_LT(figure(counter), total);
        // This makes 0.5 s since the screen came up, and the number must still be running. The
        // next wait reaches 1.1 s, by which time the run is over and the label is back.
        f.seconds(0.4f);
        EXPECT_GT(figure(counter), c.coinsBefore);
        EXPECT_LT(figure(counter), total);
        f.seconds(0.6f);
        EXPECT_FALSE(counter->gameObject().activeSelf());
        EXPECT_TRUE(label->enabled());
        EXPECT_EQ(counter->text, label->text);
    }
}

TEST(OutcomePresenter, CoinsAddedOnTheClearScreenRunOnToTheNewFigure) {
    LevelSceneFixture f;
    lv::GameLogic& g = f.openLevel("2", 4);
    const lv::Text* label = g.StatsToShow[0];
    const lv::Text* counter = g.CoinCounter;
    g.ClearCanvasShow();
    untilTheClearScreen(f, g);
    // The doubling pays out while the figure still runs: the run now ends on the new balance.
    f.seconds(0.3f);
    // Remembers where the run stands. After the balance changes, the counter must go on upwards
    // from here and not start again.
    const std::int64_t before = figure(counter);
    // Writes the new balance straight into the store. ShowMeStats is what reads it, sets the label
    // at once and gives the counter its new goal.
    f.store.setInt("coins", 400);
    g.ShowMeStats();
    EXPECT_EQ(label->text, "400");
    f.seconds(0.2f);
    EXPECT_GT(figure(counter), before);
    EXPECT_LT(figure(counter), 400);
    f.seconds(1.0f);
    EXPECT_FALSE(counter->gameObject().activeSelf());
    EXPECT_EQ(counter->text, "400");
    // Once more after the run ended: it counts again, from the figure shown to the new one.
    f.store.setInt("coins", 600);
    g.ShowMeStats();
    f.seconds(0.3f);
    EXPECT_TRUE(counter->gameObject().activeSelf());
    // Above 400 after 0.3 s shows that the new run began at the last figure shown. A run from zero
    // could still be below it.
    EXPECT_GT(figure(counter), 400);
    EXPECT_LT(figure(counter), 600);
    f.seconds(1.0f);
    EXPECT_FALSE(counter->gameObject().activeSelf());
    EXPECT_EQ(counter->text, "600");
    EXPECT_EQ(label->text, "600");
}

TEST(OutcomePresenter, TheCountEasesFromNothingToAll) {
    EXPECT_EQ(lv::OutcomePresenter::countShareAt(-1.0f), 0.0f);
    EXPECT_EQ(lv::OutcomePresenter::countShareAt(0.0f), 0.0f);
    float last = 0.0f;
    // Each share must be larger than the one before, so the figure never stands still or falls
    // back. The loop ends before kCountSeconds, where the share reaches exactly 1 and stays there.
    for (float t = 0.1f; t < lv::OutcomePresenter::kCountSeconds; t += 0.1f) {
        const float share = lv::OutcomePresenter::countShareAt(t);
        EXPECT_GT(share, last) << t;
        last = share;
    }
    EXPECT_GT(lv::OutcomePresenter::countShareAt(0.5f), 0.5f) << "fast at first";
    EXPECT_EQ(lv::OutcomePresenter::countShareAt(lv::OutcomePresenter::kCountSeconds), 1.0f);
    EXPECT_EQ(lv::OutcomePresenter::countShareAt(5.0f), 1.0f);
}
