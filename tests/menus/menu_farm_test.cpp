/*
 * Runs the menu's farm scenery for set numbers of frames and checks how its animals, people, water
 * and billboard behave. The tests find objects by name in the opened scene, then compare
 * positions, clips or materials before and after the time has passed. No test calls the scenery's
 * own code: opening the scene and stepping frames is enough to set everything moving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/PathMover.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "menus/MenuFixture.h"
#include "scenery/RandomAnimation.h"

using lv::test::MenuFixture;

namespace {

struct MenuFarm : MenuFixture {
    lv::GameObject& find(const char* name) {
        lv::GameObject* o = engine.find(name, true);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Counts 60 frames to the second and cuts off a part frame: 3.7 seconds become 222 steps.
    void seconds(float s) { step(static_cast<int>(s * 60.0f)); }
};

// Leaves out the height, so uneven ground or the different heights of the objects do not count.
float flatDistance(lv::Vec3 a, lv::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

TEST(MenuFarm, OpensAtFullSpeedAndAnimalsPickTheirOwnClips) {
    MenuFarm f;
    f.engine.time().timeScale = 0.0f;  // as a paused level leaves it
    f.open("MainMenu");
    EXPECT_EQ(f.engine.time().timeScale, 1.0f);
    lv::GameObject& sheep = f.find("Sheep");
    auto* random = sheep.getComponent<lv::RandomAnimation>();
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->Rangeel, static_cast<int>(random->allanim.size()));
    // The sheep stands without a clip at first and has drawn one within the 3.7 seconds below.
    EXPECT_FALSE(sheep.getComponent<lv::Animation>()->isPlaying());
    f.seconds(3.7f);
    EXPECT_TRUE(sheep.getComponent<lv::Animation>()->isPlaying());
}

TEST(MenuFarm, TheDogCirclesTheTractorAndTheFarmerWatchesIt) {
    MenuFarm f;
    f.open("MainMenu");
    lv::GameObject& tractor = f.find("Tractor");
    lv::GameObject& dog = f.find("Dog");
    lv::GameObject& farmer = f.find("Farmer");
    const lv::Vec3 centre = tractor.transform().position();
    const lv::Vec3 start = dog.transform().position();
    f.seconds(1.0f);
    const lv::Vec3 later = dog.transform().position();
    EXPECT_GT(flatDistance(start, later), 3.0f) << "it runs at 5 m/s";
    // Together with the line above this shows a circle: the dog has moved more than 3 m, yet its
    // distance from the tractor has changed by less than 1 m.
    EXPECT_NEAR(flatDistance(later, centre), flatDistance(start, centre), 1.0f);
    lv::Vec3 toDog = dog.transform().position() - farmer.transform().position();
    toDog.y = 0.0f;
    const lv::Vec3 facing = farmer.transform().forward();
    EXPECT_GT((facing.x * toDog.x + facing.z * toDog.z) / toDog.length(), 0.98f);
}

TEST(MenuFarm, WaterFlowsFurrowsAreLaidAndTheBillboardShowsItsOwnPictureOffline) {
    MenuFarm f;
    f.open("MainMenu");
    lv::MeshRenderer* water = f.find("StreamWater").getComponent<lv::MeshRenderer>();
    const float before = water->material().mainTextureOffset.x;
    f.seconds(1.0f);
    EXPECT_LT(water->material().mainTextureOffset.x, before - 0.4f);

    // The row's clip lays five strips, each one strip length further along the field.
    bool farthest = false;
    for (const auto& o : f.engine.activeScene()->objects()) {
        if (o->name() == "Furrows" && std::abs(o->transform().position().z - 10.0f) < 0.01f)
            farthest = true;
    }
    EXPECT_TRUE(farthest);

    // No address is set: the carried picture goes on the sign, the poster keeps its paint.
    lv::MeshRenderer* sign = f.find("BillboardSign").getComponent<lv::MeshRenderer>();
    EXPECT_NE(sign->material().mainTexture.find("Rendeingonline"), std::string::npos)
        << sign->material().mainTexture;
}

TEST(MenuFarm, TheSheepWandersOnWithItsEighthClipAndStandsForTheRest) {
    MenuFarm f;
    // Seeded before opening, so the same clips are drawn in each run and the counts at the end are
    // repeatable.
    f.engine.random().seed(3);
    f.open("MainMenu");
    lv::GameObject& sheep = f.find("Sheep");
    EXPECT_EQ(sheep.tag(), "move");
    auto* animation = sheep.getComponent<lv::Animation>();
    auto* path = sheep.getComponent<lv::PathMover>();
    ASSERT_NE(path, nullptr);
    int wanders = 0, stands = 0;
    // About sixty draws: every clip comes up, and the path follows each one.
    for (int frame = 0; frame < 60 * 210; ++frame) {
        f.step(1);
        const auto* clip = animation->playingClip();
        // Between two clips nothing plays, and the path is not checked in those frames.
        if (!clip) continue;
        const bool walking = clip->name == "Walk" || clip->name == "Trot" || clip->name == "Wander";
        ASSERT_EQ(path->isMoving(), walking) << clip->name << " at frame " << frame;
        if (clip->name == "Wander") ++wanders;
        if (!walking) ++stands;
    }
    // Shows that both kinds of clip came up; otherwise the check in the loop could pass without
    // having tested one of them.
    EXPECT_GT(wanders, 0);
    EXPECT_GT(stands, 0);
}
