/*
 * Plays a cultivation level through attaching, working the field and detaching, and checks the
 * flags, panels, stored keys and tutorial calls left behind by each step. Scenes are opened
 * through start(), which also sets g, so g must not be used before it. Zones and offers are
 * reached by placing the tractor and letting the physics report it, while field pieces are entered
 * directly to keep their count exact. Stored keys are written before the level opens when a test
 * needs an earlier visit. Some step flags are static on the implement and so are not tied to one
 * scene object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/PathMover.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "fieldwork/FieldWorkFixture.h"
#include "fieldwork/OfferOnEnter.h"

using lv::GameObject;
using lv::Vec3;
using lv::test::FieldWorkFixture;

namespace {

// Stands in for the level's tutorial: the implement reaches it by its registered names only.
class FakeTutorial : public lv::Component {
    LV_COMPONENT(FakeTutorial)
public:
    bool IsItTutorial = true;
    GameObject* tutorialImg = nullptr;
    GameObject* DeattachytutorialObj = nullptr;
    // Keeps every call in order, repeats included, so a test can tell a prompt given once from one
    // given on each frame.
    std::vector<std::string> calls;

    int count(const std::string& op) const {
        int n = 0;
        for (const std::string& c : calls) n += c == op;
        return n;
    }
    void PressAttachButton() { calls.emplace_back("PressAttachButton"); }
    void PressDettachButton() { calls.emplace_back("PressDettachButton"); }
    void CheckITBanner() { calls.emplace_back("CheckITBanner"); }
    void InFieldExit() { calls.emplace_back("InFieldExit"); }
    void NowDeattachTrtactorMsg() { calls.emplace_back("NowDeattachTrtactorMsg"); }
    void filedWorkDoneInTutorial() { calls.emplace_back("filedWorkDoneInTutorial"); }
};

// Registered as "Tutorial", not under the class name, because that is the name the implement's
// lookup has to match. A field or method missing from reflect() below could not be reached by
// name.
LV_REFLECT_AS(FakeTutorial, "Tutorial", nullptr)

void FakeTutorial::reflect(lv::TypeBuilder<FakeTutorial>& t) {
    using T = FakeTutorial;
    t.field("IsItTutorial", &T::IsItTutorial)
        .field("tutorialImg", &T::tutorialImg)
        .field("DeattachytutorialObj", &T::DeattachytutorialObj)
        .op("PressAttachButton", &T::PressAttachButton)
        .op("PressDettachButton", &T::PressDettachButton)
        .op("CheckITBanner", &T::CheckITBanner)
        .op("InFieldExit", &T::InFieldExit)
        .op("NowDeattachTrtactorMsg", &T::NowDeattachTrtactorMsg)
        .op("filedWorkDoneInTutorial", &T::filedWorkDoneInTutorial);
}

// Points inside the two zones: placing the tractor there makes the matching button appear,
// provided that step is open.
constexpr Vec3 kInAttachZone{0, 0.6f, 17};
constexpr Vec3 kInDetachZone{22, 0.6f, 43};

struct Steps : FieldWorkFixture {
    lv::GameLogic* g = nullptr;

    // Both scenes share the same layout; "5" only adds the tutorial. The detach hint starts hidden
    // so that its appearance after the field work can be seen.
    Steps() {
        addScene("4", Kind::Cultivation);
        addScene("5", Kind::Cultivation, [](lv::Scene& scene) {
            GameObject& tutorial = scene.createObject("Tutorial");
            FakeTutorial& t = tutorial.addComponent<FakeTutorial>();
            t.tutorialImg = &scene.createObject("TutorialPanel");
            t.DeattachytutorialObj = &scene.createObject("DetachHint");
            t.DeattachytutorialObj->setActive(false);
        });
    }
    void start(const std::string& scene, int level) { g = &play(scene, level); }
    // Enters at most n pieces in child order and returns the implement's own counter, not the
    // number sent. Asking for 64 therefore gives 40 when the field is finished by the 40th piece.
    int workPieces(int n) {
        auto& all = g->AllTriigerForProgrss->children();
        int sent = 0;
        // Walks a copy, so the loop stays valid even if a handler changes the list of children.
        for (GameObject* p : std::vector<GameObject*>(all.begin(), all.end())) {
            if (sent == n) break;
            enter(implement().gameObject(), *p);
            ++sent;
        }
        return implement().counterOfProgress;
    }
    // A running total since the scene opened, so compare it with an earlier reading.
    std::size_t sounds() const { return g->AudioSrce->oneShotCount(); }
};

}  // namespace

TEST(CultivationSteps, EachStepOnceWhateverTheOrder) {
    Steps f;
    f.start("4", 5);
    lv::combinerScript& c = f.implement();
    GameObject& tractor = f.vehicle();

    // Out of every zone both buttons do nothing.
    f.g->AttachToTractor();
    f.g->DeAttachToTractor();
    EXPECT_FALSE(c.IsMachineAttached);
    EXPECT_FALSE(c.onceTimeDeattach);
    EXPECT_EQ(lv::combinerScript::eventbool, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(f.g->GameState->text, f.g->MsgToShow[0]);

    f.placeAt(kInAttachZone);
    EXPECT_TRUE(f.g->attachButton->activeSelf());
    // Read after the zone has been entered, so that only the two presses are measured.
    const std::size_t before = f.sounds();
    f.g->AttachToTractor();
    f.g->AttachToTractor();  // a second press changes nothing
    EXPECT_EQ(f.sounds(), before + 1);
    EXPECT_EQ(f.g->GameState->text, f.g->MsgToShow[1]);
    EXPECT_FALSE(f.g->objectivePanel->activeSelf());  // attaching does not stop the level
    EXPECT_TRUE(c.AllBox.back()->enabled());
    EXPECT_FALSE(f.g->CultivatorToOnOff->activeSelf());

    // Detach is not offered before the field is done.
    f.placeAt(kInDetachZone);
    // Being in the zone is not enough: with the field unfinished the press must leave the
    // implement attached.
    f.g->DeAttachToTractor();
    EXPECT_FALSE(c.onceTimeDeattach);

    // At 2.38 points a piece, 39 pieces make 92.82 and 40 make 95.2, which finishes the field. The
    // remaining entries must not raise the counter.
    EXPECT_EQ(f.workPieces(64), 40);
    GameObject& entrance = f.named("fieldindication");
    f.enter(c.gameObject(), entrance);
    EXPECT_TRUE(entrance.activeSelf());  // ignored once the field is done
    EXPECT_EQ(f.implement().counterOfProgress, 40);
    // Finishing the field raised the objective panel and holds the level, so it is closed before
    // driving on.
    f.g->ObjectivePanelClose();

    f.placeAt(kInDetachZone);
    EXPECT_TRUE(f.g->DEattachButton->activeSelf());
    f.g->DeAttachToTractor();
    EXPECT_TRUE(c.onceTimeDeattach);
    // Attaching, finishing the field and detaching have set the first three flags; nothing done so
    // far sets the last.
    EXPECT_EQ(lv::combinerScript::eventbool, (std::array<bool, 4>{true, true, true, false}));
    // Detaching moves the tractor to a fixed spot, compared exactly because the position is taken
    // over as it is.
    EXPECT_EQ(tractor.transform().position(),
              f.g->PostionOfTractorDeattach->transform().position());
    EXPECT_EQ(f.g->GameState->text, f.g->MsgToShow[3]);
    EXPECT_TRUE(f.g->LastDes->activeSelf());
    EXPECT_FALSE(c.AllBox.back()->enabled());
    // The parked object stays in view, but its collider and second child are off, so it no longer
    // acts as something to attach to.
    EXPECT_FALSE(f.g->SceneObjToAttach->getComponent<lv::BoxCollider>()->enabled());
    EXPECT_FALSE(f.g->SceneObjToAttach->child(1)->activeSelf());
    EXPECT_TRUE(f.g->SceneObjToAttach->activeSelf());

    // Parked for good: neither a second detach nor the old yard holds the level again.
    f.g->ObjectivePanelClose();
    // Enters both zones again, since a button could otherwise stay hidden merely because no entry
    // was reported.
    f.placeAt(kInDetachZone);
    EXPECT_FALSE(f.g->DEattachButton->activeSelf());
    f.g->DeAttachToTractor();
    EXPECT_FALSE(f.g->OnceTimeOfTimer);
    f.placeAt(kInAttachZone);
    EXPECT_FALSE(f.g->attachButton->activeSelf());
    f.g->AttachToTractor();
    EXPECT_FALSE(f.g->OnceTimeOfTimer);
    EXPECT_EQ(f.g->GameState->text, f.g->MsgToShow[3]);
}

// Driving over the point closes the objective panel only when the level is a multiple of 3, the
// attach booster is not taken and no step is being held. With the booster taken the point stays in
// the scene; in the other three cases it is gone, even where the panel stays up.
TEST(CultivationSteps, AutoAttachPoint) {
    struct Case {
        const char* name;
        int level;
        int key;       // AttachDettach<level>
        bool holding;  // the panel holds the level for a step
        bool panelAfter;
        bool pointAfter;
    };
    const std::vector<Case> cases = {
        {"multiple of 3", 6, 0, false, false, false},
        {"booster taken", 6, 2, false, true, true},
        {"not a multiple of 3", 4, 0, false, true, false},
        {"panel holding a step", 6, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Steps f;
        // For level 6 the key is "AttachDettach6"; 2 means taken and 0 reads the same as a key
        // never written.
        f.store.setInt("AttachDettach" + std::to_string(c.level), c.key);
        f.start("4", c.level);
        // play() has closed the panel, so it is opened again here; otherwise a closed panel would
        // say nothing about the point.
        f.g->objectivePanel->setActive(true);
        f.g->OnceTimeOfTimer = c.holding;
        f.placeAt({0, 0.6f, 6}, 2);
        EXPECT_EQ(f.g->objectivePanel->activeSelf(), c.panelAfter);
        // The point is looked up one frame after the panel is checked, which leaves time for its
        // removal to take effect.
        f.frames(1);
        EXPECT_EQ(f.engine.find("AutoAttach", true) != nullptr, c.pointAfter);
    }
}

TEST(CultivationSteps, BoosterOffersKeepTheirKeysPerLevel) {
    Steps f;
    f.store.setInt("OtherThanAttach", 2);
    f.start("4", 5);
    for (GameObject* panel :
         {f.g->PanelOfProgressBosster, f.g->PanelOfAttachDeAttach, f.g->PanelOfPark}) {
        panel->setActive(true);
    }
    // The bonus applies at once, but the panels go later: they are checked 0.1 s after the accept,
    // still up, and 0.25 s after it, gone. One accept closes all three offers.
    f.g->ProgressBoosterAccept();
    EXPECT_EQ(f.g->Booster, 5.5f);
    f.seconds(0.1f);
    EXPECT_TRUE(f.g->PanelOfPark->activeSelf());  // they go 0.2 s after the accept
    f.seconds(0.15f);
    EXPECT_FALSE(f.g->PanelOfPark->activeSelf());
    EXPECT_FALSE(f.g->PanelOfAttachDeAttach->activeSelf());
    EXPECT_FALSE(f.g->PanelOfProgressBosster->activeSelf());

    f.g->AttachDeAtachAccept();
    f.g->AutoParkAccept();
    EXPECT_EQ(f.store.getInt("ProgressBooster5"), 2);
    EXPECT_EQ(f.store.getInt("AttachDettach5"), 2);
    EXPECT_EQ(f.store.getInt("AutoPArk5"), 2);
    // Level 6 still reads 0, so accepting on level 5 does not leak into another level.
    EXPECT_EQ(f.store.getInt("ProgressBooster6"), 0);
    // The automatic boosters are recorded; the implement is still worked by hand.
    EXPECT_FALSE(f.implement().IsMachineAttached);

    // A later visit: the booster is worth 4, and the auto attach offer is taken again by itself.
    f.g = &f.openLevel("4", 5);
    f.g->PanelOfAttachDeAttach->setActive(true);
    // With key 2 stored, showing the panel schedules the accept by itself, and half a second later
    // the panel is closed without a press.
    EXPECT_TRUE(f.g->isInvoking("AttachDeAtachAccept"));
    f.seconds(0.5f);
    EXPECT_FALSE(f.g->PanelOfAttachDeAttach->activeSelf());
    EXPECT_EQ(f.g->Booster, 4.0f);
    EXPECT_FALSE(f.implement().IsMachineAttached);
    EXPECT_EQ(f.store.getInt("AttachDettach5"), 2);
}

// After the wait the offer is down in both cases. The objective panel goes with it while work
// continues, but must stay once the field is done, because it then carries the message for the
// next step.
TEST(CultivationSteps, ProgressOfferTimeoutLeavesAStepPanelUp) {
    struct Case {
        const char* name;
        bool fieldDoneMeanwhile;
        bool panelAfter;
    };
    for (const Case c : {Case{"still working", false, false}, Case{"field done", true, true}}) {
        SCOPED_TRACE(c.name);
        Steps f;
        f.start("4", 5);
        f.placeAt(kInAttachZone);
        f.g->AttachToTractor();
        f.enter(f.implement().gameObject(), f.named("enter"));
        f.g->PanelOfProgressBosster->setActive(true);
        f.g->ProgressBoosterAccept();
        f.g->PanelOfProgressBosster->setActive(true);  // shown again by the scene
        f.g->objectivePanel->setActive(true);
        if (c.fieldDoneMeanwhile) {
            // Finishing the field raises the objective panel for its own reason, which is what the
            // wait must respect.
            f.workPieces(64);
        }
        f.seconds(30.5f);
        EXPECT_FALSE(f.g->PanelOfProgressBosster->activeSelf());
        EXPECT_EQ(f.g->objectivePanel->activeSelf(), c.panelAfter);
    }
}

TEST(CultivationSteps, TutorialPromptsOnceAndArrowByTutorialPref) {
    struct Case {
        const char* scene;
        int prefAfter;
        bool arrowAtStart;
    };
    for (const Case c : {Case{"1", 0, false}, Case{"4", 4, true}}) {
        SCOPED_TRACE(c.scene);
        Steps f;
        f.store.setInt("OtherThanAttach", 2);
        // Opened without play(), so that the arrow and the preference are seen before the start-up
        // frames have run.
        f.openLevel(c.scene, 2);
        GameObject& arrow = f.named("GuideArrow");
        EXPECT_EQ(f.store.getInt("TutorialPref"), c.prefAfter);
        EXPECT_EQ(arrow.activeSelf(), c.arrowAtStart);
        // In scene "1" with the tutorial still to come, the tutorial owns the arrow from here on.
        if (std::string_view(c.scene) == "1") continue;
        f.seconds(0.35f);
        EXPECT_TRUE(arrow.activeSelf());
    }

    Steps f;
    f.start("5", 5);
    auto* tutorial = f.engine.findObjectOfType<FakeTutorial>();
    // Without this link the call counts below would stay 0 whatever the implement did.
    ASSERT_EQ(f.implement().tutorialCode, tutorial);
    // Six frames in the zone must still give a single prompt.
    f.placeAt(kInAttachZone, 6);
    EXPECT_EQ(tutorial->count("PressAttachButton"), 1);
    // Attaching has to set the time scale back to 1, or the level would stay frozen after the
    // press.
    f.engine.time().timeScale = 0.0f;  // the tutorial paused the game
    f.g->AttachToTractor();
    EXPECT_EQ(f.engine.time().timeScale, 1.0f);
    EXPECT_FALSE(tutorial->tutorialImg->activeSelf());
    EXPECT_EQ(tutorial->count("CheckITBanner"), 1);

    f.workPieces(64);
    // Finishing the field shows the hint and makes three different calls, each once, although
    // entries go on after the last piece needed.
    EXPECT_TRUE(tutorial->DeattachytutorialObj->activeSelf());
    EXPECT_EQ(tutorial->count("InFieldExit"), 1);
    EXPECT_EQ(tutorial->count("NowDeattachTrtactorMsg"), 1);
    EXPECT_EQ(tutorial->count("filedWorkDoneInTutorial"), 1);
    f.g->ObjectivePanelClose();
    f.placeAt(kInDetachZone, 6);
    EXPECT_EQ(tutorial->count("PressDettachButton"), 1);
    f.g->DeAttachToTractor();
    // One call came from attaching and the second from detaching.
    EXPECT_EQ(tutorial->count("CheckITBanner"), 2);

    // Once it is over, the prompts stop.
    Steps later;
    later.start("5", 5);
    later.engine.findObjectOfType<FakeTutorial>()->IsItTutorial = false;
    later.placeAt(kInAttachZone, 4);
    EXPECT_EQ(later.engine.findObjectOfType<FakeTutorial>()->count("PressAttachButton"), 0);
}

TEST(CultivationSteps, CrowsTakeOffBeforeTheTractor) {
    Steps f;
    f.start("4", 5);
    GameObject& crow = f.named("crowidle");
    EXPECT_FALSE(crow.getComponent<lv::PathMover>()->isMoving());
    // Placed almost on the crow to enter its surroundings; the check above shows that it was not
    // already moving after start-up.
    f.placeAt(crow.transform().position() + Vec3{0, 0.1f, 0}, 3);
    EXPECT_TRUE(crow.getComponent<lv::PathMover>()->isMoving());
}

// Each offer is tried with its key unset and with it set to 2. The park offer belongs to the way
// back, so its case attaches and finishes the field first.
TEST(CultivationSteps, OffersComeOnTheWayUnlessAlreadyTaken) {
    struct Case {
        const char* volume;
        const char* key;
        bool afterFieldDone;
    };
    const std::vector<Case> cases = {
        {"AttachOffer", "AttachDettach5", false},
        {"ProgressOffer", "ProgressBooster5", false},
        {"ParkOffer", "AutoPArk5", true},
    };
    for (const Case& c : cases) {
        for (const bool taken : {false, true}) {
            SCOPED_TRACE(std::string(c.volume) + (taken ? ", taken" : ", not taken"));
            Steps f;
            if (taken) f.store.setInt(c.key, 2);
            f.start("4", 5);
            if (c.afterFieldDone) {
                f.placeAt(kInAttachZone);
                f.g->AttachToTractor();
                f.workPieces(64);
                f.g->ObjectivePanelClose();
            }
            GameObject& volume = f.named(c.volume);
            auto* o = volume.getComponent<lv::OfferOnEnter>();
            ASSERT_NE(o, nullptr);
            EXPECT_FALSE(o->Panel->activeSelf());
            // Uses the volume's own x and z, 0.9 lower, to bring the tractor inside it.
            f.placeAt(volume.transform().position() + Vec3{0, -0.9f, 0});
            EXPECT_EQ(o->Panel->activeSelf(), !taken);
            // Once a visit: declined, it does not come back.
            o->Panel->setActive(false);
            // Drives out first: the physics reports an entry only when the tractor comes in from
            // outside, so a second visit needs this step.
            f.placeAt({0, 0.6f, 0});
            f.placeAt(volume.transform().position() + Vec3{0, -0.9f, 0});
            EXPECT_FALSE(o->Panel->activeSelf());
        }
    }
}
