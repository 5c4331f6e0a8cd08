#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flight/HeliController.h"
#include "level/LevelSceneFixture.h"
#include "support/LogRecorder.h"

namespace lv::test {
namespace {

// A drone level of the game on the real physics, the objective closed and the drone released.
struct FlightLevel : LevelSceneFixture {
    BulletPhysicsWorld physics{engine};
    HeliController* heli = nullptr;
    Rigidbody* body = nullptr;

    HeliController& open(const std::string& scene, int level, int droneIndex) {
        store.setInt(ProgressKeys::droneindex, droneIndex);
        store.setInt(ProgressKeys::TutorialPrefdRONE, 2);  // past the drone tutorial of scene "4"
        openLevel(scene, level);
        heli = engine.findObjectOfType<HeliController>();
        EXPECT_NE(heli, nullptr);
        body = heli->gameObject().getComponent<Rigidbody>();
        seconds(1.0f);
        logic->ObjectivePanelClose();
        logic->DelayOfKenmaticOfheli();
        return *heli;
    }
    float height() const { return body->position().y; }
    void throttle(float v) { heli->slidval->slideTo(v); }
    void airborne() {
        throttle(1.0f);
        seconds(2.0f);
        throttle(0.0f);
        body->setVelocity(Vec3{});
        frames(1);
    }
};

TEST(HeliController, ModelsByDroneIndex) {
    struct Case {
        int droneIndex;
        float maxSpeed;
        float maxAngle;
        int rotors;
        const char* model;
    };
    for (const Case c :
         {Case{1, 6, 14, 4, "Drone1"}, Case{4, 8, 15, 8, "Drone2"}, Case{5, 14, 18, 8, "Drone3"},
          Case{8, 17, 21, 8, "Drone4"}, Case{10, 19, 24, 4, "Drone5"},
          Case{11, 23, 26, 13, "Drone6"},
          // No model of that number: the scene's limits stay and the first model flies.
          Case{0, 10, 20, 4, "Drone1"}}) {
        FlightLevel f;
        HeliController& h = f.open("4", 1, c.droneIndex);
        EXPECT_EQ(h.MaxSpeed, c.maxSpeed) << c.droneIndex;
        EXPECT_EQ(h.MaxAngle, c.maxAngle) << c.droneIndex;
        EXPECT_EQ(h.heliparcount, c.rotors) << c.droneIndex;
        EXPECT_TRUE(h.gameObject().findChild(c.model)->activeSelf()) << c.droneIndex;
        // The lower bound of the tilt comes from the scene's angle, not the model's.
        EXPECT_FLOAT_EQ(h._minAngle, 340.0f);
    }
}

TEST(HeliController, OnlyAStoredIndexThatIsNoChoiceIsLogged) {
    struct Case {
        int droneIndex;
        bool logged;
    };
    // 0 is what a store holds before any drone was chosen, and the level takes it for the first
    // drone; the others name no drone at all.
    for (const Case c : {Case{0, false}, Case{13, true}, Case{-1, true}}) {
        LogRecorder log;
        FlightLevel f;
        f.store.setInt(ProgressKeys::droneindex, c.droneIndex);
        f.openLevel("4", 1);
        // The level switches on no vehicle for a number it has none for (and says so); switched
        // on all the same, the drone must say what it was given and fly the first model.
        HeliController* h = f.engine.findObjectOfType<HeliController>(true);
        ASSERT_NE(h, nullptr);
        h->gameObject().setActive(true);
        f.frames(1);
        EXPECT_TRUE(h->gameObject().findChild("Drone1")->activeSelf()) << c.droneIndex;
        bool noModel = false;
        for (const std::string& line : log.take()) {
            noModel = noModel || line.find("names no model") != std::string::npos;
        }
        EXPECT_EQ(noModel, c.logged) << c.droneIndex;
    }
}

TEST(HeliController, NoLiftForOneSecondThenClimbs) {
    FlightLevel f;
    HeliController& h = f.open("4", 1, 3);
    f.seconds(0.5f);  // settled on the ground
    const float ground = f.height();
    f.throttle(1.0f);
    // The rotors spin by speedMovPar x |throttle| degrees a frame.
    const Quat before = h.HeliPar[0]->transform().localRotation();
    f.frames(1);
    EXPECT_NEAR(Quat::angle(before, h.HeliPar[0]->transform().localRotation()), h.speedMovPar,
                0.01f);
    f.seconds(0.9f);
    EXPECT_FALSE(h._takeOff);
    EXPECT_NEAR(f.height(), ground, 0.02f);
    f.seconds(0.2f);
    EXPECT_TRUE(h._takeOff);
    f.seconds(1.0f);
    EXPECT_GT(f.height(), ground + 1.0f);
}

TEST(HeliController, ThrottleAtZeroHoldsHeightWhenDownspeedIsGravity) {
    FlightLevel f;
    f.open("4", 1, 3);
    f.heli->downspeed = -f.physics.gravity().y;
    f.airborne();
    const float held = f.height();
    f.seconds(2.0f);
    EXPECT_NEAR(f.height(), held, 0.05f);
    EXPECT_NEAR(f.body->velocity().y, 0.0f, 0.05f);
}

TEST(HeliController, EngineForceStaysWithinRange) {
    FlightLevel f;
    HeliController& h = f.open("4", 1, 3);
    for (float t : {1.0f, -1.0f, 0.0f, -1.0f, 1.0f}) {
        f.throttle(t);
        for (int i = 0; i < 90; ++i) {
            f.frames(1);
            ASSERT_GE(h.CurEngineForce, 0.0f) << t;
            ASSERT_LE(h.CurEngineForce, h.MaxEngineForce) << t;
        }
    }
    h.EnableControls = false;
    f.frames(600);
    EXPECT_EQ(h.CurEngineForce, 0.0f);
}

TEST(HeliController, SpeedAboveTheModelsLimitIsCutInOneStep) {
    FlightLevel f;
    HeliController& h = f.open("4", 1, 1);
    f.airborne();
    f.body->setVelocity(Vec3{0.0f, 0.0f, 30.0f});
    f.engine.frame(Time::fixedDeltaTime);
    EXPECT_LT(f.body->velocity().length(), h.MaxSpeed + 0.3f);
}

TEST(HeliController, AboveTheCeilingIsPulledDown) {
    FlightLevel f;
    HeliController& h = f.open("4", 1, 3);
    f.airborne();
    f.heli->downspeed = -f.physics.gravity().y;
    f.body->gameObject().transform().setPosition(Vec3{0.0f, h.MaxHeight + 10.0f, 0.0f});
    f.body->setVelocity(Vec3{});
    f.engine.frame(Time::fixedDeltaTime);
    // Toward a sinking speed equal to the excess height, a step's share of the way.
    EXPECT_NEAR(f.body->velocity().y, -10.0f * Time::fixedDeltaTime, 0.05f);
    f.seconds(3.0f);
    EXPECT_LT(f.height(), h.MaxHeight + 5.0f);
}

TEST(HeliController, SprayedPiecesReachNinetyPercent) {
    struct Case {
        float step;
        int pieces;
    };
    // No step points: 1.4 per piece, 64 give 89.6 and the 65th 91. Level 1's 2.38 takes 24.
    for (const Case c : {Case{0.0f, 65}, Case{2.38f, 24}}) {
        FlightLevel f;
        HeliController& h = f.open("4", 1, 3);
        f.logic->MultiplyForPercentage = c.step;
        f.logic->Booster = 0.0f;
        f.logic->objectivePanel->setActive(false);
        GameObject& heli = h.gameObject();
        // Pieces over the field before spraying starts do not count.
        f.engine.sendTriggerEnter(heli, *f.engine.find("field"));
        EXPECT_EQ(h.counterOfProgress, 0);
        h.StartEffectDrop();
        for (int i = 1; i < c.pieces; ++i) f.engine.sendTriggerEnter(heli, *f.engine.find("field"));
        EXPECT_FALSE(h.onceTime) << c.step;
        EXPECT_FALSE(HeliController::fildworkdoneonheli);
        EXPECT_NEAR(f.logic->ProgressBar->fillAmount(), (c.step + 1.4f) * (c.pieces - 1) / 100.0f,
                    1e-4f);
        f.engine.sendTriggerEnter(heli, *f.engine.find("field"));
        EXPECT_EQ(h.counterOfProgress, c.pieces);
        EXPECT_TRUE(h.onceTime);
        EXPECT_TRUE(HeliController::fildworkdoneonheli);
        EXPECT_EQ(f.logic->ProgressBar->fillAmount(), 1.0f);
        EXPECT_TRUE(f.logic->objectivePanel->activeSelf());
        EXPECT_EQ(f.logic->GameState->text, f.logic->MsgToShow[1]);
        EXPECT_TRUE(h.lastDrive->activeSelf());
        EXPECT_FALSE(h.IsStarted);
        EXPECT_EQ(h.filedRender->material().mainTexture, h.CultivatedTexture);
    }
}

TEST(HeliController, FieldMarkerStartsAndStopsTheSpray) {
    FlightLevel f;
    HeliController& h = f.open("4", 1, 3);
    GameObject& heli = h.gameObject();
    GameObject& marker = *f.engine.find("fieldindication");
    MeshRenderer& look = *marker.getComponent<MeshRenderer>();
    f.engine.sendTriggerEnter(heli, marker);
    EXPECT_TRUE(h.IsStarted);
    EXPECT_TRUE(h.fieldindication);
    EXPECT_TRUE(h.ThrowEffect->activeSelf());
    EXPECT_FALSE(h.LookAtScript->activeSelf());
    EXPECT_FALSE(look.enabled());
    EXPECT_TRUE(f.logic->isInvoking("ForDelayProgressBar"));
    f.engine.sendTriggerExit(heli, marker);
    EXPECT_FALSE(h.IsStarted);
    EXPECT_FALSE(h.ThrowEffect->activeSelf());
    EXPECT_TRUE(h.LookAtScript->activeSelf());
    EXPECT_TRUE(look.enabled());
    // Outside the drone tutorial the flag stays as the entry left it.
    EXPECT_TRUE(h.fieldindication);
    // Once the work is done the marker means nothing.
    h.onceTime = true;
    f.engine.sendTriggerEnter(heli, marker);
    EXPECT_FALSE(h.IsStarted);
    f.engine.sendTriggerExit(heli, marker);
    EXPECT_TRUE(look.enabled());
}

TEST(HeliController, TheTwoFireLevelsBurnInPlacesOfTheirOwn) {
    std::vector<Vec3> farm;
    for (const char* scene : {"9", "7"}) {
        FlightLevel f;
        f.open(scene, scene == std::string("9") ? 7 : 3, 3);
        EXPECT_EQ(f.engine.find("field", true), nullptr) << scene << ": nothing to spray";
        for (int n = 1; n <= 3; ++n) {
            GameObject* fire = f.engine.find("fire" + std::to_string(n), true);
            ASSERT_NE(fire, nullptr) << scene << " " << n;
            ASSERT_NE(fire->child(0)->getComponent<ParticleSystem>(), nullptr);
            const Vec3 at = fire->transform().position();
            if (scene == std::string("9")) {
                farm.push_back(at);
            } else {
                for (const Vec3& other : farm)
                    EXPECT_GT((at - other).length(), 5.0f) << "fire" << n;
            }
        }
    }
}

TEST(HeliController, EachFireGoesOutAfter501StepsAndTheThirdEndsTheWork) {
    for (const char* scene : {"9", "7"}) {
        SCOPED_TRACE(scene);
        FlightLevel f;
        HeliController& h = f.open(scene, scene == std::string("9") ? 7 : 3, 3);
        GameObject& heli = h.gameObject();
        int* counters[] = {&h.Counter1, &h.Counter2, &h.Counter3};
        for (int n = 1; n <= 3; ++n) {
            GameObject& fire = *f.engine.find("fire" + std::to_string(n));
            ParticleSystem& flames = *fire.child(0)->getComponent<ParticleSystem>();
            // Each physics step the drone's body and the guide arrow's sensor both report the stay.
            auto step = [&] {
                f.frames(1, Time::fixedDeltaTime);
                f.engine.sendTriggerStay(heli, fire);
                f.engine.sendTriggerStay(heli, fire);
            };
            for (int i = 0; i < 500; ++i) step();
            EXPECT_EQ(*counters[n - 1], 500);
            EXPECT_TRUE(flames.isPlaying()) << n;
            EXPECT_TRUE(h.IsStarted);
            step();
            EXPECT_FALSE(flames.isPlaying()) << n;
            EXPECT_EQ(h.onceTime, n == 3) << n;
        }
        EXPECT_TRUE(HeliController::fildworkdoneonheli);
        EXPECT_FALSE(h.IsStarted);
        EXPECT_EQ(f.logic->ProgressBar->fillAmount(), 1.0f);
        EXPECT_TRUE(h.isInvoking("StopEffectDrop"));
    }
}

TEST(HeliController, HoveringInAFireCountsOneStepPerPhysicsStep) {
    FlightLevel f;
    HeliController& h = f.open("9", 7, 3);
    // Held still in the first fire's volume, the guide arrow's sensor riding along.
    f.body->isKinematic = true;
    f.body->useGravity = false;
    GameObject& fire = *f.engine.find("fire1");
    h.gameObject().transform().setPosition(fire.transform().position() + Vec3{0.0f, 6.0f, 0.0f});
    f.frames(5, Time::fixedDeltaTime);
    ASSERT_GT(h.Counter1, 0);
    const int before = h.Counter1;
    f.frames(300, Time::fixedDeltaTime);
    EXPECT_EQ(h.Counter1 - before, 300);
    EXPECT_EQ(h.Counter2, 0);
}

TEST(HeliController, The34thCollisionOpensTheRepairOfferOnce) {
    FlightLevel f;
    HeliController& h = f.open("4", 1, 3);
    f.logic->DamageImage->setFillAmount(0.0f);
    GameObject& pole = *f.engine.find("restrict");
    Collision hit;
    hit.other = &pole;
    for (int i = 0; i < 33; ++i) f.engine.sendCollisionEnter(h.gameObject(), hit);
    EXPECT_LT(f.logic->DamageImage->fillAmount(), 1.0f);
    EXPECT_FALSE(f.logic->RespawnPanel->activeSelf());
    EXPECT_FALSE(HeliController::oncetime2);
    f.engine.sendCollisionEnter(h.gameObject(), hit);
    EXPECT_TRUE(f.logic->RespawnPanel->activeSelf());
    EXPECT_EQ(f.store.getInt(ProgressKeys::RespawnPref), 2);
    EXPECT_TRUE(HeliController::oncetime2);
    // The 35th adds nothing new: the offer stays as it is.
    f.store.setInt(ProgressKeys::RespawnPref, 50);
    f.engine.sendCollisionEnter(h.gameObject(), hit);
    EXPECT_EQ(f.store.getInt(ProgressKeys::RespawnPref), 50);
    EXPECT_TRUE(pole.activeSelf());
    f.logic->BackToGame();
    EXPECT_FALSE(HeliController::oncetime2);
}

TEST(HeliController, KeysAndHeldButtonsBothPitchTheDrone) {
    FlightLevel f;
    HeliController& h = f.open("4", 1, 3);
    h.EnableControls = true;
    h.MouseControl = false;
    f.engine.input().setKey(KeyCode::I, true);
    f.frames(2);
    EXPECT_FLOAT_EQ(h._input[2], 1.0f);  // the key holds, with no button pressed
    f.engine.input().setKey(KeyCode::I, false);
    h.ForwardMovementDown();
    f.frames(2);
    EXPECT_FLOAT_EQ(h._input[2], 1.0f);  // the button holds, with no key down
    h.ForwardMovementUP();
    f.frames(1);
    EXPECT_FLOAT_EQ(h._input[2], 0.0f);
}

}  // namespace
}  // namespace lv::test
