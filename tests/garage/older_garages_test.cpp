/*
 * Drives the tractor garage and the drone garage, one garage scene in two forms, through the
 * screens' own methods and then checks what was shown, stored and loaded. A test first fills the
 * store (coins, owned vehicles, unlock flags), then opens the garage, because the opening vehicle,
 * its lock state and the unlock-all grants are settled while the scene starts. Buying and browsing
 * are checked right away or a frame later, while play is followed for over ten seconds until the
 * level scene replaces the garage.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/CharacterSelector.h"
#include "garage/CharacterSelector1.h"
#include "garage/GarageFixture.h"

using lv::CharacterSelector;
using lv::CharacterSelector1;
using lv::test::GarageFixture;

namespace {

// Both openers write the chosen level and the OtherThanAttach value before the scene opens. That
// value picks the kind of garage: level 3 is opened as a tractor garage with 2 and as a drone
// garage with 1. The returned reference points into the open scene, so it must not be used once
// another scene has loaded.
struct OlderGarage : GarageFixture {
    CharacterSelector& tractors(int level) {
        chooseLevel(level);
        store.setInt(lv::ProgressKeys::OtherThanAttach, 2);
        openScene("garage");
        return *engine.findObjectOfType<CharacterSelector>();
    }
    CharacterSelector1& drones(int level) {
        chooseLevel(level);
        store.setInt(lv::ProgressKeys::OtherThanAttach, 1);
        openScene("garage");
        return *engine.findObjectOfType<CharacterSelector1>();
    }
    // Reads the stored balance, not the label, so a test can check the two separately.
    int coins() { return store.getInt(lv::ProgressKeys::coins); }
};

}  // namespace

TEST(OlderGarages, TheSceneHoldsTheScreenOfTheLevelsKind) {
    OlderGarage t;
    t.tractors(4);
    EXPECT_EQ(t.engine.findObjectOfType<CharacterSelector1>(), nullptr);
    OlderGarage d;
    d.drones(3);
    EXPECT_EQ(d.engine.findObjectOfType<CharacterSelector>(), nullptr);
}

TEST(OlderGarages, TheTractorGarageOpensOnTheRecommendedTractor) {
    struct Case {
        int level;
        int recommended;
    };
    // The expected index is given per level, e.g. level 5 must open on tractor 4, and level 12 and
    // level 1 both on tractor 0.
    for (const Case c : {Case{7, 1}, Case{12, 0}, Case{3, 2}, Case{5, 4}, Case{1, 0}}) {
        OlderGarage f;
        auto& g = f.tractors(c.level);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(g.TratorRecomandationIndex, c.recommended);
        EXPECT_EQ(g.index, c.recommended);
        ASSERT_EQ(g.characterList.size(), 6u);
        // Comparing with n == c.recommended checks both sides at once: the recommended model is
        // visible and the other five are hidden.
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ(GarageFixture::shown(g.characterList[n]), n == c.recommended) << n;
        EXPECT_TRUE(GarageFixture::shown(g.CarSpecs[c.recommended]));
        const lv::Vec3 at = g.characterList[c.recommended]->transform().position();
        EXPECT_FLOAT_EQ(at.x, -2.8f);
        EXPECT_FLOAT_EQ(at.z, -2.6f);
    }
}

TEST(OlderGarages, OpeningTakesNoCoinsAndShowsPlayOnlyForFreeOrOwnedTractors) {
    struct Case {
        int level;
        bool owned;
        bool play;
    };
    // Level 3 recommends tractor 2, which has a price, so play depends on owning it. Level 12
    // recommends tractor 0, which is playable without being owned.
    for (const Case c : {Case{3, false, false}, Case{3, true, true}, Case{12, false, true}}) {
        OlderGarage f;
        f.store.setInt(lv::ProgressKeys::coins, 5000);
        if (c.owned) f.own(2);
        auto& g = f.tractors(c.level);
        f.frames(1);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(f.coins(), 5000);
        EXPECT_EQ(GarageFixture::shown(g.NextB), c.play);
        EXPECT_EQ(GarageFixture::shown(g.CarPriceBgImg), !c.play);
        EXPECT_EQ(g.Unlock->interactable, !c.play);
        if (!c.play) {
            // The price is 500 coins per index, so the locked tractor 2 of level 3 must be
            // labelled "1000". Owning 5000 coins does not unlock it by itself.
            EXPECT_EQ(g.CoinsNeededForCar->text, std::to_string(g.index * 500));
        }
        EXPECT_EQ(g.coinss->text, "5000");
    }
}

TEST(OlderGarages, BuyingTractorThreeCostsFifteenHundred) {
    // The two balances sit on either side of the price, 3 * 500 = 1500. One coin short opens the
    // low coins panel and changes nothing; the exact amount buys the tractor and leaves 0.
    for (int coins : {1499, 1500}) {
        OlderGarage f;
        f.store.setInt(lv::ProgressKeys::coins, coins);
        auto& g = f.tractors(4);  // opens on tractor 3
        ASSERT_EQ(g.index, 3);
        g.unlock();
        f.frames(1);
        SCOPED_TRACE(coins);
        const bool bought = coins >= 1500;
        EXPECT_EQ(GarageFixture::shown(g.PanelOfLowCoins), !bought);
        EXPECT_EQ(GarageFixture::shown(g.NextB), bought);
        EXPECT_EQ(f.owns(3), bought);
        EXPECT_EQ(f.coins(), bought ? 0 : 1499);
        EXPECT_EQ(g.coinss->text, bought ? "0" : "1499");
    }
}

TEST(OlderGarages, BrowsingShowsOnlyTheNewVehicleAndWraps) {
    OlderGarage f;
    f.own(5);
    auto& g = f.tractors(6);  // opens on 0
    ASSERT_EQ(g.index, 0);
    // Stepping back from the first of six tractors lands on index 5, and Next from there returns
    // to 0. Tractor 5 was made owned so that the play button shows there, while tractor 1, neither
    // free nor owned, hides it again.
    g.Previous();
    EXPECT_EQ(g.index, 5);
    EXPECT_TRUE(GarageFixture::shown(g.characterList[5]));
    EXPECT_FALSE(GarageFixture::shown(g.characterList[0]));
    EXPECT_TRUE(GarageFixture::shown(g.CarSpecs[5]));
    EXPECT_FALSE(GarageFixture::shown(g.CarSpecs[0]));
    EXPECT_TRUE(GarageFixture::shown(g.NextB));  // owned
    g.Next();
    EXPECT_EQ(g.index, 0);
    g.Next();
    EXPECT_EQ(g.index, 1);
    EXPECT_FALSE(GarageFixture::shown(g.NextB));
}

TEST(OlderGarages, PlayWithTheRecommendedTractorStoresItAndOpensTheChosenLevelsScene) {
    OlderGarage f;
    f.own(4);
    auto& g = f.tractors(5);
    ASSERT_EQ(g.index, 4);
    // The tractor in view is the recommended one and is owned, so play goes straight to the
    // loading panel without an offer.
    g.NextRace();
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::car), 4);
    EXPECT_TRUE(GarageFixture::shown(g.LoadingPanel));
    // Together the two waits bracket the loading delay: the garage is still open after 10.4 s, and
    // the level has replaced it by 10.6 s.
    f.seconds(10.4f);
    EXPECT_EQ(f.scene(), "garage");
    f.seconds(0.2f);
    EXPECT_EQ(f.scene(), "15");  // level 5's scene
}

TEST(OlderGarages, PlayWithAnotherTractorOffersTheOwnedRecommendedOne) {
    OlderGarage f;
    f.own(4);
    auto& g = f.tractors(5);
    g.Next();  // tractor 5, locked; make it playable
    // Exactly the price of tractor 5 (5 * 500). The coins are stored after the garage has opened,
    // so unlock must read the balance when it is called.
    f.store.setInt(lv::ProgressKeys::coins, 2500);
    g.unlock();
    g.NextRace();
    EXPECT_TRUE(GarageFixture::shown(g.TractorObjects));
    EXPECT_TRUE(GarageFixture::shown(g.RecomandationTractor[4]));
    EXPECT_EQ(g.TexTOfRecomendation->text,
              "You already Purchased Recomended Drone for this level.Do you want to use it");
    // Accepting stores tractor 4, the recommended one, instead of tractor 5, which was just bought
    // and is still in view.
    g.REcomendedFunYes();
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::car), 4);
    EXPECT_FALSE(GarageFixture::shown(g.TractorObjects));
}

TEST(OlderGarages, UnlockAllCarsOwnsTheSixTractors) {
    OlderGarage f;
    // The flag has to be stored before the garage opens; no button is pressed afterwards, so
    // opening alone grants the tractors.
    f.store.setInt(lv::ProgressKeys::UnlockAllCars, 3);
    f.tractors(4);
    for (int n = 0; n < 6; ++n) EXPECT_TRUE(f.owns(n)) << n;
}

TEST(OlderGarages, TheDroneGarageOpensOnTheLastChosenDrone) {
    for (int last : {0, 4}) {
        OlderGarage f;
        // For 0 the key is left unset, which covers a player who has never chosen a drone.
        if (last) f.store.setInt(lv::ProgressKeys::cardrone, last);
        auto& g = f.drones(3);
        EXPECT_EQ(g.index, last);
        EXPECT_TRUE(GarageFixture::shown(g.characterList[last]));
        EXPECT_EQ(f.store.getInt(lv::ProgressKeys::checkpoint), 0);
        // hasKey tells a 0 that opening the garage wrote from a key that was never set.
        EXPECT_TRUE(f.store.hasKey(lv::ProgressKeys::checkpoint));
        const lv::Vec3 at = g.characterList[last]->transform().position();
        EXPECT_EQ(at, g.ScaleFactor->transform().position());
    }
}

TEST(OlderGarages, UnlockAllCarsdroneOwnsEveryDroneOfTheDroneGarage) {
    OlderGarage f;
    f.store.setInt(lv::ProgressKeys::UnlockAllCarsdrone, 3);
    f.drones(3);
    // Drones are owned under their own numbered keys, and 2 is the same value that buying a single
    // drone writes.
    for (int n = 0; n < 6; ++n) EXPECT_EQ(f.store.getInt(lv::numberedKey("gadidrone", n)), 2) << n;
}

TEST(OlderGarages, ADroneBoughtAndPlayedIsRememberedUnderCardrone) {
    OlderGarage f;
    f.store.setInt(lv::ProgressKeys::coins, 1000);
    // With no cardrone stored the garage opens on drone 0, so one Next reaches drone 1. As that is
    // also the recommended one, play leads to the level without an offer, and the price of 500
    // leaves half of the 1000 coins.
    auto& g = f.drones(7);  // recommends drone 1
    g.Next();
    ASSERT_EQ(g.index, 1);
    g.unlock();
    EXPECT_EQ(f.store.getInt(lv::numberedKey("gadidrone", 1)), 2);
    EXPECT_EQ(f.coins(), 500);
    g.NextRace();
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::cardrone), 1);
    f.seconds(10.6f);
    EXPECT_EQ(f.scene(), "9");
}

TEST(OlderGarages, TheShopButtonAsksTheMainMenuForItsShop) {
    for (bool drone : {false, true}) {
        OlderGarage f;
        // The casts give both branches the same base type, so GoToShop is called through the class
        // the two garages share. The request is stored at once, and the menu scene follows within
        // two frames rather than after the loading delay.
        drone ? static_cast<lv::SingleKindGarage&>(f.drones(3)).GoToShop()
              : static_cast<lv::SingleKindGarage&>(f.tractors(4)).GoToShop();
        EXPECT_EQ(f.store.getInt(lv::ProgressKeys::toshop), 2);
        f.frames(2);
        EXPECT_EQ(f.scene(), "MainMenu") << drone;
    }
}

TEST(OlderGarages, TheShopCaptionFollowsTheLanguage) {
    OlderGarage f;
    // The language is set before the garage opens, so the caption is already French when it is
    // read one frame later.
    f.localization.setCurrentLanguage("French");
    f.tractors(4);
    f.frames(1);
    EXPECT_EQ(f.engine.find("ShopButtonCaption")->getComponent<lv::Text>()->text, "Boutique");
}
