/*
 * Covers the transport levels: the damage a truck takes from knocks, the destination that
 * completes the drive, and a light that follows its truck. Collisions and triggers are sent
 * directly to the object that carries TransportTruck, and the outcome is read from GameLogic, the
 * store and a static flag.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "fieldwork/TransportTruck.h"
#include "fieldwork/WithtractorTransfom.h"
#include "level/LevelSceneFixture.h"

namespace lv::test {
namespace {

struct TransportLevel : LevelSceneFixture {
    TransportTruck* truck = nullptr;

    TransportLevel() {
        openLevel("11", 10);
        truck = engine.findObjectOfType<TransportTruck>();
        seconds(1.0f);
        logic->ObjectivePanelClose();
    }
    void knocks(int n, GameObject& what) {
        Collision hit;
        // Only the other object is filled in; contact details stay at their defaults.
        hit.other = &what;
        for (int i = 0; i < n; ++i) engine.sendCollisionEnter(truck->gameObject(), hit);
    }
};

TEST(TransportTruck, The34thKnockOffersRepairAndAContinueClearsTheFlag) {
    TransportLevel f;
    GameObject& cone = *f.engine.find("Cone");
    TransportTruck::oncetime2 = true;  // left over from an earlier level: the start clears it
    f.truck->start();
    EXPECT_FALSE(TransportTruck::oncetime2);
    // The second round shows that a continue empties the bar and clears the flag, since otherwise
    // its first 33 knocks would not stay below the limit.
    for (int round = 0; round < 2; ++round) {
        f.knocks(33, cone);
        EXPECT_LT(f.logic->DamageImage->fillAmount(), 1.0f) << round;
        EXPECT_FALSE(f.logic->RespawnPanel->activeSelf()) << round;
        f.knocks(1, cone);
        EXPECT_TRUE(f.logic->RespawnPanel->activeSelf()) << round;
        EXPECT_EQ(f.store.getInt(ProgressKeys::RespawnPref), 2) << round;
        EXPECT_TRUE(TransportTruck::oncetime2) << round;
        f.logic->BackToGame();
        EXPECT_FALSE(TransportTruck::oncetime2) << round;
        EXPECT_EQ(f.logic->DamageImage->fillAmount(), 0.0f) << round;
    }
}

TEST(TransportTruck, GroundIsNoKnockAndTheLastDestinationClears) {
    TransportLevel f;
    // Contact with the ground must not count, or simply standing on it would wear the truck down.
    f.knocks(5, *f.engine.find("Ground"));
    EXPECT_EQ(f.logic->DamageImage->fillAmount(), 0.0f);
    EXPECT_FALSE(f.logic->onceTimeComp);
    f.engine.sendTriggerEnter(f.truck->gameObject(), *f.engine.find("lastdrive"));
    EXPECT_TRUE(f.logic->onceTimeComp);
}

TEST(WithtractorTransfom, TheNightTrucksLightRidesAlong) {
    LevelSceneFixture f;
    f.openLevel("13", 12);
    GameObject& truck = *f.engine.find("Truck");
    ASSERT_TRUE(truck.activeSelf());
    GameObject& light = *f.engine.find("TruckLight");
    EXPECT_GT(light.getComponent<Light>()->intensity, 0.0f);
    // Turned away from the truck's heading to show that the light takes over the position only and
    // keeps its own rotation.
    light.transform().setRotation(Quat::angleAxis(30.0f, Vec3::up()));
    truck.transform().setPosition(Vec3{3.0f, 1.0f, 40.0f});
    // The light catches up during a frame, not at the moment the truck is moved.
    f.frames(1);
    EXPECT_EQ(light.transform().position(), truck.transform().position());
    EXPECT_LT(Quat::angle(light.transform().rotation(), Quat::angleAxis(30.0f, Vec3::up())), 0.01f);
}

}  // namespace
}  // namespace lv::test
