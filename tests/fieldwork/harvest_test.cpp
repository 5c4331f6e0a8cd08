/*
 * Plays the harvest levels from the first plant to the emptied grain load and checks HarvesterTest
 * together with GameLogic. Plants are cut by sending trigger entries in order; once enough are
 * cut, the done step opens the next objective and allows unloading, which works only inside the
 * truck's volume and ends after a timed hold. HarvesterTest keeps part of its progress in static
 * members, which outlive a level, so several tests open a new level for each case and expect those
 * flags to start afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fieldwork/FieldWorkFixture.h"
#include "level/ContinueResets.h"

using lv::GameObject;
using lv::HarvesterTest;
using lv::Vec3;
using lv::test::FieldWorkFixture;

namespace {

struct Harvest : FieldWorkFixture {
    // Set by start() only. A test that opens its level through play() or openLevel() leaves this
    // null and must use the reference it gets back.
    lv::GameLogic* g = nullptr;

    Harvest() { addScene("5", Kind::Harvest); }
    void start(const std::string& scene, int level) { g = &play(scene, level); }
    // Cuts plants one by one; returns the number of the plant that finished the harvest.
    int cut(int n, int from = 0) {
        // Stays -1 when the harvest is not finished by the end of the call. If it was finished
        // before the call, the result is merely the total after the first plant cut here, so only
        // the call that crosses the limit gives a meaningful number.
        int doneOn = -1;
        HarvesterTest& h = harvester();
        for (int i = from; i < from + n; ++i) {
            enter(h.gameObject(), *h.TotalCropsAll[static_cast<std::size_t>(i)]);
            if (h.onceTime && doneOn < 0) doneOn = h.Count2;
        }
        return doneOn;
    }
    int bales() {
        int n = 0;
        for (const auto& o : engine.activeScene()->objects()) {
            // The condition adds 0 or 1. An inactive bale standing in the scene and one already
            // destroyed do not count.
            n += o->name() == "Bale" && o->activeSelf() && !o->destroyed();
        }
        return n;
    }
    void toTruck() {
        // Moves the machine into the bay instead of setting the flag, so the drop zone is entered
        // the way the game does it.
        GameObject& bay = named("UnloadPlace");
        placeAt(bay.transform().position(), 4);
    }
};

}  // namespace

TEST(Harvest, DoneOnThe47thPlantAtLevel15WithOrWithoutTheBooster) {
    for (const bool booster : {false, true}) {
        SCOPED_TRACE(booster ? "booster taken" : "no booster");
        Harvest f;
        // Has to be stored before the level starts, because the logic already holds the booster
        // right after the start.
        if (booster) f.store.setInt("ProgressBooster15", 2);
        f.start("5", 15);
        EXPECT_EQ(f.g->Booster, booster ? 4.0f : 0.0f);
        EXPECT_EQ(f.cut(46), -1);
        EXPECT_FALSE(f.g->objectivePanel->activeSelf());
        // Index 46 is the 47th plant. The total of 95.88 is 47 times 2.04, so 46 plants had
        // reached only 93.84; the bar still jumps to full when the work is done.
        EXPECT_EQ(f.cut(1, 46), 47);
        HarvesterTest& h = f.harvester();
        EXPECT_NEAR(h.PercentageProgress, 95.88f, 1e-3f);
        EXPECT_EQ(f.g->ProgressBar->fillAmount(), 1.0f);
        EXPECT_EQ(HarvesterTest::eventbool, (std::array<bool, 3>{true, false, false}));
        EXPECT_TRUE(h.DropButton->activeSelf());
        EXPECT_TRUE(f.g->objectivePanel->activeSelf());
        EXPECT_TRUE(f.g->OnceTimeOfTimer);
        EXPECT_EQ(f.g->GameState->text, f.g->MsgToShow[1]);
        EXPECT_FALSE(h.TotalCropsAll[100]->activeSelf());
        // The last plant cut has its Animator running, while the next one, never touched, has it
        // off.
        EXPECT_TRUE(h.TotalCropsAll[46]->getComponent<lv::Animator>()->enabled());
        EXPECT_FALSE(h.TotalCropsAll[47]->getComponent<lv::Animator>()->enabled());
    }
}

TEST(Harvest, ABaleEveryEightyPlantsAndCountingGoesOn) {
    Harvest f;
    f.start("5", 15);
    HarvesterTest& h = f.harvester();
    f.cut(79);
    f.frames(1);
    EXPECT_EQ(f.bales(), 0);
    f.cut(1, 79);
    f.frames(1);
    EXPECT_EQ(f.bales(), 1);
    // Count runs up to the next bale and starts again at zero, while Count2 keeps the total for
    // the whole level.
    EXPECT_EQ(h.Count, 0);
    EXPECT_EQ(h.Count2, 80);
    // The done step ran once, at the 47th; later plants still add up.
    EXPECT_NEAR(h.PercentageProgress, 163.2f, 1e-3f);
    EXPECT_EQ(f.g->ProgressBar->fillAmount(), 1.0f);
    EXPECT_EQ(f.g->AudioSrce->oneShotCount(), 1u);
    GameObject* bale = nullptr;
    for (const auto& o : f.engine.activeScene()->objects()) {
        if (o->name() == "Bale" && o->activeSelf()) bale = o.get();
    }
    ASSERT_NE(bale, nullptr);
    EXPECT_EQ(bale->transform().position(), h.PositionOfGrassPack->transform().position());
    // Cuts indexes 80 to 159, so the field needs at least 160 plants.
    f.cut(80, 80);
    f.frames(1);
    EXPECT_EQ(f.bales(), 2);
}

TEST(Harvest, UnloadingOnlyAtTheTruckAfterTheHarvest) {
    struct Case {
        const char* name;
        bool harvested;
        bool atTruck;
        bool unloads;
    };
    // All four combinations of the two conditions; only the last may start the unloading, the
    // others must show the hint instead.
    const std::vector<Case> cases = {
        {"neither", false, false, false},
        {"harvested, in the field", true, false, false},
        {"at the truck, nothing harvested", false, true, false},
        {"harvested, at the truck", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harvest f;
        f.start("5", 15);
        if (c.harvested) {
            f.cut(47);
            // Finishing the harvest opened this panel. It is closed here so that an open panel
            // further down can only come from the refused unloading.
            f.g->ObjectivePanelClose();
        }
        if (c.atTruck) f.toTruck();
        EXPECT_EQ(HarvesterTest::InTiggerOfDropSeed, c.atTruck);
        f.harvester().StartDropiing();
        // Element 0 marks the finished harvest and element 1 the started unloading.
        EXPECT_EQ(HarvesterTest::eventbool[1], c.unloads);
        EXPECT_EQ(f.g->MainCanvas->activeSelf(), !c.unloads);
        if (!c.unloads) {
            EXPECT_TRUE(f.g->objectivePanel->activeSelf());
            EXPECT_EQ(f.g->GameState->text, f.g->MsgToShow[2]);
            EXPECT_FALSE(f.g->OnceTimeOfTimer);  // only a pointer, the clock runs on
        }
    }
}

TEST(Harvest, FiveSecondsOfUnloadingHoldTheMachine) {
    Harvest f;
    f.start("5", 15);
    f.cut(47);
    f.g->ObjectivePanelClose();
    f.toTruck();
    HarvesterTest& h = f.harvester();
    lv::Rigidbody* body = f.vehicle().getComponent<lv::Rigidbody>();
    h.StartDropiing();
    EXPECT_TRUE(h.DropingSeedEffect->activeSelf());
    EXPECT_TRUE(h.grainCubefill->activeSelf());
    EXPECT_FALSE(h.GuideArrow->activeSelf());
    // Masked because other constraint bits may be set as well, and compared with the whole mask so
    // that a partly frozen position does not pass.
    EXPECT_EQ(body->constraints & lv::RigidbodyConstraints::FreezePosition,
              lv::RigidbodyConstraints::FreezePosition);

    // The player's throttle does not move it while the grain runs.
    const Vec3 held = f.vehicle().transform().position();
    f.vehicleService.setInputs(1.0f, 0.0f);
    // 4.9 seconds and then 0.2 more put the checks on either side of the five-second mark.
    f.seconds(4.9f);
    EXPECT_NEAR(f.vehicle().transform().position().z, held.z, 0.01f);
    EXPECT_FALSE(f.g->MainCanvas->activeSelf());
    f.seconds(0.2f);
    EXPECT_EQ(body->constraints & lv::RigidbodyConstraints::FreezePosition, 0);
    EXPECT_TRUE(f.g->MainCanvas->activeSelf());
    EXPECT_FALSE(h.DropButton->activeSelf());
    EXPECT_FALSE(h.DropingSeedEffect->activeSelf());
    EXPECT_TRUE(h.LastDrive->activeSelf());
    EXPECT_TRUE(f.g->objectivePanel->activeSelf());
    EXPECT_TRUE(f.g->OnceTimeOfTimer);
    EXPECT_EQ(f.g->GameState->text, f.g->MsgToShow[3]);
    EXPECT_TRUE(f.g->isInvoking("ForDelayDFun"));

    // Leaving the truck's volume ends the drop zone.
    f.placeAt({0, 0.6f, 0}, 3);
    EXPECT_FALSE(HarvesterTest::InTiggerOfDropSeed);
}

TEST(Harvest, BaleLookByLevelBand) {
    struct Case {
        int level;
        const char* material;
    };
    // Wheat covers levels 21 to 30; 20 and 31 are the nearest levels outside the band on each
    // side.
    for (const Case c : {Case{20, "BaleCorn"}, Case{21, "BaleWheat"}, Case{25, "BaleWheat"},
                         Case{30, "BaleWheat"}, Case{31, "BaleCorn"}}) {
        SCOPED_TRACE(c.level);
        Harvest f;
        f.openLevel("5", c.level);
        EXPECT_EQ(f.named("Bale").getComponent<lv::MeshRenderer>()->sharedMaterial->name,
                  c.material);
    }
}

TEST(Harvest, KnocksReachTheLimitOnThe34th) {
    Harvest f;
    f.start("5", 15);
    f.seconds(1.0f);  // resting on the ground is no knock
    EXPECT_EQ(f.g->DamageImage->fillAmount(), 0.0f);
    GameObject& truck = f.named("Truck");
    // If all knocks weigh the same, each adds at least 1/34 and less than 1/33 of the bar, so 33
    // leave it just short and one more fills it.
    for (int i = 0; i < 33; ++i) f.bump(f.vehicle(), truck);
    EXPECT_LT(f.g->DamageImage->fillAmount(), 1.0f);
    EXPECT_FALSE(f.g->RespawnPanel->activeSelf());
    f.bump(f.vehicle(), truck);
    EXPECT_EQ(f.g->DamageImage->fillAmount(), 1.0f);
    EXPECT_TRUE(f.g->RespawnPanel->activeSelf());
    EXPECT_EQ(f.store.getInt("RespawnPref"), 2);
    EXPECT_EQ(f.g->ReasonOfLevelFailed, 0);
    EXPECT_TRUE(HarvesterTest::oncetime2);
    // The flag is static and would otherwise stay set after a continue, so the continue has to
    // clear it.
    lv::ContinueResets::runAll();
    EXPECT_FALSE(HarvesterTest::oncetime2);
}

TEST(Harvest, SceneTwelveIsLaidOutForItsOwnStep) {
    Harvest f;
    lv::GameLogic& g = f.play("12", 11);
    HarvesterTest& h = f.harvester();
    EXPECT_EQ(g.MultiplyForPercentage, 1.5f);
    // cut() indexes the plants without checking the size, so the 64 cut below must exist.
    EXPECT_GE(h.TotalCropsAll.size(), 64u);
    EXPECT_EQ(f.cut(64), 64);
}
