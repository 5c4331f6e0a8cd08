#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/ContentFixture.h"
#include "engine/render/MeshRenderer.h"

namespace lv {
namespace {

using test::ContentHost;
using test::StoreProfile;

// What may still be drawn as a bare primitive shape: the ground and the crops laid on it as
// flat cover, markers and arrows that point the way, glass, and the level's own volumes.
// Everything else a player looks at is a model.
const std::set<std::string>& allowedPrimitives() {
    static const std::set<std::string> names{
        // ground, roads, crop cover and field surfaces
        "Grass", "Field", "NorthMeadow", "SouthMeadow", "YoungCrop", "RipeWheat", "Ploughed",
        "Asphalt", "Furrows", "GarageFloor", "ShowroomWall", "Turntable", "field",
        // markers and arrows that show where to go
        "GuideArrow", "GuideArrowLook", "FieldIndication", "FieldIndicationLook", "fieldindication",
        "LastDestination", "LastDestinationLook", "lastdriveLook", "Arrow", "ArrowLook",
        "GuideArrowTip", "LandingPad", "TutorialCultivatorAttachyLook",
        "TutorialCultivatorDEAttachyLook",
        // glass, flowing water and the billboard's pictures, which show a texture flat
        "GreenhouseGlass", "StreamWater", "Pond", "LakeWater", "BillboardPoster", "BillboardSign"};
    return names;
}

TEST(Models, EveryDrawnObjectOfEveryLookedAtSceneIsAModel) {
    const char* scenes[] = {"MainMenu",
                            "garage",
                            "CarSelection",
                            "RecomendedScene",
                            "LevelSelect",
                            "1",
                            "2",
                            "3",
                            "4",
                            "7",
                            "8",
                            "9",
                            "10",
                            "11",
                            "12",
                            "13",
                            "15"};
    for (const char* scene : scenes) {
        SCOPED_TRACE(std::string("scene ") + scene);
        ContentHost game("English");
        game.arriveAt(scene, StoreProfile::Fresh);
        ASSERT_TRUE(game.host->open(scene));
        std::map<std::string, int> bare;
        test::forEachObject(game.engine(), [&bare](GameObject& o) {
            for (const auto& c : o.components()) {
                auto* r = dynamic_cast<MeshRenderer*>(c.get());
                if (!r || r->drawsModel() || r->mesh == MeshKind::None) continue;
                if (allowedPrimitives().count(o.name())) continue;
                // The showroom's floors and plinths are numbered by their slot.
                if (o.name().starts_with("ShowroomFloor") || o.name().starts_with("Plinth"))
                    continue;
                ++bare[o.name()];
            }
        });
        std::string list;
        for (const auto& [name, n] : bare) list += " " + name + " (" + std::to_string(n) + ")";
        EXPECT_TRUE(bare.empty()) << "drawn as bare primitives:" << list;
    }
}

}  // namespace
}  // namespace lv
