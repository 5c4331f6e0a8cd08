#include <gtest/gtest.h>

#include "client/SkyLook.h"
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
    // A scene without a sun of its own is lit by a faint bluish moon, with less sky light.
    EXPECT_LT(dark.light.x + dark.light.y + dark.light.z,
              0.25f * (day.light.x + day.light.y + day.light.z));
    EXPECT_GT(dark.light.z, dark.light.x);
    EXPECT_LT(dark.ambient, day.ambient);

    // The three daytime skies are three times of day, each lighting the land its own way.
    EXPECT_EQ(n.time, SkyLook::TimeOfDay::Noon);
    EXPECT_EQ(SkyLook::forMaterial(&clouds).time, SkyLook::TimeOfDay::Morning);
    EXPECT_EQ(g.time, SkyLook::TimeOfDay::Sunset);
    EXPECT_EQ(dark.time, SkyLook::TimeOfDay::Night);
    const SkyLook m = SkyLook::forMaterial(&clouds);
    EXPECT_GT(n.toSun.y, m.toSun.y);  // the noon sun stands highest
    EXPECT_GT(m.toSun.y, g.toSun.y);  // the setting sun lowest
    EXPECT_GT(g.toSun.y, 0.0f);       // but still up
    EXPECT_NEAR(g.toSun.length(), 1.0f, 1e-4f);
    EXPECT_GT(g.light.x, g.light.z * 2.0f);  // a warm light at sunset
    EXPECT_GT(dark.light.z, dark.light.x);
    // The haze the land fades into is the horizon's colour, or the hills end at a line.
    for (const SkyLook& s : {n, m, g, dark}) {
        EXPECT_NEAR(s.haze.x, s.horizon.x, 0.1f);
        EXPECT_NEAR(s.haze.y, s.horizon.y, 0.1f);
        EXPECT_NEAR(s.haze.z, s.horizon.z, 0.1f);
    }

    Material tinted("Sky", Color{0.5f, 0.5f, 0.5f, 1});
    EXPECT_NEAR(SkyLook::forMaterial(&tinted).zenith.z, day.zenith.z * 0.5f, 1e-5f);
}

}  // namespace
}  // namespace lv
