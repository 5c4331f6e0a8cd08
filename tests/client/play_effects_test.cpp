// The particles of the sky and of play, simulated as the client does but without drawing: the
// scenes' own particle systems and what the play effects add from the game's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "client/BodyLean.h"
#include "client/ParticleField.h"
#include "client/PlayEffects.h"
#include "content/ContentFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "scenery/WheelSpin.h"
#include "scenery/cloud_self.h"

namespace lv {
namespace {

using test::ContentHost;
using test::StoreProfile;

struct PlayedScene {
    ContentHost game{"English"};
    ParticleField field;
    PlayEffects play;

    explicit PlayedScene(const std::string& scene) {
        game.arriveAt(scene, StoreProfile::Fresh);
        EXPECT_TRUE(game.host->open(scene)) << scene;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game.frames(1);
            const Time& t = game.engine().time();
            field.simulate(game.engine(), t.deltaTime, t.unscaledDeltaTime);
            play.update(game.engine(), field, t.deltaTime, t.unscaledDeltaTime);
        }
    }
    void closeObjective() {
        if (GameObject* close = game.engine().find("ObjectiveClose")) {
            if (auto* b = close->getComponent<Button>()) b->click();
        }
    }
};

// Each cloud's puffs are drawn at the size and turn its cloud_self gave it: the whole numbers
// of the sky's scale, brought to metres by the system's unit.
TEST(SkyClouds, PuffsTakeTheirCloudsStartSizeAndRotation) {
    for (const char* scene : {"MainMenu", "3"}) {
        SCOPED_TRACE(std::string("scene ") + scene);
        PlayedScene s(scene);
        s.frames(120);
        std::vector<cloud_self*> clouds;
        s.game.engine().findObjectsOfType<cloud_self>(clouds);
        ASSERT_FALSE(clouds.empty());
        for (cloud_self* cloud : clouds) {
            const auto* puffs = cloud->gameObject().getComponent<ParticleSystem>();
            ASSERT_NE(puffs, nullptr) << cloud->gameObject().name();
            EXPECT_EQ(puffs->kind, ParticleKind::Cloud);
            EXPECT_GE(puffs->startSize, 900.0f);
            EXPECT_LE(puffs->startSize, 2499.0f);
            const float metres = puffs->startSize * puffs->sizeUnit;
            const int emitter = s.field.emitterOf(*puffs);
            ASSERT_GE(emitter, 0);
            int seen = 0;
            for (const Particle& p : s.field.particles()) {
                if (p.emitter != emitter) continue;
                ++seen;
                EXPECT_EQ(p.look, ParticleLook::Cloud);
                EXPECT_EQ(p.rotation, puffs->startRotation);
                // They swell by a hundredth of their size a second, no more.
                EXPECT_GE(p.size, metres);
                EXPECT_LE(p.size, metres * (1.0f + 0.011f * p.age));
            }
            EXPECT_GT(seen, 3) << "a cloud is a heap of puffs";
        }
    }
}

// A cloud's puffs travel with it as it drifts, rather than staying where they came out.
TEST(SkyClouds, PuffsDriftWithTheirCloud) {
    PlayedScene s("MainMenu");
    s.frames(60);
    std::vector<cloud_self*> clouds;
    s.game.engine().findObjectsOfType<cloud_self>(clouds);
    ASSERT_FALSE(clouds.empty());
    const auto* puffs = clouds.front()->gameObject().getComponent<ParticleSystem>();
    ASSERT_NE(puffs, nullptr);
    auto middle = [&] {
        Vec3 sum{};
        int n = 0;
        for (const Particle& p : s.field.particles()) {
            if (p.emitter != s.field.emitterOf(*puffs)) continue;
            sum += p.position;
            ++n;
        }
        return n ? sum / static_cast<float>(n) : sum;
    };
    const Vec3 cloudBefore = clouds.front()->transform().position();
    const Vec3 puffsBefore = middle();
    s.frames(120);
    const Vec3 cloudMoved = clouds.front()->transform().position() - cloudBefore;
    const Vec3 puffsMoved = middle() - puffsBefore;
    ASSERT_GT(cloudMoved.length(), 2.0f);
    EXPECT_NEAR(puffsMoved.x, cloudMoved.x, 0.5f * cloudMoved.length());
    EXPECT_NEAR(puffsMoved.z, cloudMoved.z, 0.5f * cloudMoved.length());
}

// Driving a tractor: the wheels throw up more dust the faster it goes, and the exhaust smoke
// is darker under a heavy foot than when the engine is eased.
TEST(PlayEffectsInPlay, DustGrowsWithSpeedAndExhaustDarkensWithThrottle) {
    PlayedScene s("3");
    s.frames(40);
    s.closeObjective();
    ASSERT_TRUE(s.game.host->driveVehicle);
    auto measure = [&](float throttle) {
        s.game.host->driveVehicle(throttle, 0.0f);
        s.frames(150);
        float dust = 0.0f;
        double shade = 0.0;
        int smoke = 0;
        for (int i = 0; i < 60; ++i) {
            s.frames(1);
            dust += s.play.emittedLastFrame(PlayEffects::Dust);
            for (const Particle& p : s.field.particles()) {
                // Fresh smoke just out of the pipe, high above the wheels' dust.
                if (p.emitter != -1 || p.look != ParticleLook::Soft || p.age > 0.1f) continue;
                if (s.play.emittedLastFrame(PlayEffects::Exhaust) <= 0.0f) continue;
                if (p.position.y < 1.8f) continue;
                shade += (p.color.r + p.color.g + p.color.b) / 3.0f;
                ++smoke;
            }
        }
        return std::pair{dust, smoke ? shade / smoke : -1.0};
    };
    // However hard it works, the smoke thins out within a few metres of the pipe.
    auto smokeTop = [&] {
        float top = 0.0f;
        for (const Particle& p : s.field.particles()) {
            if (p.emitter != -1 || p.look != ParticleLook::Soft || p.position.y < 1.8f) continue;
            top = std::max(top, p.position.y);
            EXPECT_LT(p.size, 1.2f);
        }
        return top;
    };
    const auto [slowDust, easedShade] = measure(0.25f);
    const auto [fastDust, hardShade] = measure(1.0f);
    EXPECT_GT(fastDust, 1.5f * slowDust + 1.0f);
    ASSERT_GT(easedShade, 0.0);
    ASSERT_GT(hardShade, 0.0);
    EXPECT_LT(hardShade, easedShade - 0.1);
    EXPECT_GT(smokeTop(), 2.0f);
    EXPECT_LT(smokeTop(), 6.0f);
}

// Through the pond the wheels throw up water, not dust.
TEST(PlayEffectsInPlay, WheelsSplashThroughThePond) {
    PlayedScene s("3");
    s.frames(40);
    s.closeObjective();
    GameObject* pond = s.game.engine().find("Pond");
    ASSERT_NE(pond, nullptr);
    VehicleController* v = VehicleService::of(s.game.engine())->activePlayerVehicle();
    ASSERT_NE(v, nullptr);
    const Vec3 middle = pond->transform().position();
    v->transform().setPosition(Vec3{middle.x, 0.6f, middle.z - 4.0f});
    s.game.host->driveVehicle(1.0f, 0.0f);
    s.frames(20);
    float splash = 0.0f, dust = 0.0f;
    for (int i = 0; i < 40; ++i) {
        s.frames(1);
        splash += s.play.emittedLastFrame(PlayEffects::Splash);
        dust += s.play.emittedLastFrame(PlayEffects::Dust);
    }
    EXPECT_GT(splash, 3.0f);
    EXPECT_EQ(dust, 0.0f);
}

// The pools are sized once: a long stretch of a busy scene neither grows nor overflows them.
TEST(PlayEffectsInPlay, TheFieldNeverHoldsMoreThanItsPool) {
    PlayedScene s("9");
    s.frames(40);
    s.closeObjective();
    for (int i = 0; i < 10; ++i) {
        s.frames(60);
        EXPECT_LE(s.field.live(), ParticleField::kCapacity);
        EXPECT_EQ(s.field.particles().capacity(), ParticleField::kCapacity);
    }
    EXPECT_GT(s.field.live(), 0u);
}

// The tractor's body leans out of a turn and back upright on a straight; only its body: the
// wheels are drawn where they are.
TEST(BodyLeanInPlay, TheBodyRollsOutOfATurnAndTheWheelsStayPut) {
    PlayedScene s("3");
    BodyLean lean;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            s.frames(1);
            lean.update(s.game.engine(), s.game.engine().time().deltaTime);
        }
    };
    frames(40);
    s.closeObjective();
    s.game.host->driveVehicle(1.0f, 0.0f);
    frames(120);
    EXPECT_NEAR(lean.rollDegrees(), 0.0f, 0.3f);
    s.game.host->driveVehicle(1.0f, 1.0f);
    frames(60);
    const float right = lean.rollDegrees();
    s.game.host->driveVehicle(1.0f, -1.0f);
    frames(90);
    const float left = lean.rollDegrees();
    EXPECT_GT(right, 0.5f);
    EXPECT_LT(left, -0.5f);
    EXPECT_LE(std::fabs(left), BodyLean::maxRollDegrees);

    VehicleController* v = VehicleService::of(s.game.engine())->activePlayerVehicle();
    ASSERT_NE(v, nullptr);
    int body = 0, wheels = 0;
    std::vector<MeshRenderer*> renderers;
    s.game.engine().findObjectsOfType<MeshRenderer>(renderers);
    for (const MeshRenderer* r : renderers) {
        bool ours = false, wheel = false;
        for (const GameObject* o = &r->gameObject(); o; o = o->parent()) {
            wheel = wheel || o->getComponent<WheelSpin>() != nullptr;
            ours = ours || o == &v->gameObject();
        }
        if (!ours) continue;
        const Transform& t = r->transform();
        const Mat4 model = Mat4::trs(t.position(), t.rotation(), t.lossyScale());
        const Mat4 drawn = lean.apply(*r, model);
        float moved = 0.0f;
        for (int k = 0; k < 16; ++k) moved = std::max(moved, std::fabs(drawn.m[k] - model.m[k]));
        if (wheel) {
            EXPECT_EQ(moved, 0.0f) << r->gameObject().name();
            ++wheels;
        } else if (moved > 1e-3f) {
            ++body;
        }
    }
    EXPECT_GT(wheels, 0);
    EXPECT_GT(body, 0);
}

}  // namespace
}  // namespace lv
