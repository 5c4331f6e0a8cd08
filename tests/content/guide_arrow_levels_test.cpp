/*
 * Opens level scenes and checks that the guide arrow's waypoints fit the work around them. One
 * test carries the harvest arrow along its waypoints with hand-sent trigger events, and expects it
 * to hold until the field work, and later the unloading, is done. The other compares the fires'
 * positions with the first waypoint's box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "fieldwork/HarvesterTest.h"
#include "level/LevelSceneFixture.h"
#include "tutorial/LookAtGuide.h"

using lv::test::LevelSceneFixture;

namespace {

// A harvest level with the arrow over the combine; the arrow's sensor reports the waypoints
// the combine carries it through, as the physics does each step.
struct HarvestRun : LevelSceneFixture {
    lv::HarvesterTest* harvester = nullptr;
    lv::LookAtGuide* guide = nullptr;

    void open(const std::string& scene, int level) {
        lv::GameLogic& g = openLevel(scene, level);
        g.ObjectivePanelClose();
        frames(2);
        harvester = engine.findObjectOfType<lv::HarvesterTest>();
        ASSERT_NE(harvester, nullptr);
        guide = harvester->gameObject().getComponentInChildren<lv::LookAtGuide>(true);
        ASSERT_NE(guide, nullptr);
    }
    lv::GameObject& waypoint(int index) {
        return *guide->AllPoints[static_cast<std::size_t>(index)];
    }
    void through(lv::GameObject& point) {
        // The frame after the event lets the guide act on it before the test reads its target.
        engine.sendTriggerStay(guide->gameObject(), point);
        frames(1);
    }
    std::string target() const { return guide->RealTarget ? guide->RealTarget->name() : "none"; }
};

}  // namespace

TEST(GuideArrowInLevels, TheHarvestArrowLeadsOnToTheTruckAndTheLastDestination) {
    for (const char* scene : {"8", "12"}) {
        HarvestRun f;
        // Scene names are not level numbers: scene "12" is opened at level 11. The std::string
        // makes this compare text, not pointers.
        f.open(scene, scene == std::string("8") ? 8 : 11);
        lv::GameObject& combine = f.harvester->gameObject();
        lv::GameObject* entrance = f.engine.find("fieldindication", true);
        lv::GameObject* surface = f.engine.find("Filedzameen", true);
        ASSERT_NE(entrance, nullptr);
        ASSERT_NE(surface, nullptr);

        // Into the field: the combine hides the arrow, which still passes the entrance.
        f.engine.sendTriggerEnter(combine, *entrance);
        f.through(f.waypoint(0));
        f.engine.sendTriggerExit(combine, *entrance);
        f.engine.sendTriggerEnter(combine, *surface);
        f.through(f.waypoint(1));
        EXPECT_EQ(f.guide->a, 1) << scene;  // the crop waits for the harvest
        f.harvester->FieldWorkDone();
        f.through(f.waypoint(1));
        EXPECT_EQ(f.target(), "2") << scene;
        // The name alone would not show where the arrow leads, so the waypoint must also share the
        // truck's x.
        EXPECT_EQ(f.guide->RealTarget->transform().position().x,
                  f.engine.find("Truckotruck", true)->transform().position().x)
            << scene;

        // At the truck the arrow waits for the unloading, then points at the last destination.
        f.through(f.waypoint(2));
        EXPECT_EQ(f.target(), "2") << scene;
        // The flag is static, not part of this harvester, and stands in for the unloading. The
        // same waypoint that just held the arrow now lets it go on to "3".
        lv::HarvesterTest::eventbool[1] = true;
        f.through(f.waypoint(2));
        EXPECT_EQ(f.target(), "3") << scene;
    }
}

TEST(GuideArrowInLevels, OverFiresTheWorkWaypointHoldsEveryFire) {
    for (const char* scene : {"9", "7"}) {
        LevelSceneFixture f;
        f.openLevel(scene, scene == std::string("9") ? 7 : 3);
        lv::GameObject* points = f.engine.find("GuideWaypoints", true);
        ASSERT_NE(points, nullptr);
        lv::GameObject& work = *points->child(0);
        const lv::Vec3 middle = work.transform().position();
        const lv::Vec3 size = work.getComponent<lv::BoxCollider>()->size;
        for (const char* name : {"fire1", "fire2", "fire3"}) {
            const lv::Vec3 at = f.engine.find(name, true)->transform().position();
            // Half the size is the reach either side of the middle: a box 20 wide takes fires less
            // than 10 away, and one right on the edge fails. Height is not compared.
            EXPECT_LT(std::abs(at.x - middle.x), size.x / 2.0f) << scene << " " << name;
            EXPECT_LT(std::abs(at.z - middle.z), size.z / 2.0f) << scene << " " << name;
        }
    }
}
