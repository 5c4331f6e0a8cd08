#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentFixture.h"
#include "content/scenery/DistantLand.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "level/GameLogic.h"
#include "scenery/BIRDSCONTROLLER.h"
#include "scenery/CloudSpawner.h"
#include "scenery/randomwalk.h"

namespace lv {
namespace {

using test::ContentHost;
using test::StoreProfile;

struct Look {
    int meshes = 0;
    int colliders = 0;
    std::set<std::string> pieces;  // names of the drawn pieces
};

Look lookOf(GameObject& root) {
    Look look;
    test::forEachObject(root, [&look](GameObject& o) {
        if (o.getComponent<MeshRenderer>()) {
            ++look.meshes;
            look.pieces.insert(o.name());
        }
        if (o.getComponent<BoxCollider>() || o.getComponent<SphereCollider>()) ++look.colliders;
    });
    return look;
}

template <class T>
int countUnder(GameObject& root) {
    int n = 0;
    test::forEachObject(root, [&n](GameObject& o) { n += o.getComponent<T>() ? 1 : 0; });
    return n;
}

const char* const kLevelScenes[] = {"1", "2",  "3",  "4",  "7",  "8",
                                    "9", "10", "11", "12", "13", "15"};

// A level scene as a fresh player reaches it; null, with a failure, when it does not open.
GameLogic* openLevel(ContentHost& game, const char* scene) {
    game.arriveAt(scene, StoreProfile::Fresh);
    if (!game.host->open(scene)) {
        ADD_FAILURE() << "scene " << scene << " does not open";
        return nullptr;
    }
    auto* logic = game.engine().findObjectOfType<GameLogic>();
    if (!logic) ADD_FAILURE() << "scene " << scene << " has no GameLogic";
    return logic;
}

// Each band of the campaign shows land of its own, and none of it gets in the machines' way.
TEST(LandDressing, EveryLevelSceneHasFiveDistinctSurroundingsForTheEyeOnly) {
    for (const char* scene : kLevelScenes) {
        SCOPED_TRACE(std::string("scene ") + scene);
        ContentHost game("English");
        GameLogic* logic = openLevel(game, scene);
        if (!logic) continue;
        ASSERT_EQ(logic->farmingEnv.size(), 5u);
        std::vector<Look> looks;
        for (GameObject* env : logic->farmingEnv) {
            ASSERT_NE(env, nullptr);
            looks.push_back(lookOf(*env));
            EXPECT_GE(looks.back().meshes, 12) << env->name();
            EXPECT_EQ(looks.back().colliders, 0) << env->name();
        }
        for (std::size_t a = 1; a < looks.size(); ++a) {
            for (std::size_t b = a + 1; b < looks.size(); ++b) {
                EXPECT_NE(looks[a].pieces, looks[b].pieces)
                    << "variants " << a << " and " << b << " look alike";
            }
        }
        GameObject& base = *logic->farmingEnv[0];
        EXPECT_GT(countUnder<BIRDSCONTROLLER>(base), 0);
        EXPECT_GT(countUnder<randomwalk>(base), 0);
        EXPECT_EQ(countUnder<CloudSpawner>(base), 1);
    }
}

// The models a scene's own country is drawn with.
std::set<std::string> modelsOf(GameObject& root) {
    std::set<std::string> names;
    test::forEachObject(root, [&names](GameObject& o) {
        if (auto* r = o.getComponent<MeshRenderer>(); r && !r->meshName.empty())
            names.insert(r->meshName);
    });
    return names;
}

// A player knows where they are: every level scene shows something no other scene has.
TEST(LandDressing, EveryLevelSceneHasALandmarkOfItsOwn) {
    std::vector<std::pair<std::string, std::set<std::string>>> countries;
    for (const char* scene : kLevelScenes) {
        ContentHost game("English");
        GameLogic* logic = openLevel(game, scene);
        if (!logic || logic->farmingEnv.empty()) continue;
        countries.emplace_back(scene, modelsOf(*logic->farmingEnv[0]));
    }
    ASSERT_EQ(countries.size(), std::size(kLevelScenes));
    for (const auto& [scene, models] : countries) {
        std::set<std::string> own = models;
        for (const auto& [other, theirs] : countries) {
            if (other == scene) continue;
            for (const std::string& m : theirs) own.erase(m);
        }
        EXPECT_FALSE(own.empty()) << "scene " << scene << " shows nothing of its own";
    }
}

// The dressing keeps off the ground the level is played on: no building, tree or prop stands
// within a few metres of any of the level's own volumes, colliders and machines (the barn once
// stood over the delivery road's end). Ground cover (tracks, roads, water) may run under them;
// what flies high (birds, clouds) is above them.
TEST(LandDressing, NothingStandsOnTheGroundTheMachinesWork) {
    const std::set<std::string> groundCover{"track.dirt", "road.segment", "yard.gravel",
                                            "water.pond", "water.sheet",  "pond.bank",
                                            "lilypads",   "LakeWater"};
    constexpr float kMargin = 4.0f;
    struct Footprint {
        std::string name;
        float x0, x1, z0, z1;
    };
    for (const char* scene : kLevelScenes) {
        SCOPED_TRACE(std::string("scene ") + scene);
        ContentHost game("English");
        GameLogic* logic = openLevel(game, scene);
        if (!logic || logic->farmingEnv.empty()) continue;
        std::set<const GameObject*> dressing;
        for (GameObject* env : logic->farmingEnv) {
            test::forEachObject(*env, [&dressing](GameObject& o) { dressing.insert(&o); });
        }
        std::vector<Footprint> work;
        test::forEachObject(game.engine(), [&](GameObject& o) {
            if (dressing.count(&o)) return;
            const auto* box = o.getComponent<BoxCollider>();
            const auto* ball = o.getComponent<SphereCollider>();
            if (!box && !ball) return;
            const Vec3 p = o.transform().position();
            const Vec3 s = o.transform().lossyScale();
            Vec3 c = p, half{ball ? ball->radius : 0.0f, 0, ball ? ball->radius : 0.0f};
            if (box) {
                c = p + Vec3{box->center.x * s.x, 0, box->center.z * s.z};
                half = Vec3{std::fabs(box->size.x * s.x), 0, std::fabs(box->size.z * s.z)} * 0.5f;
            }
            work.push_back({o.name(), c.x - half.x - kMargin, c.x + half.x + kMargin,
                            c.z - half.z - kMargin, c.z + half.z + kMargin});
        });
        ASSERT_FALSE(work.empty());
        for (const GameObject* o : dressing) {
            auto* r = o->getComponent<MeshRenderer>();
            if (!r || r->meshName.empty() || groundCover.count(r->meshName)) continue;
            const Vec3 p = o->transform().position();
            if (p.y > 20.0f) continue;
            for (const Footprint& f : work) {
                if (p.x > f.x0 && p.x < f.x1 && p.z > f.z0 && p.z < f.z1) {
                    ADD_FAILURE() << o->name() << " at (" << p.x << ", " << p.z << ") stands by "
                                  << f.name;
                    break;
                }
            }
        }
    }
}

// The level controller shows the base and the band's own variant; the dressing must be there
// to be shown in every band.
TEST(LandDressing, TheBandsVariantIsShownAndDrawn) {
    struct Band {
        int level;
        int variant;  // -1: the base alone
    };
    for (const Band& band : {Band{2, -1}, Band{14, 1}, Band{26, 2}, Band{38, 3}, Band{50, 4}}) {
        SCOPED_TRACE("level " + std::to_string(band.level));
        ContentHost game("English");
        game.arriveAt("1", StoreProfile::Seasoned);
        game.store().setInt(ProgressKeys::LevelReal, band.level);
        ASSERT_TRUE(game.host->open("1"));
        game.frames(2);
        auto* logic = game.engine().findObjectOfType<GameLogic>();
        ASSERT_NE(logic, nullptr);
        for (int i = 0; i < 5; ++i) {
            const bool shown = i == 0 || i == band.variant;
            EXPECT_EQ(logic->farmingEnv[i]->activeInHierarchy(), shown) << "variant " << i;
        }
    }
}

// The menu's farm is alive: its birds fly and its clouds come.
TEST(LandDressing, TheMainMenuFarmHasBirdsCattleAndClouds) {
    ContentHost game("English");
    game.arriveAt("MainMenu", StoreProfile::Fresh);
    ASSERT_TRUE(game.host->open("MainMenu"));
    GameObject* farm = game.engine().find("Environmnet");
    ASSERT_NE(farm, nullptr);
    EXPECT_GT(countUnder<randomwalk>(*farm), 0);
    EXPECT_EQ(countUnder<CloudSpawner>(*farm), 1);
    std::vector<BIRDSCONTROLLER*> birds;
    test::forEachObject(*farm, [&birds](GameObject& o) {
        if (auto* b = o.getComponent<BIRDSCONTROLLER>()) birds.push_back(b);
    });
    ASSERT_FALSE(birds.empty());
    const Vec3 before = birds.front()->transform().position();
    game.frames(240);
    EXPECT_GT(Vec3::distance(before, birds.front()->transform().position()), 1.0f);
    EXPECT_GT(game.engine().findObjectOfType<CloudSpawner>()->count, 0);
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

// The horn on the driving controls sounds through the level's own source.
TEST(LevelScenery, TheHornButtonSoundsTheHorn) {
    test::ContentHost game("English");
    game.arriveAt("2", test::StoreProfile::Seasoned);
    ASSERT_TRUE(game.host->open("2"));
    game.frames(2);
    GameObject* horn = game.engine().find("HornButton");
    ASSERT_NE(horn, nullptr);
    auto* logic = game.engine().findObjectOfType<GameLogic>();
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(logic->AudioSrce, nullptr);
    const std::size_t before = logic->AudioSrce->pendingOneShots().size();
    ASSERT_TRUE(horn->getComponent<Button>()->click());
    ASSERT_EQ(logic->AudioSrce->pendingOneShots().size(), before + 1);
    EXPECT_EQ(logic->AudioSrce->pendingOneShots().back().clip->name, "sfx/horn");
}

// The physics ground is endless, but the eye needs something under the wheels too: every
// vehicle of a level starts over a drawn flat piece at ground level, out to the tree belts.
TEST(LandDressing, GroundIsDrawnUnderEveryVehicleAndOutToTheBelts) {
    for (const char* scene : kLevelScenes) {
        SCOPED_TRACE(std::string("scene ") + scene);
        ContentHost game("English");
        GameLogic* logic = openLevel(game, scene);
        if (!logic) continue;
        std::vector<std::pair<Vec3, Vec3>> flats;  // centre and size of each drawn flat piece
        for (GameObject* root : game.engine().activeScene()->roots()) {
            test::forEachObject(*root, [&flats](GameObject& o) {
                const MeshRenderer* r = o.getComponent<MeshRenderer>();
                if (!r || !o.activeInHierarchy()) return;
                const Vec3 p = o.transform().position();
                if (p.y <= -0.5f || p.y >= 0.1f) return;
                // The land to the horizon counts with its flat part.
                float halfWidth = 0.0f, halfDepth = 0.0f;
                if (r->drawsModel() && DistantLand::flatPart(r->meshName, halfWidth, halfDepth)) {
                    flats.emplace_back(p, Vec3{2 * halfWidth, 0, 2 * halfDepth});
                } else if (!r->drawsModel() && r->mesh == MeshKind::Plane) {
                    flats.emplace_back(p, o.transform().lossyScale());
                }
            });
        }
        const auto covered = [&flats](float x, float z) {
            for (const auto& [c, size] : flats) {
                if (std::abs(x - c.x) <= size.x / 2 && std::abs(z - c.z) <= size.z / 2) return true;
            }
            return false;
        };
        for (GameObject* v : logic->AllTractor) {
            if (!v) continue;
            const Vec3 at = v->transform().position();
            EXPECT_TRUE(covered(at.x, at.z)) << v->name() << " at " << at.x << ", " << at.z;
        }
        for (const auto& [x, z] :
             {std::pair{-120.0f, 0.0f}, {360.0f, 0.0f}, {117.0f, -160.0f}, {117.0f, 160.0f}}) {
            EXPECT_TRUE(covered(x, z)) << "nothing drawn at " << x << ", " << z;
        }
    }
}

}  // namespace
}  // namespace lv
