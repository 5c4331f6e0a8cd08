/*
 * Puts scenery components into small scenes and checks what they do to the objects around them as
 * game time passes. A test builds its objects in the callback given to open, keeps pointers to
 * them in locals, steps the fixture by frames or seconds, and reads the components back. Behaviour
 * that rests on random draws is pinned by seeding the engine's generator or checked against a
 * range. Sky holds one cloud in a box for the cloud_self tests, and LevelStandIn supplies the
 * level objects that the player and horn aids reach. The pointers are good only while the fixture
 * lives, so a cloud that may be destroyed is followed by its handle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PathMover.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/GameLogic.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "scenery/BIRDSCONTROLLER.h"
#include "scenery/ButtonListnerCheck.h"
#include "scenery/CloudSpawner.h"
#include "scenery/FireLook.h"
#include "scenery/LampLights.h"
#include "scenery/RandomAnimation.h"
#include "scenery/UpDownMovment.h"
#include "scenery/cloud_self.h"
#include "scenery/instantiateplane.h"
#include "scenery/manager.h"
#include "scenery/playerCOlliderCheck.h"
#include "scenery/randomwalk.h"
#include "scenery/scrollall.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"

using lv::Vec3;
using lv::test::EngineFixture;
using lv::test::GameFixture;

namespace {

// Collects the log lines written while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink holds this object's address, so a capture must stay where it was made; a copy
        // would leave the sink writing to the first one.
        lv::Log::setSink([this](lv::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Clearing the sink keeps later log lines from reaching a vector that is gone. Tests declare
    // the capture before the fixture, so it is destroyed after it and lines written during the
    // fixture's teardown still have somewhere to go.
    ~LogCapture() { lv::Log::setSink({}); }
    // Matches any part of a line, so callers give only the stable words of a message.
    bool saw(const std::string& part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

// The path starts at the origin and heads along +x, so x alone shows whether an object has set
// off. Because it loops it has no end to run into: a mover that stands still was held by the
// component under test.
lv::PathMover& addLoopingPath(lv::GameObject& o) {
    auto& mover = o.addComponent<lv::PathMover>();
    mover.points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    mover.loopType = lv::PathLoop::Loop;
    mover.speed = 1.0f;
    return mover;
}

int countNamed(const lv::Scene& scene, const std::string& name) {
    int n = 0;
    for (const auto& o : scene.objects()) {
        // A destroyed object can still be in the scene's list, so it is left out of the count.
        if (o->name() == name && !o->destroyed()) ++n;
    }
    return n;
}

}  // namespace

TEST(BIRDSCONTROLLER, AfterRestingTheBirdFliesAgainWithinFiveToTenSeconds) {
    // The length of the rest is random, so several seeds are tried against the same bounds.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        EngineFixture f;
        lv::BIRDSCONTROLLER* bird = nullptr;
        lv::PathMover* mover = nullptr;
        lv::Animator* animator = nullptr;
        f.open([&](lv::Scene& s) {
            auto& o = s.createObject("Bird");
            mover = &addLoopingPath(o);
            animator = &o.addComponent<lv::Animator>();
            bird = &o.addComponent<lv::BIRDSCONTROLLER>();
            bird->FlyStart = true;
        });
        // The first frame lets the bird start; with FlyStart set it is on its path at once. In the
        // animator's BIRDCONTROLLER parameter 6 goes with flying and 5 with resting.
        f.frames(1);
        EXPECT_TRUE(mover->isMoving());
        EXPECT_EQ(animator->GetInteger("BIRDCONTROLLER"), 6);

        // Seeded after the start-up frame, so that draws made while starting cannot shift the one
        // that sets the rest.
        f.engine.random().seed(seed);
        const double restedAt = f.engine.time().time;
        bird->Idle();
        EXPECT_FALSE(mover->isMoving());
        EXPECT_EQ(animator->GetInteger("BIRDCONTROLLER"), 5);
        double tookOff = -1;
        // The limit of 11 seconds lies past the longest rest allowed. A bird that stays down
        // leaves tookOff at -1, which then falls short of the lower bound instead of looping for
        // good.
        while (f.engine.time().time - restedAt < 11.0 && tookOff < 0) {
            f.frames(1);
            if (animator->GetInteger("BIRDCONTROLLER") == 6)
                tookOff = f.engine.time().time - restedAt;
        }
        EXPECT_GE(tookOff, 5.0) << seed;
        // The take-off is noticed only after the frame in which it happens, so the upper bound has
        // two frames of 1/60 s to spare.
        EXPECT_LE(tookOff, 10.0 + 1.0 / 30.0) << seed;
        EXPECT_TRUE(mover->isMoving()) << seed;
    }
}

TEST(BIRDSCONTROLLER, ABirdWaitingForThePlayerSitsStillUntilToldToFly) {
    EngineFixture f;
    lv::BIRDSCONTROLLER* bird = nullptr;
    lv::PathMover* mover = nullptr;
    f.open([&](lv::Scene& s) {
        auto& o = s.createObject("Bird");
        mover = &addLoopingPath(o);
        bird = &o.addComponent<lv::BIRDSCONTROLLER>();
        bird->IdletoFlyOnPlayer = true;
    });
    f.frames(30);
    // The whole mover is disabled while the bird waits, not merely paused, and the position shows
    // that not even one step along the path was taken.
    EXPECT_FALSE(mover->enabled());
    EXPECT_EQ(bird->transform().position(), Vec3{});
    // Fly is reached by its name, as a message would reach it, and the result tells whether the
    // call found it.
    ASSERT_TRUE(bird->call("Fly"));
    f.frames(30);
    EXPECT_TRUE(mover->enabled());
    EXPECT_GT(bird->transform().position().x, 0.1f);
}

TEST(randomwalk, GrazesAtAPointForTheWaitingTimeThenWalksOn) {
    EngineFixture f;
    lv::randomwalk* cow = nullptr;
    f.open([&](lv::Scene& s) {
        auto& o = s.createObject("Cow");
        cow = &o.addComponent<lv::randomwalk>();
        cow->Current = &addLoopingPath(o);
        // The cow walks from the first frame, so the later stop can only come from ReacPoints.
        // Cattle is 1 while walking and 0 while grazing.
        cow->Current->moveOnStart = true;
        cow->CurrentAnimat = &o.addComponent<lv::Animator>();
        cow->WaitingTime = 2.0f;
    });
    f.frames(1);
    EXPECT_EQ(cow->CurrentAnimat->GetInteger("Cattle"), 1);
    // Called directly in place of an arrival at a path point, so the wait is counted from a known
    // moment.
    cow->ReacPoints();
    EXPECT_EQ(cow->CurrentAnimat->GetInteger("Cattle"), 0);
    // The two steps bracket the wait of 2 seconds: at 1.9 the cow must still stand, at 2.1 it must
    // be walking again.
    f.seconds(1.9f);
    EXPECT_FALSE(cow->Current->isMoving());
    f.seconds(0.2f);
    EXPECT_TRUE(cow->Current->isMoving());
    EXPECT_EQ(cow->CurrentAnimat->GetInteger("Cattle"), 1);
}

TEST(RandomAnimation, ClipEightMovesTheAnimalOnlyWhenTaggedMove) {
    // The first draw of the engine's generator for a seed, as the component will make it.
    auto seedDrawing = [](int wanted) {
        // Tries seeds from 1 upwards until one gives the wanted clip. There is no upper limit, so
        // wanted must be a number that range(0, 9) can return.
        for (std::uint32_t seed = 1;; ++seed) {
            lv::Random r(seed);
            if (r.range(0, 9) == wanted) return seed;
        }
    };
    struct Case {
        int clip;
        std::string tag;
        bool moves;
    };
    // Clip 8 depends on the tag; the other rows show that the tag changes nothing elsewhere. Clips
    // 0 and 7 move an untagged animal, while clip 3 holds even one tagged move.
    for (const Case& c :
         {Case{8, "move", true}, Case{8, "Untagged", false}, Case{0, "Untagged", true},
          Case{7, "Untagged", true}, Case{3, "move", false}}) {
        EngineFixture f;
        lv::RandomAnimation* animal = nullptr;
        lv::PathMover* mover = nullptr;
        lv::Animation* animation = nullptr;
        f.open([&](lv::Scene& s) {
            auto& o = s.createObject("Horse");
            o.setTag(c.tag);
            mover = &addLoopingPath(o);
            mover->moveOnStart = true;
            animation = &o.addComponent<lv::Animation>();
            animal = &o.addComponent<lv::RandomAnimation>();
            // Each clip is named after its index, so the name of the playing clip tells which
            // number was drawn.
            for (int i = 0; i < 9; ++i) {
                animal->allanim.push_back(
                    std::make_shared<lv::AnimationClip>("clip" + std::to_string(i), 2.0f));
            }
            animal->Rangeel = 9;
        });
        f.frames(2);
        // The test does not set CurrentObj: the component has found the Animation on its own
        // object.
        EXPECT_EQ(animal->CurrentObj, animation);
        // The mover was told to move on start, so standing still here means that the component has
        // stopped it.
        EXPECT_FALSE(mover->isMoving()) << "held until the first clip";
        // Seeding comes after the start-up frames and right before the wait, so the component's
        // next draw is the first one of this seed, the same draw that seedDrawing looked at.
        f.engine.random().seed(seedDrawing(c.clip));
        f.seconds(3.5f);
        ASSERT_NE(animation->playingClip(), nullptr);
        EXPECT_EQ(animation->playingClip()->name, "clip" + std::to_string(c.clip));
        EXPECT_EQ(mover->isMoving(), c.moves) << c.clip << " " << c.tag;
    }
}

TEST(RandomAnimation, MoreClipsDrawnFromThanTheSceneGaveIsSkipped) {
    LogCapture log;
    EngineFixture f;
    lv::Animation* animation = nullptr;
    f.open([&](lv::Scene& s) {
        auto& o = s.createObject("Sheep");
        animation = &o.addComponent<lv::Animation>();
        auto& animal = o.addComponent<lv::RandomAnimation>();
        animal.allanim.push_back(std::make_shared<lv::AnimationClip>("only", 1.0f));
        // The range claims fifty clips where one exists, so nearly every draw points past the end
        // of the list. Over eleven turns at least one such draw is as good as certain, which the
        // log check at the end relies on.
        animal.Rangeel = 50;
    });
    // Turns that draw a clip past the one there is play nothing and say so in the log.
    for (int turn = 0; turn < 11; ++turn) {
        f.seconds(3.5f);
        // No clip at all is a proper outcome of a skipped turn; what matters is that nothing but
        // the one real clip is ever played.
        if (animation->playingClip()) {
            EXPECT_EQ(animation->playingClip()->name, "only");
        }
    }
    EXPECT_TRUE(log.saw("RandomAnimation: no clip"));
}

namespace {

struct Sky : EngineFixture {
    lv::CloudSpawner* spawner = nullptr;
    lv::GameObject* cloud = nullptr;
    lv::ParticleSystem* particles = nullptr;

    explicit Sky(Vec3 cloudAt, int count) {
        open([&](lv::Scene& s) {
            auto& box = s.createObject("Clouds");
            // The box stands far from the origin so that local and world positions cannot be
            // confused. A cloud at local (50, 0, 50) is at world (550, 80, -250), which would
            // count as outside if the world position were compared with the box.
            box.transform().setPosition({500, 80, -300});
            spawner = &box.addComponent<lv::CloudSpawner>();
            spawner->clusterx = 100;
            spawner->clusterz = 100;
            spawner->count = count;
            // With the maximum equal to the count, the sky starts out full.
            spawner->maxClouds = count;
            cloud = &s.createObject("Cloud", &box);
            cloud->transform().setLocalPosition(cloudAt);
            particles = &cloud->addComponent<lv::ParticleSystem>();
            cloud->addComponent<lv::cloud_self>();
        });
        // Taken while the cloud still exists. Afterwards gone() asks the engine about the handle,
        // because the raw cloud pointer must not be followed once the cloud is destroyed.
        handle = cloud->handle();
    }
    bool gone() const { return engine.resolve(handle) == nullptr; }
    lv::ObjectHandle handle;
};

}  // namespace

TEST(cloud_self, ACloudOutsideItsBoxGoesInItsFirstFrameAndLowersTheCount) {
    struct Case {
        Vec3 at;
        int count;
        bool stays;
        int countAfter;
    };
    // The box runs from 0 to 100 on both axes, and the rows leave it past the far x side, before z
    // = 0 and before x = 0. The last row starts with a count of 0, which must stay 0 rather than
    // fall to -1.
    for (const Case& c : {Case{{150, 0, 50}, 3, false, 2}, Case{{50, 0, -1}, 3, false, 2},
                          Case{{-0.5f, 0, 50}, 3, false, 2}, Case{{50, 0, 50}, 3, true, 3},
                          Case{{150, 0, 50}, 0, false, 0}}) {
        Sky sky(c.at, c.count);
        sky.frames(1);
        EXPECT_EQ(sky.gone(), !c.stays) << c.at.x << "," << c.at.z;
        EXPECT_EQ(sky.spawner->count, c.countAfter) << c.at.x << "," << c.at.z;
    }
}

TEST(cloud_self, ACloudGetsItsLookAndDriftsInItsOwnAxes) {
    Sky sky({50, 0, 50}, 1);
    sky.frames(1);
    const float size = sky.particles->startSize;
    const float rotation = sky.particles->startRotation;
    EXPECT_GE(size, 900.0f);
    EXPECT_LE(size, 2499.0f);
    // Comparing with floor shows that the size is drawn as a whole number; the rotation below is
    // checked in the same way.
    EXPECT_EQ(size, std::floor(size));
    EXPECT_GE(rotation, 1.0f);
    EXPECT_LE(rotation, 269.0f);
    EXPECT_EQ(rotation, std::floor(rotation));
    // Measured from the end of the first frame, so start-up is not part of the distance.
    const Vec3 before = sky.cloud->transform().localPosition();
    sky.frames(60);
    const Vec3 moved = sky.cloud->transform().localPosition() - before;
    // The two axes drift at different paces: x moves by a fixed amount per frame and z by elapsed
    // time. Sixty frames are one second, hence 6 units along x but only 0.1 along z.
    EXPECT_NEAR(moved.x, 60 * 0.1f, 1e-2f);  // 0.1 a frame
    EXPECT_NEAR(moved.z, 0.1f, 1e-3f);       // 0.1 a second
    // Drifting on, it leaves the box at x = 100 and the spawner makes room for another.
    sky.frames(600);
    // From about x = 56 the cloud has 44 units to go, some 440 frames at 0.1 each, so 600 are
    // enough. Only the handle is used from here on.
    EXPECT_TRUE(sky.gone());
    EXPECT_EQ(sky.spawner->count, 0);
}

TEST(CloudSpawner, FillsTheSkyUpToItsMaximumInsideTheBox) {
    EngineFixture f;
    lv::CloudSpawner* spawner = nullptr;
    f.open([&](lv::Scene& s) {
        auto& box = s.createObject("Clouds");
        spawner = &box.addComponent<lv::CloudSpawner>();
        spawner->clusterx = 2000;
        spawner->clusterz = 2000;
        spawner->maxClouds = 4;
        spawner->spawnInterval = 0.5f;
        auto& cloud = s.createObject("Cloud");
        // Without speed the clouds do not travel across the box, so none should leave and free a
        // place in the count during the test.
        cloud.addComponent<lv::cloud_self>().speed = 0.0f;
        // The template is inactive and lies outside the box object, so it is neither shown nor met
        // when the box's children are counted.
        cloud.setActive(false);
        spawner->cloud = &cloud;
    });
    // Five seconds hold ten spawn intervals, more than the four clouds need, so a spawner that
    // ignored its maximum would go past it.
    f.seconds(5.0f);
    EXPECT_EQ(spawner->count, 4);
    int inside = 0;
    for (lv::GameObject* c : spawner->gameObject().children()) {
        const Vec3 p = c->transform().localPosition();
        if (c->activeSelf() && p.x > 0 && p.x < 2000 && p.z > 0 && p.z < 2000) ++inside;
    }
    EXPECT_EQ(inside, 4);
}

TEST(CloudSpawner, CloudsThatLeaveComeBackAsNewOnesWithoutMoreCopies) {
    EngineFixture f;
    lv::CloudSpawner* spawner = nullptr;
    f.open([&](lv::Scene& s) {
        auto& box = s.createObject("Clouds");
        spawner = &box.addComponent<lv::CloudSpawner>();
        spawner->clusterx = 50;
        spawner->clusterz = 50;
        spawner->maxClouds = 3;
        spawner->spawnInterval = 0.1f;
        auto& cloud = s.createObject("Cloud");
        cloud.addComponent<lv::ParticleSystem>();
        cloud.addComponent<lv::cloud_self>().speed = 2.0f;  // across the box in under half a second
        cloud.setActive(false);
        spawner->cloud = &cloud;
    });
    f.frames(1);
    // Handles identify the clouds made at the start, so that any child seen later can be
    // recognised as one of them or as a new copy.
    std::vector<lv::ObjectHandle> stock;
    for (lv::GameObject* c : spawner->gameObject().children()) stock.push_back(c->handle());
    EXPECT_EQ(stock.size(), 3u);
    int shownInside = 0, shownOutside = 0, madeLater = 0;
    // At 2 units a frame a cloud needs at most 25 frames to cross 50 units, so 600 frames make
    // every cloud leave and return many times. The count is checked in each frame, not just at the
    // end.
    for (int frame = 0; frame < 600; ++frame) {
        f.frames(1);
        ASSERT_LE(spawner->count, 3);
        ASSERT_GE(spawner->count, 0);
        for (lv::GameObject* c : spawner->gameObject().children()) {
            // Looked up before the inactive ones are skipped, because a hidden new copy would be a
            // new allocation too.
            if (std::find(stock.begin(), stock.end(), c->handle()) == stock.end()) ++madeLater;
            if (!c->activeSelf()) continue;
            // The expression below picks one of the two counters by position, and the ++ after its
            // brackets raises the one picked.
            const Vec3 p = c->transform().localPosition();
            // A cloud shown again is where a new one would be, not where it left.
            (p.x > 0 && p.x < 50 && p.z > 0 && p.z < 50 ? shownInside : shownOutside)++;
        }
    }
    EXPECT_EQ(madeLater, 0) << "clouds that left were destroyed and made again";
    EXPECT_GT(shownInside, 0);
    EXPECT_EQ(shownOutside, 0);
}

TEST(scrollall, ScrollsAtMinusHalfATextureWidthPerSecondWhateverTheSceneSet) {
    EngineFixture f;
    lv::MeshRenderer* quad = nullptr;
    lv::scrollall* scroll = nullptr;
    f.open([&](lv::Scene& s) {
        auto& o = s.createObject("Belt");
        quad = &o.addComponent<lv::MeshRenderer>();
        scroll = &o.addComponent<lv::scrollall>();
        scroll->quadRenderer = quad;
        scroll->scrollSpeed = 3.0f;
    });
    // No frame has been stepped yet: the 3.0 set in the scene is already replaced by the time open
    // returns.
    EXPECT_EQ(scroll->scrollSpeed, -0.5f);
    f.seconds(2.0f);
    // Two seconds at -0.5 give -1.0, and the offset is not wrapped back to 0. The tolerance covers
    // about two frames of scrolling.
    EXPECT_NEAR(quad->material().mainTextureOffset.x, -1.0f, 0.02f);
    EXPECT_EQ(quad->material().mainTextureOffset.y, 0.0f);
}

TEST(instantiateplane, LaysCopiesBehindOnePlaneLengthApart) {
    struct Case {
        int loopcounter;
        float ownZ;
        std::vector<float> z;
    };
    // Copy k stands at -k times the row's own z. With ownZ -20 that is 20, 40, 60, and with 15 it
    // is -15, -30. A count of zero or less lays nothing.
    for (const Case& c : {Case{0, -20, {}}, Case{-3, -20, {}}, Case{3, -20, {20, 40, 60}},
                          Case{2, 15, {-15, -30}}}) {
        EngineFixture f;
        lv::instantiateplane* row = nullptr;
        lv::GameObject* plane = nullptr;
        f.open([&](lv::Scene& s) {
            plane = &s.createObject("FieldPlane");
            plane->transform().setPosition({0, -50, 0});
            // The plane's own height and turn differ from the row's, so the checks below can tell
            // whose values a copy takes: x and y come from the row, and the rotation is reset to
            // none.
            plane->transform().setEulerAngles({0, 45, 0});
            auto& o = s.createObject("Row");
            o.transform().setPosition({4, 1, c.ownZ});
            row = &o.addComponent<lv::instantiateplane>();
            row->PlaneOfField = plane;
            row->loopcounter = c.loopcounter;
        });
        row->FieldPlaneInstantiate();
        std::vector<float> z;
        for (const auto& o : f.engine.activeScene()->objects()) {
            // Copies carry the same name as their model, so the model itself is left out by its
            // address.
            if (o->name() != "FieldPlane" || o.get() == plane) continue;
            z.push_back(o->transform().position().z);
            EXPECT_EQ(o->transform().position().x, 4.0f);
            EXPECT_EQ(o->transform().position().y, 1.0f);
            EXPECT_LT(lv::Quat::angle(o->transform().rotation(), lv::Quat::identity()), 1e-3f);
        }
        // Comparing whole lists checks the number and the order of the copies as well as their
        // places.
        EXPECT_EQ(z, c.z) << c.loopcounter;
        // The counter ends on the z of the last copy, or stays 0 when none was made.
        EXPECT_EQ(row->counter, c.z.empty() ? 0.0f : c.z.back());
    }
}

TEST(instantiateplane, AnAbsurdCountIsCutShort) {
    EngineFixture f;
    lv::instantiateplane* row = nullptr;
    f.open([&](lv::Scene& s) {
        auto& plane = s.createObject("FieldPlane");
        row = &s.createObject("Row").addComponent<lv::instantiateplane>();
        row->transform().setPosition({0, 0, 1});
        row->PlaneOfField = &plane;
        row->loopcounter = 2'000'000'000;
    });
    row->FieldPlaneInstantiate();
    // The name is shared by the model, which accounts for the 1 added to the limit.
    EXPECT_EQ(countNamed(*f.engine.activeScene(), "FieldPlane"),
              1 + lv::instantiateplane::kMaxCopies);
}

TEST(UpDownMovment, BobsBetweenItsPointsWithGameTime) {
    EngineFixture f;
    lv::UpDownMovment* bob = nullptr;
    f.open([&](lv::Scene& s) {
        bob = &s.createObject("Buoy").addComponent<lv::UpDownMovment>();
        bob->pos1 = {0, 0, 0};
        bob->pos2 = {0, 4, 0};
        bob->speed = 0.5f;
    });
    struct Step {
        float untilSeconds;
        float y;
    };
    // Game time × 0.5 bounces 0 → 1 → 0 every four seconds.
    for (const Step& s : {Step{1.0f, 2.0f}, Step{2.0f, 4.0f}, Step{3.0f, 2.0f}, Step{4.0f, 0.0f}}) {
        // Steps by what is left until the target time, so rounding to whole frames does not add up
        // over the four steps. At 3 s the product is 1.5, which bounces back to 0.5 and gives y =
        // 2.
        f.seconds(s.untilSeconds - static_cast<float>(f.engine.time().time));
        // The buoy covers 2 units a second, about 0.033 a frame, so the tolerance allows one frame
        // of error.
        EXPECT_NEAR(bob->transform().position().y, s.y, 0.05f) << s.untilSeconds;
    }
}

TEST(manager, ASceneWithTheManagerStartsRunningAndAudible) {
    EngineFixture f;
    // Pause and time scale belong to the engine rather than to a scene, so both are put in the
    // stopped state before opening. The manager has to undo them while the scene opens, since no
    // frame is stepped.
    lv::AudioListener::setPause(f.engine, true);
    f.engine.time().timeScale = 0.0f;
    f.open([](lv::Scene& s) { s.createObject("Manager").addComponent<lv::manager>(); });
    EXPECT_FALSE(lv::AudioListener::paused(f.engine));
    EXPECT_EQ(f.engine.time().timeScale, 1.0f);
}

namespace {

// A level controller as the level scene holds it, with just what these aids touch. Its object
// stays inactive so that its own start-up (vehicle, ads, store) stays out of these tests.
struct LevelStandIn : GameFixture {
    // Built from the engine of the base fixture, which exists before the members declared here.
    lv::VehicleService vehicles{engine};
    lv::GameLogic* level = nullptr;
    lv::GameObject* detach = nullptr;
    lv::GameObject* panel = nullptr;
    lv::Text* state = nullptr;
    lv::Animator* fuel = nullptr;
    lv::AudioSource* effects = nullptr;
    lv::VehicleController* tractor = nullptr;
    lv::GameObject* aid = nullptr;

    explicit LevelStandIn(std::function<void(lv::Scene&, lv::GameObject&)> addAid) {
        // Set before the scene opens, so that the service is there for components that start up in
        // it.
        platform.vehicles = &vehicles;
        open([&](lv::Scene& s) {
            auto& controller = s.createObject("GameLogic");
            controller.setActive(false);
            level = &controller.addComponent<lv::GameLogic>();
            detach = &s.createObject("DetachPoint");
            // This object and the panel begin inactive so that a test can see them being switched
            // on.
            detach->setActive(false);
            panel = &s.createObject("ObjectivePanel");
            panel->setActive(false);
            state = &s.createObject("GameState", panel).addComponent<lv::Text>();
            fuel = &s.createObject("FuelGauge").addComponent<lv::Animator>();
            effects = &s.createObject("Effects").addComponent<lv::AudioSource>();
            effects->playOnAwake = false;
            level->SceneObjToDEAttach = detach;
            level->objectivePanel = panel;
            level->GameState = state;
            level->FuelAnim = fuel;
            level->AudioSrce = effects;
            auto& t = s.createObject("Tractor");
            tractor = &t.addComponent<lv::VehicleController>();
            tractor->isPlayerVehicle = true;
            aid = &s.createObject("Aid");
            // Runs last, when the level's references are all filled in, so an added component
            // finds a complete level.
            addAid(s, *aid);
        });
        frames(1);
    }
};

}  // namespace

TEST(playerCOlliderCheck, FieldWorkDoneHoldsTheLevelAndAsksForTheDetach) {
    LevelStandIn f(
        [](lv::Scene&, lv::GameObject& o) { o.addComponent<lv::playerCOlliderCheck>(); });
    // Checked first, as the engine being off at the end means something only if it was running
    // before.
    ASSERT_TRUE(f.tractor->engineRunning);
    ASSERT_TRUE(f.aid->getComponent<lv::playerCOlliderCheck>()->call("FieldWorkDone"));
    EXPECT_TRUE(f.detach->activeSelf());
    EXPECT_TRUE(f.level->OnceTimeOfTimer);
    // A speed of 0 freezes the fuel gauge's animation where it stands.
    EXPECT_EQ(f.fuel->speed, 0.0f);
    EXPECT_TRUE(f.panel->activeSelf());
    EXPECT_EQ(f.state->text, "field has been cultivated now plz go and dettach the cultivator");
    EXPECT_FALSE(f.tractor->engineRunning);
}

TEST(playerCOlliderCheck, ItsWordsFollowThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* fieldDone;
        const char* gameOver;
    };
    for (const Case& c :
         {Case{"French", "Le champ est cultivé, va maintenant dételer le cultivateur",
               "Partie terminée"},
          Case{"japanese", "畑を耕し終えました。耕運機を切り離しに行こう", "ゲームオーバー"},
          // a language outside the nine reads the English words
          Case{"Klingon", "field has been cultivated now plz go and dettach the cultivator",
               "game over"}}) {
        LevelStandIn f(
            [](lv::Scene&, lv::GameObject& o) { o.addComponent<lv::playerCOlliderCheck>(); });
        // The language changes after the scene has started, so the words have to be looked up when
        // they are shown and not kept from start-up. The rows also mix capital and small first
        // letters in the language names.
        f.localization.setCurrentLanguage(c.language);
        f.aid->getComponent<lv::playerCOlliderCheck>()->FieldWorkDone();
        EXPECT_EQ(f.state->text, c.fieldDone) << c.language;
        f.engine.sendTriggerEnter(*f.aid, f.engine.activeScene()->createObject("lastdrive"));
        EXPECT_EQ(f.state->text, c.gameOver) << c.language;
    }
}

TEST(playerCOlliderCheck, OnlyTheLastDriveEndsTheGame) {
    LevelStandIn f(
        [](lv::Scene&, lv::GameObject& o) { o.addComponent<lv::playerCOlliderCheck>(); });
    f.state->text = "drive to the barn";
    // The name must match exactly: a trailing space or other capitals are enough to make the
    // object count as something else.
    for (const char* name : {"Tractor", "lastdrive ", "LastDrive"}) {
        lv::GameObject& other = f.engine.activeScene()->createObject(name);
        f.engine.sendTriggerEnter(*f.aid, other);
        EXPECT_EQ(f.state->text, "drive to the barn") << name;
    }
    f.engine.sendTriggerEnter(*f.aid, f.engine.activeScene()->createObject("lastdrive"));
    EXPECT_EQ(f.state->text, "game over");
}

TEST(playerCOlliderCheck, WithoutALevelControllerItLogsAndSkips) {
    LogCapture log;
    GameFixture f;
    lv::playerCOlliderCheck* aid = nullptr;
    f.open([&](lv::Scene& s) {
        aid = &s.createObject("Aid").addComponent<lv::playerCOlliderCheck>();
    });
    f.frames(1);
    // Both ways into the component are tried with no GameLogic in the scene; each has to return
    // without reaching for one.
    aid->FieldWorkDone();
    f.engine.sendTriggerEnter(aid->gameObject(), f.engine.activeScene()->createObject("lastdrive"));
    EXPECT_TRUE(log.saw("playerCOlliderCheck: no level controller"));
}

TEST(ButtonListnerCheck, EachClickSoundsTheHornOnceOnTheLevelEffects) {
    auto horn = lv::AudioClip::make("horn", 1.2f);
    lv::Button* button = nullptr;
    LevelStandIn f([&](lv::Scene&, lv::GameObject& o) {
        // The button is added before the component that listens to it, which needs it on the same
        // object. The pointer is written while LevelStandIn is being constructed, so it must be
        // declared ahead of f.
        button = &o.addComponent<lv::Button>();
        o.addComponent<lv::ButtonListnerCheck>().HornSound = horn;
    });
    ASSERT_TRUE(button->click());
    ASSERT_TRUE(button->click());
    ASSERT_EQ(f.effects->pendingOneShots().size(), 2u);
    EXPECT_EQ(f.effects->pendingOneShots()[0].clip, horn);
    // With the horn gone, its button no longer reaches it.
    f.engine.destroy(*f.aid->getComponent<lv::ButtonListnerCheck>());
    // One frame lets the destruction take effect. Only the listener is destroyed, so the button is
    // still there to be clicked, and the count must stay at two.
    f.frames(1);
    button->click();
    EXPECT_EQ(f.effects->oneShotCount(), 2u);
}

// The sky is full a few frames after the scene opens, not one cloud every few seconds, and the
// clouds do not all share the look of the one moment.
TEST(CloudSpawner, FillsTheSkyAsTheSceneOpensWithCloudsOfTheirOwnLook) {
    EngineFixture f;
    lv::CloudSpawner* spawner = nullptr;
    f.open([&](lv::Scene& s) {
        auto& box = s.createObject("Clouds");
        spawner = &box.addComponent<lv::CloudSpawner>();
        spawner->clusterx = 2000;
        spawner->clusterz = 2000;
        spawner->maxClouds = 6;
        // At this interval, spawning one cloud at a time would take minutes, so six clouds after
        // eight frames can only come from the filling at the start.
        spawner->spawnInterval = 30.0f;
        auto& cloud = s.createObject("Cloud");
        cloud.addComponent<lv::ParticleSystem>();
        cloud.addComponent<lv::cloud_self>().speed = 0.0f;
        cloud.setActive(false);
        spawner->cloud = &cloud;
    });
    f.frames(8);
    EXPECT_EQ(spawner->count, 6);
    std::vector<float> sizes;
    for (lv::GameObject* c : spawner->gameObject().children()) {
        if (!c->activeSelf()) continue;
        const float size = c->getComponent<lv::ParticleSystem>()->startSize;
        // Keeps each distinct size once. Sizes are random whole numbers and two clouds may happen
        // to agree, so the test asks for at least four different ones among six.
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    EXPECT_GT(sizes.size(), 3u);
}

// A fire burns at full strength until it is sprayed, thins and shrinks as the sprayed steps
// count up, and its embers and smoke stop with its flames.
TEST(FireLook, DiesDownAsTheSprayingCountsUpAndStopsWithTheFlames) {
    EngineFixture f;
    // The fire reads this local through sprayedSteps, so assigning to it here plays the part of
    // the spraying.
    int sprayed = 0;
    lv::ParticleSystem *flames = nullptr, *embers = nullptr, *smoke = nullptr;
    lv::FireLook* look = nullptr;
    f.open([&](lv::Scene& s) {
        auto& fire = s.createObject("fire1");
        auto system = [&](const char* name, float rate) {
            auto& o = s.createObject(name, &fire);
            auto& p = o.addComponent<lv::ParticleSystem>();
            p.emissionRate = rate;
            p.startSize = 4.0f;
            return &p;
        };
        flames = system("Flames", 100.0f);
        embers = system("Embers", 20.0f);
        smoke = system("FireSmoke", 10.0f);
        look = &fire.addComponent<lv::FireLook>();
        look->flames = flames;
        look->embers = embers;
        look->smoke = smoke;
        look->sprayedSteps = &sprayed;
        look->outAfter = 500;
    });
    // Lets the fire start with its systems at their own rates, which are the full strength that
    // later values are scaled from.
    f.frames(2);
    EXPECT_FLOAT_EQ(look->strength(), 1.0f);
    EXPECT_FLOAT_EQ(flames->emissionRate, 100.0f);
    EXPECT_FLOAT_EQ(flames->startSize, 4.0f);
    sprayed = 250;
    f.frames(1);
    // 250 of 500 steps leave 1 - 250/500 = 0.5, and each system's rate is halved from its own
    // start value.
    EXPECT_FLOAT_EQ(look->strength(), 0.5f);
    EXPECT_FLOAT_EQ(flames->emissionRate, 50.0f);
    EXPECT_FLOAT_EQ(embers->emissionRate, 10.0f);
    EXPECT_FLOAT_EQ(smoke->emissionRate, 5.0f);
    EXPECT_LT(flames->startSize, 4.0f);
    // Nearly out, it still shows a little until the rule puts the flames out.
    sprayed = 499;
    // One step short of the end, plain proportion would leave 1/500 of the flames' rate, 0.2,
    // which is small but not zero.
    f.frames(1);
    EXPECT_GT(flames->emissionRate, 0.0f);
    EXPECT_TRUE(embers->isPlaying());
    // The count stays at 499 here, so the drop to zero strength comes from the flames having
    // stopped and not from the spraying.
    flames->Stop();
    f.frames(1);
    EXPECT_FLOAT_EQ(look->strength(), 0.0f);
    EXPECT_FALSE(embers->isPlaying());
    EXPECT_FALSE(smoke->isPlaying());
}

// A street of lamps lights only the few nearest the ground ahead of the camera, and the choice
// follows the camera down the street, fading rather than switching.
TEST(LampLights, LightsTheLampsAheadOfTheCameraAndFollowsIt) {
    EngineFixture f;
    lv::LampLights* street = nullptr;
    lv::GameObject* eye = nullptr;
    f.open([&](lv::Scene& s) {
        eye = &s.createObject("Eye");
        eye->addComponent<lv::Camera>();
        eye->transform().setPosition(Vec3{0, 3, -10});  // looking along +z
        street = &s.createObject("Street").addComponent<lv::LampLights>();
        street->lit = 2;
        street->lookAhead = 10.0f;
        street->intensity = 2.0f;
        // No fade at first, so each choice of lamps is complete after a single frame.
        street->fadeSeconds = 0.0f;
        for (int i = 0; i < 6; ++i) {
            auto& lamp = s.createObject("Lamp" + std::to_string(i));
            lamp.transform().setPosition(Vec3{4, 5, 10.0f * static_cast<float>(i)});
            auto& light = lamp.addComponent<lv::Light>();
            light.lightType = lv::LightType::Spot;
            // Differs from the street's 2.0 to show that the street's intensity replaces the
            // lamp's own.
            light.intensity = 5.0f;
            street->lamps.push_back(&light);
        }
    });
    f.frames(1);
    // One character per lamp in street order, so a failed check shows at a glance which lamps
    // burn.
    auto lit = [&] {
        std::string on;
        for (const lv::Light* l : street->lamps) on += l->intensity > 0.0f ? '1' : '0';
        return on;
    };
    // Ten metres ahead of the camera is z 0: lamps 0 and 1 are the nearest.
    EXPECT_EQ(lit(), "110000");
    EXPECT_FLOAT_EQ(street->lamps[0]->intensity, 2.0f);
    // The point ahead is now z = 36: lamp 4 at 40 is 4 away and lamp 3 at 30 is 6 away, nearer
    // than all the others.
    eye->transform().setPosition(Vec3{0, 3, 26});
    f.frames(1);
    EXPECT_EQ(lit(), "000110");
    // Turned round, the camera looks back down the street.
    eye->transform().setEulerAngles(Vec3{0, 180, 0});
    // Facing back from z = 26 the point is z = 16, so lamps 2 and 1 are nearest, at 4 and 6.
    f.frames(1);
    EXPECT_EQ(lit(), "011000");
    // With a fade, a lamp comes up over the fade and the one left behind goes down over it.
    street->fadeSeconds = 0.5f;
    // Still facing back, the point moves to z = 24. Lamp 2 stays chosen, lamp 3 joins it and lamp
    // 1 drops out.
    eye->transform().setPosition(Vec3{0, 3, 34});
    // Three frames are 0.05 s, a tenth of the fade, so both changing lamps are caught partway.
    f.frames(3);
    EXPECT_GT(street->lamps[3]->intensity, 0.0f);
    EXPECT_LT(street->lamps[3]->intensity, 2.0f);
    EXPECT_GT(street->lamps[1]->intensity, 0.0f);
    EXPECT_LT(street->lamps[1]->intensity, 2.0f);
    // Forty more frames last about 0.67 s, longer than the whole fade, so the change is finished.
    f.frames(40);
    EXPECT_EQ(lit(), "001100");
}
