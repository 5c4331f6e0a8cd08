/*
 * Drives the car selection scene the way a player would: a level goes into the store, the scene
 * opens, and the browse, buy and play methods are called on its component. The results are read
 * back from the scene's objects, the store and the name of the active scene. A vehicle's number
 * carries its kind, odd for drones and even for tractors, and odd levels ask for drones. The store
 * is the shared state, so ownership and prizes written before opening decide what the garage shows
 * first. Some tests write CurrentIndex directly to put a vehicle on show without browsing to it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "garage/CharacterSlectorNewCombined.h"
#include "garage/GarageFixture.h"
#include "scenery/UpDownMovment.h"

using lv::CharacterSlectorNewCombined;
using lv::test::GarageFixture;

namespace {

struct CombinedGarage : GarageFixture {
    CharacterSlectorNewCombined* g = nullptr;

    // The level is stored before the scene opens, because the garage picks its kind and first
    // vehicle while opening. The component belongs to that scene, so g and the returned reference
    // must not be used once another scene has loaded.
    CharacterSlectorNewCombined& open(int level) {
        chooseLevel(level);
        openScene("CarSelection");
        g = engine.findObjectOfType<CharacterSlectorNewCombined>();
        return *g;
    }
    bool playShown() const { return shown(g->NextButtonGO); }
    bool buyShown() const { return shown(g->lockButton); }
    int coins() { return store.getInt(lv::ProgressKeys::coins); }
};

}  // namespace

// Opening grants vehicles 0 and 1, so the lowest locked drone is 3 and the lowest locked tractor
// is 2. Levels 1 and 2 are the exception and open on the free vehicle of their kind, which shows
// play instead of buy and has no price tag.
TEST(CombinedGarage, FirstVisitOpensOnTheLowestLockedVehicleOfTheLevelsKind) {
    struct Case {
        int level;
        int opensOn;
    };
    for (const Case c : {Case{3, 3}, Case{4, 2}, Case{1, 1}, Case{2, 0}}) {
        CombinedGarage f;
        auto& g = f.open(c.level);
        SCOPED_TRACE(c.level);
        EXPECT_TRUE(f.owns(0));
        EXPECT_TRUE(f.owns(1));
        EXPECT_EQ(g.IsItDrone, c.level % 2 == 1);
        EXPECT_EQ(g.CurrentIndex, c.opensOn);
        EXPECT_EQ(f.store.getInt(lv::ProgressKeys::RecomendedIndex), c.opensOn);
        EXPECT_EQ(g.LengthOfChar, 12);
        const bool free = c.opensOn < 2;
        EXPECT_EQ(f.playShown(), free);
        EXPECT_EQ(f.buyShown(), !free);
        EXPECT_EQ(GarageFixture::shown(g.PriceTag), !free);
        if (!free) {
            EXPECT_EQ(g.PriceText->text, std::to_string(g.PricesInt[c.opensOn]));
        }
        EXPECT_TRUE(GarageFixture::shown(g.CarSpec[c.opensOn]));
        EXPECT_FALSE(GarageFixture::shown(g.LoadingPanel));
        EXPECT_TRUE(GarageFixture::shown(g.Farmercharcter));
        EXPECT_EQ(g.coinss->text, "0");
    }
}

// Twelve vehicles are numbered 0 to 11. The wrap must bring any number back into that range: from
// 50 a plain step back would give 49, and from -5 a plain step on would give -4, both outside
// CarSpec.
TEST(CombinedGarage, BrowsingWrapsAtBothEnds) {
    CombinedGarage f;
    auto& g = f.open(3);
    g.CurrentIndex = 11;
    g.Next();
    EXPECT_EQ(g.CurrentIndex, 0);
    EXPECT_TRUE(GarageFixture::shown(g.CarSpec[0]));
    EXPECT_FALSE(GarageFixture::shown(g.CarSpec[11]));
    g.Previous();
    EXPECT_EQ(g.CurrentIndex, 11);
    EXPECT_TRUE(GarageFixture::shown(g.CarSpec[11]));
    // Drone 11 is of the right kind but not owned: it can be bought.
    EXPECT_TRUE(f.buyShown());
    EXPECT_FALSE(f.playShown());
    // A number put past either end (as the driver can) browses back into the showroom.
    g.CurrentIndex = 50;
    g.Previous();
    EXPECT_EQ(g.CurrentIndex, 11);
    g.CurrentIndex = -5;
    g.Next();
    EXPECT_EQ(g.CurrentIndex, 0);
}

// The wording depends on the direction as well as the language, since Next and Previous each hold
// their own text; the English tractor notices for level 4 differ slightly. Being owned does not
// help: stepping back from tractor 2 on level 4 reaches drone 1, which is owned and still shows no
// play button.
TEST(CombinedGarage, AVehicleOfTheWrongKindShowsNeitherButtonAndOneNoticePerVisit) {
    struct Case {
        int level;
        bool forward;
        std::string language;
        std::string notice;
    };
    const std::vector<Case> cases = {
        {3, true, "English", "You cannot use a tractor for this level. Please select the drone"},
        {3, false, "English", "You cannot use a tractor for this level. Please select the drone"},
        {4, true, "English", "You cannot use the Drone for this level. Select Tractor"},
        {4, false, "English", "You cannot use Drone for this level, select Tractor"},
        {4, true, "japanese", "このレベルではドローンを使用できません。 トラクターを選択"},
        {4, false, "japanese",
         "このレベルではドローンを使用できません。トラクターを選択してください"},
        {3, true, "French",
         "Vous ne pouvez pas utiliser le tracteur pour ce niveau. veuillez sélectionner un drone"},
    };
    for (const Case& c : cases) {
        CombinedGarage f;
        f.localization.setCurrentLanguage(c.language);
        auto& g = f.open(c.level);
        SCOPED_TRACE(std::to_string(c.level) + (c.forward ? " next " : " previous ") + c.language);
        // Empties the list of anything shown while opening, so that the notice counted below comes
        // from browsing.
        f.newNotices();
        auto browse = [&] { c.forward ? g.Next() : g.Previous(); };
        browse();  // onto the other kind
        EXPECT_NE(g.CurrentIndex % 2 == 1, g.IsItDrone);
        EXPECT_FALSE(f.playShown());
        EXPECT_FALSE(f.buyShown());
        EXPECT_EQ(f.newNotices(), std::vector<std::string>{c.notice});
        EXPECT_EQ(g.StringTemp, c.notice);
        // Kinds alternate by number, so two more steps land on the wrong kind again. Level 4 going
        // back runs 2, 1, 0, 11, and the wrap from 0 to 11 keeps the alternation.
        browse();
        browse();  // the other kind again: no second notice this visit
        EXPECT_NE(g.CurrentIndex % 2 == 1, g.IsItDrone);
        EXPECT_FALSE(f.playShown());
        EXPECT_TRUE(f.newNotices().empty());
    }
}

TEST(CombinedGarage, TheArabicCopiesOfNextAndPreviousDiffer) {
    std::vector<std::string> texts;
    for (bool forward : {true, false}) {
        CombinedGarage f;
        f.localization.setCurrentLanguage("Arabic");
        auto& g = f.open(3);
        forward ? g.Next() : g.Previous();
        texts.push_back(g.StringTemp);
    }
    EXPECT_FALSE(texts[0].empty());
    EXPECT_NE(texts[0], texts[1]);
}

// Pins the price comparison at its edge. With exactly the price the balance falls to 0 and the
// vehicle is owned; with one coin less neither the balance nor the ownership changes.
TEST(CombinedGarage, BuyingAtExactlyThePriceSucceedsAndOneCoinLessOpensTheLowCoinsPanel) {
    for (int shortBy : {0, 1}) {
        CombinedGarage f;
        auto& g = f.open(3);
        const int price = g.PricesInt[3];
        ASSERT_GT(price, 0);
        f.store.setInt(lv::ProgressKeys::coins, price - shortBy);
        g.LockButtonPressToUnlock();
        SCOPED_TRACE(shortBy);
        if (shortBy == 0) {
            EXPECT_EQ(f.coins(), 0);
            EXPECT_TRUE(f.owns(3));
            EXPECT_TRUE(f.playShown());
            EXPECT_FALSE(f.buyShown());
            EXPECT_FALSE(GarageFixture::shown(g.PriceTag));
            EXPECT_EQ(g.coinss->text, "0");
            EXPECT_FALSE(GarageFixture::shown(g.PanelOfLowCoins));
        } else {
            EXPECT_EQ(f.coins(), price - 1);
            EXPECT_FALSE(f.owns(3));
            EXPECT_FALSE(f.playShown());
            EXPECT_TRUE(f.buyShown());
            EXPECT_TRUE(GarageFixture::shown(g.PanelOfLowCoins));
            g.OpenLowNumberOfCoinPanelClose();
            EXPECT_FALSE(GarageFixture::shown(g.PanelOfLowCoins));
        }
    }
}

TEST(CombinedGarage, AVehicleWithoutAPriceIsNotSold) {
    CombinedGarage f;
    auto& g = f.open(3);
    // Keeps the prices of vehicles 0 to 2, so drone 3, which is on show, has no entry. The large
    // balance below makes sure that a lack of coins cannot be what stops the sale.
    g.PricesInt.resize(3);
    f.store.setInt(lv::ProgressKeys::coins, 100000);
    g.LockButtonPressToUnlock();
    EXPECT_FALSE(f.owns(3));
    EXPECT_EQ(f.coins(), 100000);
}

TEST(CombinedGarage, UnlockAllCarsOwnsEveryTractorButNoDrone) {
    CombinedGarage f;
    f.store.setInt(lv::ProgressKeys::UnlockAllCars, 3);
    f.open(4);
    // Drone 1 is owned here because every first visit grants it, not because of the prize.
    for (int n = 0; n < 12; ++n) EXPECT_EQ(f.owns(n), n % 2 == 0 || n == 1) << n;
}

// The prize has to be applied before the buttons are set and the vehicle is chosen, or the opening
// tractor would still appear for sale. Pressing buy on a vehicle that is already owned must leave
// the coins alone.
TEST(CombinedGarage, AfterTheAllTractorsPrizeTheOpeningTractorPlaysAndCostsNothing) {
    for (int level : {2, 4, 6}) {
        CombinedGarage f;
        f.store.setInt(lv::ProgressKeys::UnlockAllCars, 3);
        f.store.setInt(lv::ProgressKeys::coins, 100000);
        auto& g = f.open(level);
        ASSERT_EQ(g.CurrentIndex % 2, 0) << level;
        EXPECT_TRUE(f.playShown()) << level;
        EXPECT_FALSE(f.buyShown()) << level;
        g.LockButtonPressToUnlock();
        EXPECT_EQ(f.coins(), 100000) << level;
        EXPECT_TRUE(f.playShown()) << level;
    }
}

// The hover of drones 1 and 11 is crossed: showing 1 enables the movement on 11, and the reverse.
// The drones between them hover for themselves, as 5 does here.
TEST(CombinedGarage, TheFirstAndTheLastDroneHoverForEachOther) {
    CombinedGarage f;
    auto& g = f.open(3);
    std::vector<lv::UpDownMovment*> hover(12, nullptr);
    for (int n = 1; n < 12; n += 2) {
        hover[n] = g.charcter[n]->getComponent<lv::UpDownMovment>();
        ASSERT_NE(hover[n], nullptr) << n;
    }
    struct Case {
        int onShow;
        int hovering;
    };
    for (const Case c : {Case{1, 11}, Case{11, 1}, Case{5, 5}}) {
        g.CurrentIndex = c.onShow;
        // Writing CurrentIndex does not move the effects, so they are refreshed by hand after each
        // change.
        g.SmokeAndVibrate();
        for (int n = 1; n < 12; n += 2)
            EXPECT_EQ(hover[n]->enabled(), n == c.hovering) << c.onShow << " " << n;
    }
    // The hovering model rises off its plinth.
    g.CurrentIndex = 5;
    g.SmokeAndVibrate();
    const float ground = g.charcter[5]->transform().position().y;
    f.frames(30);
    EXPECT_GT(g.charcter[5]->transform().position().y, ground);
    // A tractor shows only its own smoke.
    g.CurrentIndex = 4;
    g.SmokeAndVibrate();
    // Smoke is indexed by tractor, not by vehicle: tractor 4 uses slot 4 / 2 = 2.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(GarageFixture::shown(g.SmokeOfTractor[k]), k == 2) << k;
}

// In both cases the recommended vehicle is owned and another is on show, which on later levels
// brings up the offer panel. Levels 1 and 2 skip it. The chosen number is stored under a key that
// depends on the kind, droneindex or car.
TEST(CombinedGarage, PlayOnLevelsOneAndTwoStartsAtOnceWithAnyOwnedVehicle) {
    struct Case {
        int level;
        int vehicle;
        const char* key;
        const char* scene;
    };
    for (const Case c :
         {Case{1, 3, lv::ProgressKeys::droneindex, "4"}, Case{2, 2, lv::ProgressKeys::car, "1"}}) {
        CombinedGarage f;
        f.own(c.vehicle);
        auto& g = f.open(c.level);
        ASSERT_NE(g.RecomendedIndex, c.vehicle);
        g.CurrentIndex = c.vehicle;
        g.NextRace();
        SCOPED_TRACE(c.level);
        EXPECT_FALSE(GarageFixture::shown(g.TractorObjects));
        EXPECT_TRUE(GarageFixture::shown(g.LoadingPanel));
        EXPECT_EQ(f.store.getInt(c.key), c.vehicle);
        // The two waits bracket the delay: the scene must still be the garage after 10.5 seconds
        // and be gone by 10.7.
        f.seconds(10.5f);
        EXPECT_EQ(f.scene(), "CarSelection");
        f.seconds(0.2f);
        EXPECT_EQ(f.scene(), c.scene);
    }
}

// The loading panel appears although no load follows. Level 8 falls outside the seven garage rows,
// and 0 and 51 lie outside levels 1 to 50.
TEST(CombinedGarage, PlayForALevelOutsideTheGarageRowsLoadsNothing) {
    for (int level : {8, 0, 51}) {
        CombinedGarage f;
        auto& g = f.open(level);
        g.CurrentIndex = 0;
        g.CheckDroneAndTractorLevel();
        f.seconds(11.0f);
        EXPECT_EQ(f.scene(), "CarSelection") << level;
        EXPECT_TRUE(GarageFixture::shown(g.LoadingPanel));
    }
}

// The lowest locked vehicle of the level's kind comes first: with drones 3 and 5 owned, level 3
// gets 7. Once none of that kind is locked, the table entry for the level is used. Vehicles start
// at 0, so -1 is free to mark those cases.
TEST(CombinedGarage, TheRecommendationFollowsTheLockedListsThenThePerLevelTable) {
    struct Case {
        int level;
        std::vector<int> owned;
        int expected;  // -1: the per-level table's entry
    };
    const std::vector<Case> cases = {
        {3, {}, 3},
        {3, {3, 5}, 7},
        {15, {3, 5, 7, 9, 11}, -1},
        {6, {2, 4, 6, 8, 10}, -1},
        {4, {2, 4, 6, 8}, 10},
        {1, {}, 1},  // level 1 always the first drone
        {2, {}, 0},  // level 2 always the first tractor
        {13, {3, 5, 7, 9, 11}, -1},
    };
    for (const Case& c : cases) {
        CombinedGarage f;
        for (int n : c.owned) f.own(n);
        auto& g = f.open(c.level);
        const int expected = c.expected >= 0 ? c.expected : g.REcomendedIndexValue[c.level];
        SCOPED_TRACE(c.level);
        EXPECT_EQ(g.RecomendedIndex, expected);
        EXPECT_EQ(f.store.getInt(lv::ProgressKeys::RecomendedIndex), expected);
        EXPECT_EQ(g.CurrentIndex, expected);
        // The shipped table names a vehicle of the level's kind.
        EXPECT_EQ(g.REcomendedIndexValue[c.level] % 2 == 1, c.level % 2 == 1);
    }
}

TEST(CombinedGarage, TheShippedTableNamesAVehicleOfTheKindForEveryGarageLevel) {
    CombinedGarage f;
    auto& g = f.open(3);
    ASSERT_EQ(g.REcomendedIndexValue.size(), 51u);
    for (int level = 1; level <= 50; ++level) {
        // Levels repeat in rows of twelve, so 13 is row 1 and 20 is row 8. Rows above 7 do not
        // pass through the garage, and their entries are not checked. Twelve is even, so a row
        // keeps the parity of its level.
        const int row = (level - 1) % 12 + 1;
        if (row > 7) continue;
        const int v = g.REcomendedIndexValue[level];
        EXPECT_TRUE(v >= 0 && v < 12) << level;
        EXPECT_EQ(v % 2 == 1, row % 2 == 1) << level;
    }
}

TEST(CombinedGarage, ALevelPastThePerLevelTableKeepsTheRecommendation) {
    CombinedGarage f;
    for (int n = 3; n < 12; n += 2) f.own(n);
    // The keys are written directly because chooseLevel would store kind 2 for an even number.
    // With all drones owned the lookup reaches the table, whose last index is 50, so level 60 must
    // not be read from it.
    f.store.setInt(lv::ProgressKeys::LevelReal, 60);
    f.store.setInt(lv::ProgressKeys::OtherThanAttach, 1);
    f.openScene("CarSelection");
    auto* g = f.engine.findObjectOfType<CharacterSlectorNewCombined>();
    EXPECT_EQ(g->RecomendedIndex, 0);
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::RecomendedIndex), 0);
}

TEST(CombinedGarage, PlayWithAnotherVehicleOffersTheOwnedRecommendedOne) {
    CombinedGarage f;
    for (int n = 3; n < 12; n += 2) f.own(n);
    auto& g = f.open(15);
    const int recommended = g.RecomendedIndex;
    // Picks an owned drone that differs from the recommended one; showing the same drone would
    // start the level without an offer.
    g.CurrentIndex = recommended == 3 ? 5 : 3;
    g.NextRace();
    EXPECT_TRUE(GarageFixture::shown(g.TractorObjects));
    EXPECT_TRUE(GarageFixture::shown(g.RecomandationTractor[recommended]));
    EXPECT_FALSE(g.GarageCanvas->enabled());
    EXPECT_TRUE(g.RecomendedOwned);
    EXPECT_EQ(g.TexTOfRecomendation->text,
              "You have already purchased this. Do you want to use it");
    EXPECT_FALSE(GarageFixture::shown(g.LoadingPanel));

    // Accepting switches to the recommended vehicle before the choice is stored, so droneindex
    // holds the new number. Level 15 is row 3 and so loads the same scene as level 3.
    g.REcomendedFunYes();
    EXPECT_EQ(g.CurrentIndex, recommended);
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::droneindex), recommended);
    EXPECT_TRUE(GarageFixture::shown(g.LoadingPanel));
    f.seconds(10.7f);
    EXPECT_EQ(f.scene(), "7");
}

TEST(CombinedGarage, PlayStartsAtOnceWhenTheRecommendedVehicleIsNotOwned) {
    CombinedGarage f;
    auto& g = f.open(3);  // recommends drone 3, which is locked
    g.CurrentIndex = 1;
    g.NextRace();
    EXPECT_FALSE(GarageFixture::shown(g.TractorObjects));
    EXPECT_TRUE(g.GarageCanvas->enabled());
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::droneindex), 1);
    f.seconds(10.7f);
    EXPECT_EQ(f.scene(), "7");
}

// After the purchase the vehicle on show is the recommended one, so owning it no longer brings up
// the offer.
TEST(CombinedGarage, BuyingTheRecommendedVehicleThenPlayStartsDirectly) {
    CombinedGarage f;
    auto& g = f.open(3);
    f.store.setInt(lv::ProgressKeys::coins, g.PricesInt[3]);
    g.LockButtonPressToUnlock();
    g.NextRace();
    EXPECT_FALSE(GarageFixture::shown(g.TractorObjects));
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::droneindex), 3);
    f.seconds(10.7f);
    EXPECT_EQ(f.scene(), "7");
}

// Both declines keep the player's own tractor and store it under car. They differ in where they
// lead: LoadingAndNextEqual loads the level itself, while LoadingAndNext goes through the
// recommendation scene.
TEST(CombinedGarage, TheTwoDeclinesGoOnWithTheVehicleOnShow) {
    struct Case {
        bool throughScreen;
        float wait;
        const char* scene;
    };
    for (const Case c : {Case{false, 10.7f, "3"}, Case{true, 10.6f, "RecomendedScene"}}) {
        CombinedGarage f;
        for (int n = 2; n < 12; n += 2) f.own(n);
        auto& g = f.open(6);
        g.CurrentIndex = g.RecomendedIndex == 2 ? 4 : 2;
        const int mine = g.CurrentIndex;
        g.NextRace();
        ASSERT_TRUE(GarageFixture::shown(g.TractorObjects));
        c.throughScreen ? g.LoadingAndNext() : g.LoadingAndNextEqual();
        EXPECT_FALSE(GarageFixture::shown(g.TractorObjects));
        EXPECT_TRUE(GarageFixture::shown(g.LoadingPanel));
        EXPECT_EQ(f.store.getInt(lv::ProgressKeys::car), mine);
        f.seconds(c.wait);
        EXPECT_EQ(f.scene(), c.scene);
    }
}

TEST(CombinedGarage, BackGoesToTheLevelMapAtTheEndOfTheFrame) {
    CombinedGarage f;
    auto& g = f.open(3);
    g.back();
    // Checked before the next frame, because the load then replaces the scene that holds this
    // source.
    EXPECT_TRUE(g.soundsource->isPlaying());
    f.frames(1);
    EXPECT_EQ(f.scene(), "LevelSelect");
}

TEST(CombinedGarage, FinishResultOfRewardMainMenuAddsCoinsAndDeleteAllErasesTheStore) {
    CombinedGarage f;
    auto& g = f.open(3);
    f.store.setInt(lv::ProgressKeys::coins, 10);
    g.FinishResultOfRewardMainMenu();  // no daily-reward component here: logged, coins still added
    // The reward is 250 on top of the 10 coins already held.
    EXPECT_EQ(f.coins(), 260);
    EXPECT_EQ(g.coinss->text, "260");
    g.DeleteALL();
    EXPECT_FALSE(f.store.hasKey(lv::ProgressKeys::coins));
    EXPECT_FALSE(f.store.hasKey("gadi0"));
}

// Each vehicle has its own end marker. The glide is gradual, so the camera must be nearer after
// ten frames and practically at the marker, with its tilt matched, after five more seconds.
TEST(CombinedGarage, TheCameraGlidesToTheMarkerOfTheVehicleOnShow) {
    CombinedGarage f;
    auto& g = f.open(3);
    const lv::Vec3 target = g.EndMarker[3]->transform().position();
    const float before = lv::Vec3::distance(g.Cam->transform().position(), target);
    f.frames(10);
    const float during = lv::Vec3::distance(g.Cam->transform().position(), target);
    EXPECT_LT(during, before);
    f.seconds(5.0f);
    EXPECT_LT(lv::Vec3::distance(g.Cam->transform().position(), target), 0.01f);
    const lv::Vec3 angles = g.Cam->transform().eulerAngles();
    EXPECT_NEAR(angles.x, g.EndMarker[3]->transform().eulerAngles().x, 0.05f);
}
