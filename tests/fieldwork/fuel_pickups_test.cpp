/*
 * Checks how LoadRestart answers the tags of things a vehicle meets, in a small scene built by
 * hand with one truck and one effect object. Each test creates a tagged item, sends the trigger or
 * collision event itself, then looks at the store, the effect or the truck's components. Items
 * that are used up are gone only after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "fieldwork/LoadRestart.h"
#include "support/GameFixture.h"

namespace {

struct Pickups : lv::test::GameFixture {
    lv::GameObject* vehicle = nullptr;
    lv::GameObject* effect = nullptr;
    lv::LoadRestart* pickup = nullptr;

    Pickups() {
        open([this](lv::Scene& s) {
            vehicle = &s.createObject("Truck");
            vehicle->addComponent<lv::BoxCollider>();
            vehicle->addComponent<lv::Rigidbody>().useGravity = false;
            pickup = &vehicle->addComponent<lv::LoadRestart>();
            effect = &s.createObject("Sparkle");
            // Starts hidden, so an active effect later proves that a pickup switched it on.
            effect->setActive(false);
            pickup->EffectPArticle = effect;
        });
    }
    // The tag selects the reaction, and for a checkpoint the name carries the number to store, so
    // both matter to the result.
    lv::GameObject& item(const std::string& name, const std::string& tag, lv::Vec3 at = {}) {
        lv::GameObject& o = engine.activeScene()->createObject(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        return o;
    }
};

}  // namespace

TEST(FuelPickups, CoinsAndFuelCansShowTheEffectAndGiveNothing) {
    Pickups f;
    // A balance other than zero shows both a wrongly added coin and a wrongly reset store.
    f.store.setInt("coins", 30);
    for (const char* tag : {"coins", "fUEL"}) {
        lv::GameObject& thing = f.item("Thing", tag, lv::Vec3{4, 0, 2});
        f.engine.sendTriggerEnter(*f.vehicle, thing);
        ASSERT_NE(f.pickup->EffectPArticleTemp, nullptr);
        EXPECT_EQ(f.pickup->EffectPArticleTemp->transform().position(), (lv::Vec3{4, 0, 2}));
        EXPECT_TRUE(f.effect->activeSelf());
        // The removal shows after this frame. Both rounds use the same name, so the first item
        // must be gone before the second is looked up.
        f.frames(1);
        EXPECT_EQ(f.engine.find("Thing", true), nullptr) << tag;
    }
    EXPECT_EQ(f.store.getInt("coins"), 30);
}

TEST(FuelPickups, CheckPointsAreRecordedByNumber) {
    Pickups f;
    f.engine.sendTriggerEnter(*f.vehicle, f.item("7", "CheckPoint"));
    EXPECT_EQ(f.store.getInt("CurrentIndex"), 7);
    EXPECT_EQ(f.store.getInt("Respawn"), 2);
    // Cleared so that the 2 below can only come from the unnumbered gate, which still sets Respawn
    // but leaves CurrentIndex at 7.
    f.store.setInt("Respawn", 0);
    f.engine.sendTriggerEnter(*f.vehicle, f.item("Gate", "CheckPoint"));  // not numbered: logged
    EXPECT_EQ(f.store.getInt("CurrentIndex"), 7);
    EXPECT_EQ(f.store.getInt("Respawn"), 2);
    f.frames(1);
    EXPECT_EQ(f.engine.find("Gate", true), nullptr);
}

TEST(FuelPickups, FinishPointAndBarriersStopTheVehicle) {
    for (const char* tag : {"Finish_Point", "Barrier", "Untagged"}) {
        // A new truck for each tag: once stopped it would stay frozen and spoil the Untagged case,
        // which expects no change.
        Pickups f;
        lv::GameObject& other = f.item("Other", tag);
        if (std::string(tag) == "Barrier") {
            f.engine.sendCollisionEnter(*f.vehicle, lv::Collision{&other, {}, {0, 1, 0}, {}});
        } else {
            f.engine.sendTriggerEnter(*f.vehicle, other);
        }
        const bool stops = std::string(tag) != "Untagged";
        EXPECT_EQ(f.vehicle->getComponent<lv::BoxCollider>()->enabled(), !stops) << tag;
        EXPECT_EQ(f.vehicle->getComponent<lv::Rigidbody>()->constraints,
                  stops ? lv::RigidbodyConstraints::FreezePosition : lv::RigidbodyConstraints::None)
            << tag;
    }
}
