/*
 * Pins down who owns render state: when a renderer gets its own copy of a shared material, which
 * camera counts as the main one, and how long a scene's sky lasts. Objects are built in a scene
 * through the engine fixture, then changed directly, and the answer is read back at once, mostly
 * without running frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineFixture.h"

using lv::Color;
using lv::Material;
using lv::MeshRenderer;
using lv::test::EngineFixture;

TEST(Renderer, MaterialAccessMakesAnOwnCopyOnce) {
    EngineFixture f;
    auto bale = std::make_shared<Material>("Bale", Color::white());
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
    f.open([&](lv::Scene& s) {
        a = &s.createObject("BaleA").addComponent<MeshRenderer>();
        b = &s.createObject("BaleB").addComponent<MeshRenderer>();
        a->sharedMaterial = b->sharedMaterial = bale;
    });
    // The first access replaces the renderer's sharedMaterial with a copy, so edits through this
    // reference leave bale, and BaleB which still points at it, unchanged.
    lv::Material& own = a->material();
    own.color = Color{1, 0, 0, 1};
    own.mainTextureScale = lv::Vec2{4, 4};
    EXPECT_EQ(&a->material(), &own);  // the second access keeps the same copy
    EXPECT_EQ(a->sharedMaterial.get(), &own);
    EXPECT_EQ(own.name, "Bale (Instance)");
    EXPECT_EQ(bale->color, Color::white());
    EXPECT_EQ(bale->mainTextureScale, (lv::Vec2{1, 1}));
    EXPECT_EQ(b->sharedMaterial, bale);

    // A copied object shares the copy's look but tints its own.
    lv::GameObject& clone = f.engine.instantiate(a->gameObject());
    auto* c = clone.getComponent<MeshRenderer>();
    ASSERT_NE(c, nullptr);
    // Cloning copies the pointer, not the material; the split happens only at the material() call
    // below, which is why black does not reach own.
    EXPECT_EQ(c->sharedMaterial.get(), &own);
    c->material().color = Color::black();
    EXPECT_EQ(own.color, (Color{1, 0, 0, 1}));

    // Assigning a new shared material means the next access copies again.
    a->sharedMaterial = bale;
    // Whether a copy is due depends on the material now assigned, not on the renderer having made
    // one before.
    EXPECT_NE(&a->material(), bale.get());
    // Nothing set: a default look rather than a crash.
    b->sharedMaterial = nullptr;
    EXPECT_EQ(b->material().name, "Default-Material (Instance)");
}

TEST(Camera, MainIsTheTaggedEnabledCameraElseTheFirstEnabledOne) {
    EngineFixture f;
    lv::Camera* side = nullptr;
    lv::Camera* tagged = nullptr;
    f.open([&](lv::Scene& s) {
        // Created before the tagged camera, so picking simply the first enabled one would fail the
        // first check.
        side = &s.createObject("SideCam").addComponent<lv::Camera>();
        auto& o = s.createObject("Main Camera");
        o.setTag("MainCamera");
        tagged = &o.addComponent<lv::Camera>();
    });
    EXPECT_EQ(lv::Camera::main(f.engine), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(lv::Camera::main(f.engine), side);
    // The camera component itself stays enabled here; its inactive object is enough to rule it
    // out, leaving no candidate and a null result.
    side->gameObject().setActive(false);
    EXPECT_EQ(lv::Camera::main(f.engine), nullptr);
}

TEST(RenderSettings, EachSceneStartsFromTheDefaultSky) {
    EngineFixture f;
    auto night = std::make_shared<Material>("NightBox");
    f.engine.sceneRegistry().add("13", [&](lv::Scene& s) {
        s.createObject("GameLogic");
        lv::RenderSettings::of(s.engine()).skybox = night;
    });
    f.engine.sceneRegistry().add("Garage", [](lv::Scene& s) { s.createObject("Garage"); });
    f.engine.openScene("13");
    EXPECT_EQ(lv::RenderSettings::of(f.engine).skybox, night);
    // Running frames must not reset the sky; only opening another scene does.
    f.frames(2);
    EXPECT_EQ(lv::RenderSettings::of(f.engine).skybox, night);
    f.engine.openScene("Garage");
    EXPECT_EQ(lv::RenderSettings::of(f.engine).skybox, nullptr);
}
