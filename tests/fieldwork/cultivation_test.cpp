/*
 * Checks how field pieces add up to a finished field, how knocks fill the damage bar, how the
 * gates tilt the implement and when the last destination ends the level. Most tests open scene "4"
 * with start(), then call attach(), because pieces and gates do nothing for a loose implement.
 * Pieces are either entered directly, for exact counts, or driven over to include the physics.
 * Several results are read from static flags, which outlive a scene object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PathMover.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fieldwork/FieldWorkFixture.h"
#include "level/ContinueResets.h"
#include "scenery/RoataionScript.h"

using lv::GameObject;
using lv::Vec3;
using lv::test::FieldWorkFixture;

namespace {

constexpr Vec3 kInAttachZone{0, 0.6f, 17};

struct Cultivation : FieldWorkFixture {
    lv::GameLogic* g = nullptr;

    Cultivation() { addScene("4", Kind::Cultivation); }

    void start(const std::string& scene, int level) { g = &play(scene, level); }
    // A failed ASSERT leaves only this method, not the calling test, so later checks still run and
    // may fail as well.
    void attach() {
        placeAt(kInAttachZone);
        g->AttachToTractor();
        ASSERT_TRUE(implement().IsMachineAttached);
    }
    // A copy in child order. Worked pieces are switched off but keep their index, which lets
    // workUntilDone() go on from a given number.
    std::vector<GameObject*> pieces() {
        std::vector<GameObject*> out;
        for (GameObject* p : g->AllTriigerForProgrss->children()) out.push_back(p);
        return out;
    }
    // Works pieces one by one until the field is done; the number of the piece that did it.
    int workUntilDone(std::size_t from = 0) {
        std::vector<GameObject*> all = pieces();
        for (std::size_t i = from; i < all.size(); ++i) {
            enter(implement().gameObject(), *all[i]);
            // The static flag is set by the piece that finishes the field, so the counter is read
            // right then. The result is -1 if the pieces run out first.
            if (lv::combinerScript::onceTime) return implement().counterOfProgress;
        }
        return -1;
    }
    // Angles read from 0 to 360, so the raised tilt of -5 degrees appears as 355.
    float hingeX() {
        const float x = implement().RotationOfmachine->transform().localEulerAngles().x;
        return x;
    }
};

}  // namespace

TEST(Cultivation, PiecesNeededByStepAndBooster) {
    struct Case {
        const char* name;
        int level;
        bool boosterStored;  // taken on an earlier visit: 4 more points
        int takeAfter;       // taken now after this many pieces (5.5 more); -1 never
        float perPiece;
        int doneOn;
    };
    // The field is done somewhere above 94.99 points and no later than 95.2. With no booster 39 x
    // 2.38 = 92.82 falls short and 40 x 2.38 = 95.2 is enough; with 5.5 more, 12 x 7.88 = 94.56
    // falls short and 13 finish it.
    const std::vector<Case> cases = {
        {"no booster, level 5", 5, false, -1, 2.38f, 40},
        {"booster taken at once", 5, false, 0, 7.88f, 13},
        // The pieces worked before it are worth the new step too.
        {"booster taken halfway", 5, false, 6, 7.88f, 13},
        {"booster from a later visit", 5, true, -1, 6.38f, 15},
        {"level 13 band", 13, false, -1, 2.04f, 47},
        {"level 45 band", 45, false, -1, 1.61f, 60},  // 59 make 94.99
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cultivation f;
        if (c.boosterStored) f.store.setInt("ProgressBooster" + std::to_string(c.level), 2);
        f.start("4", c.level);
        f.attach();
        int done = -1;
        // Progress is the piece count times the current step. Six pieces kept at 2.38 would make
        // 14.28 and need 11 more at 7.88, 17 in all; counted anew, 13 are enough.
        if (c.takeAfter >= 0) {
            auto all = f.pieces();
            for (int i = 0; i < c.takeAfter; ++i)
                f.enter(f.implement().gameObject(), *all[static_cast<std::size_t>(i)]);
            f.g->ProgressBoosterAccept();
            EXPECT_EQ(f.store.getInt("ProgressBooster" + std::to_string(c.level)), 2);
            done = f.workUntilDone(static_cast<std::size_t>(c.takeAfter));
        } else {
            done = f.workUntilDone();
        }
        EXPECT_EQ(done, c.doneOn);
        EXPECT_NEAR(f.g->MultiplyForPercentage + f.g->Booster, c.perPiece, 1e-4f);
        // Finishing rounds the progress up to the full 100, though 40 pieces add up to only 95.2.
        EXPECT_EQ(f.implement().PercentageProgress, 100.0f);
        EXPECT_EQ(f.g->ProgressBar->fillAmount(), 1.0f);
        EXPECT_FALSE(f.g->AllTriigerForProgrss->activeSelf());
        EXPECT_TRUE(f.g->objectivePanel->activeSelf());
        EXPECT_EQ(f.g->GameState->text, f.g->MsgToShow[2]);
        EXPECT_TRUE(f.g->OnceTimeOfTimer);
        EXPECT_TRUE(f.g->SceneObjToDEAttach->activeSelf());
        EXPECT_EQ(f.g->fieldMeshRendrer->material().mainTexture, f.g->CultivatedTexture);
        EXPECT_EQ(f.g->fieldMeshRendrer->material().mainTextureScale.x, 10.0f);
    }
}

TEST(Cultivation, PiecesCountOnlyWithTheImplementOnAndOnlyOnce) {
    Cultivation f;
    f.start("4", 5);
    // The implement spans the first lane's two pieces of row 1.
    GameObject& left = *f.pieces()[8];
    GameObject& right = *f.pieces()[9];
    // Midway between the two pieces in x, and 3.2 further north, so that the implement behind the
    // tractor lies over the row.
    const Vec3 over{-7.5f, 0.6f, left.transform().position().z + 3.2f};
    f.placeAt(over, 5);
    EXPECT_EQ(f.implement().counterOfProgress, 0);
    EXPECT_TRUE(left.activeSelf());
    EXPECT_TRUE(right.activeSelf());

    f.attach();
    f.placeAt(over, 5);
    EXPECT_EQ(f.implement().counterOfProgress, 2);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());
    // Two pieces of 2.38 points are 4.76 of 100.
    EXPECT_NEAR(f.g->ProgressBar->fillAmount(), 0.0476f, 1e-6f);
    // Back over the same spot: those pieces are gone, nothing more counts.
    f.placeAt(kInAttachZone, 3);
    f.placeAt(over, 5);
    EXPECT_EQ(f.implement().counterOfProgress, 2);
}

TEST(Cultivation, LastDestinationClearsAtAnyStep) {
    struct Case {
        const char* name;
        int step;  // 0 before attaching, 1 attached, 2 field done
    };
    for (const Case c : {Case{"before attaching", 0}, Case{"attached", 1}, Case{"field done", 2}}) {
        SCOPED_TRACE(c.name);
        Cultivation f;
        // Equal to the level being played, so completing it moves the value on to 6.
        f.store.setInt("clear", 5);
        f.start("4", 5);
        if (c.step >= 1) f.attach();
        if (c.step >= 2) {
            ASSERT_EQ(f.workUntilDone(), 40);
        }
        // Switched on by hand, as no case here goes through detaching, the step that shows it.
        f.g->LastDes->setActive(true);
        f.placeAt(f.g->LastDes->transform().position() + Vec3{0, 0.6f, 0});
        EXPECT_TRUE(f.g->onceTimeComp);
        EXPECT_EQ(f.store.getInt("coins"), 250);
        EXPECT_EQ(f.store.getInt("clear"), 6);
    }
}

TEST(Cultivation, KnocksFillTheDamageBarAndTheThirtyFirstReachesTheLimit) {
    Cultivation f;
    f.start("4", 5);
    GameObject& tractor = f.vehicle();
    // Standing and driving on the ground is no knock.
    f.seconds(1.0f);
    EXPECT_EQ(f.g->DamageImage->fillAmount(), 0.0f);

    GameObject& wall = f.named("AttachPoint");
    // Each knock adds 0.032525, so 30 make 0.97575. The next would make 1.008275, and the bar
    // stops at 1.
    for (int hit = 1; hit <= 30; ++hit) f.bump(tractor, wall);
    EXPECT_NEAR(f.g->DamageImage->fillAmount(), 0.97575f, 1e-5f);
    EXPECT_FALSE(f.g->RespawnPanel->activeSelf());
    EXPECT_NE(f.store.getInt("RespawnPref"), 2);

    f.bump(tractor, wall);
    EXPECT_EQ(f.g->DamageImage->fillAmount(), 1.0f);
    EXPECT_EQ(f.store.getInt("RespawnPref"), 2);
    EXPECT_TRUE(f.g->RespawnPanel->activeSelf());
    EXPECT_EQ(f.g->ReasonOfLevelFailed, 2);
    EXPECT_TRUE(lv::TractorAddOnScript::oncetime2);

    // Overwritten with another value so that a second report, which would write 2 again, could not
    // go unnoticed.
    f.store.setInt("RespawnPref", 50);
    f.bump(tractor, wall);
    EXPECT_EQ(f.g->DamageImage->fillAmount(), 1.0f);
    EXPECT_EQ(f.store.getInt("RespawnPref"), 50);  // reported once

    // The flag is static and would block reports after a continue unless this reset clears it.
    lv::ContinueResets::runAll();
    EXPECT_FALSE(lv::TractorAddOnScript::oncetime2);
}

TEST(Cultivation, DrivingIntoTheCowDamagesAndStopsIt) {
    Cultivation f;
    f.start("4", 5);
    GameObject& cow = f.named("Cattle");
    f.frames(2);
    // Starts 3.5 south of the cow and drives north at full throttle. The bar must show exactly one
    // knock after 1.5 s, even if the two stay in contact.
    f.placeAt(cow.transform().position() + Vec3{0, -0.4f, -3.5f}, 1);
    f.vehicleService.setInputs(1.0f, 0.0f);
    f.seconds(1.5f);
    EXPECT_NEAR(f.g->DamageImage->fillAmount(), lv::TractorAddOnScript::damagePerHit, 1e-6f);
    EXPECT_EQ(cow.getComponent<lv::Animator>()->GetInteger("Cattle"), 3);
    EXPECT_FALSE(cow.getComponent<lv::PathMover>()->isMoving());
}

TEST(Cultivation, GatesLowerAndRaiseTheImplement) {
    Cultivation f;
    f.start("4", 5);
    GameObject& enter = f.named("enter");
    GameObject& exit = f.named("exit");
    lv::combinerScript& c = f.implement();
    EXPECT_NEAR(f.hingeX(), 355.0f, 1e-3f);

    // Not attached: the entry gate is only a gate.
    f.enter(c.gameObject(), enter);
    f.seconds(0.6f);
    EXPECT_TRUE(enter.activeSelf());
    EXPECT_NEAR(f.hingeX(), 355.0f, 1e-3f);

    f.attach();
    f.enter(c.gameObject(), enter);
    EXPECT_FALSE(enter.activeSelf());
    EXPECT_TRUE(exit.activeSelf());
    EXPECT_EQ(c.BxOfEnter, enter.getComponent<lv::BoxCollider>());
    EXPECT_FALSE(f.g->FieldIndication->activeSelf());
    EXPECT_TRUE(f.g->LevelProgressCheck->activeSelf());
    EXPECT_TRUE(c.rs->enabled());
    EXPECT_TRUE(c.Sphere[0]->activeSelf());
    EXPECT_TRUE(c.lINEENAblw->enabled());
    f.seconds(0.25f);
    // After 0.25 s the tilt has passed from 355 through 0 and lies between 0.5 and 8.5. An
    // implement still raised would read about 355 and fail the upper bound.
    EXPECT_GT(f.hingeX(), 0.5f);  // on its way down
    EXPECT_LT(f.hingeX(), 8.0f + 0.5f);
    f.seconds(0.3f);
    EXPECT_NEAR(f.hingeX(), c.ValueOfXRotation, 1e-3f);
    EXPECT_TRUE(f.g->isInvoking("ForDelayProgressBar"));

    // Raised again before the lowering ends: the newer tilt wins.
    f.enter(c.gameObject(), exit);
    // No frame runs between these entries, so several tilts are started at once and only the last
    // may decide the final angle.
    f.enter(c.gameObject(), enter);
    f.enter(c.gameObject(), exit);
    EXPECT_TRUE(enter.activeSelf());
    EXPECT_FALSE(exit.activeSelf());
    f.seconds(0.6f);
    EXPECT_NEAR(f.hingeX(), 355.0f, 1e-3f);
    EXPECT_FALSE(c.rs->enabled());
    EXPECT_FALSE(c.Sphere[0]->activeSelf());
    EXPECT_FALSE(c.lINEENAblw->gameObject().activeSelf());
    EXPECT_FALSE(c.lINEENAblw->enabled());
}
