#include "app/client/Frustum.h"

#include <gtest/gtest.h>

namespace lv {
namespace {

TEST(Frustum, KeepsWhatTheCameraSeesAndDropsTheRest) {
    // Camera at the origin looking along +z.
    const Mat4 vp = Mat4::perspective(60.0f, 16.0f / 9.0f, 0.3f, 100.0f) * Mat4::lookAt({0, 0, 0}, {0, 0, 1});
    const Frustum f(vp);
    EXPECT_TRUE(f.intersectsSphere({0, 0, 10}, 1));
    EXPECT_FALSE(f.intersectsSphere({0, 0, -10}, 1));      // behind
    EXPECT_FALSE(f.intersectsSphere({0, 0, 150}, 1));      // past the far plane
    EXPECT_FALSE(f.intersectsSphere({40, 0, 10}, 1));      // far off to the side
    EXPECT_FALSE(f.intersectsSphere({0, 30, 10}, 1));      // far above
    EXPECT_TRUE(f.intersectsSphere({0, 0, -1}, 1.5f));     // straddles the near plane
    EXPECT_TRUE(f.intersectsSphere({12, 0, 10}, 5));       // centre out, edge in
}

}  // namespace
}  // namespace lv

#include "app/client/SkyLook.h"
#include "engine/render/Material.h"

namespace lv {
namespace {

TEST(SkyLook, TheGamesSkiesByName) {
    const SkyLook day = SkyLook::forMaterial(nullptr);
    EXPECT_GT(day.zenith.z, day.zenith.x);  // blue above
    EXPECT_GT(day.sun, 0.5f);

    Material noon("Sky Clear Noon");
    noon.mainTexture = "skies/clear_noon";
    const SkyLook n = SkyLook::forMaterial(&noon);
    EXPECT_EQ(n.zenith, day.zenith);  // a white tint keeps the sky as it is

    Material clouds("Sky Light Clouds");
    clouds.mainTexture = "skies/light_clouds";
    EXPECT_GT(SkyLook::forMaterial(&clouds).clouds, 0.2f);

    Material golden("Sky Golden Hour");
    golden.mainTexture = "skies/golden_hour";
    const SkyLook g = SkyLook::forMaterial(&golden);
    EXPECT_GT(g.horizon.x, g.horizon.z);  // warm horizon

    Material night("NightSkyBox");
    const SkyLook dark = SkyLook::forMaterial(&night);
    EXPECT_LT(dark.zenith.x + dark.zenith.y + dark.zenith.z, 0.2f);
    EXPECT_EQ(dark.sun, 0.0f);
    EXPECT_GT(dark.stars, 0.0f);

    Material tinted("Sky", Color{0.5f, 0.5f, 0.5f, 1});
    EXPECT_NEAR(SkyLook::forMaterial(&tinted).zenith.z, day.zenith.z * 0.5f, 1e-5f);
}

}  // namespace
}  // namespace lv

#include "app/client/TextureLibrary.h"

namespace lv {
namespace {

TEST(TextureLibrary, TheGamesSurfacesByName) {
    EXPECT_EQ(TextureLibrary::kindOf("textures/field_grass"), "grass");
    EXPECT_EQ(TextureLibrary::kindOf("textures/field_cultivated"), "soil");
    EXPECT_EQ(TextureLibrary::kindOf("Wheat_Ripe"), "crop");
    EXPECT_EQ(TextureLibrary::kindOf("pond"), "water");
    EXPECT_EQ(TextureLibrary::kindOf("TreeBark"), "wood");
    EXPECT_EQ(TextureLibrary::kindOf("something"), "grain");
}

}  // namespace
}  // namespace lv
