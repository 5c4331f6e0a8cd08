/*
 * Picks a sky by looking for words in the skybox material's texture and name, then tints it with
 * the material's colour. The struct's defaults are the noon sky, and at most one preset is laid
 * over them. A field that a preset leaves alone, such as the stars in the morning, keeps its noon
 * value.
 */
#include "client/SkyLook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/render/Material.h"

namespace lv {

namespace {

// A direction from the sun's height above the horizon and its bearing, both in degrees; the
// bearing turns from +z (north, where the levels' farmsteads lie) towards +x.
Vec3 towards(float elevation, float bearing) {
    // Gives a vector of length one, up to rounding: a height of 24 and a bearing of 120 make about
    // (0.79, 0.41, -0.46).
    const float e = elevation * 0.0174533f, b = bearing * 0.0174533f;
    return Vec3{std::cos(e) * std::sin(b), std::sin(e), std::cos(e) * std::cos(b)};
}

void morning(SkyLook& s) {
    s.time = SkyLook::TimeOfDay::Morning;
    s.zenith = {0.30f, 0.52f, 0.84f};
    s.horizon = {0.86f, 0.86f, 0.84f};
    s.ground = {0.40f, 0.38f, 0.34f};
    s.clouds = 0.45f;
    s.sun = 0.9f;
    // Low in the east, behind the player's right shoulder at the start: long soft shadows.
    s.toSun = towards(24.0f, 120.0f);
    s.light = {1.0f, 0.88f, 0.72f};
    s.ambient = 1.05f;
    s.ambientTint = {0.92f, 0.98f, 1.08f};
    s.haze = {0.84f, 0.85f, 0.85f};
    s.hazeDistance = 1000.0f;
}

void sunset(SkyLook& s) {
    s.time = SkyLook::TimeOfDay::Sunset;
    s.zenith = {0.24f, 0.30f, 0.56f};
    s.horizon = {1.0f, 0.64f, 0.38f};
    s.ground = {0.30f, 0.24f, 0.20f};
    s.clouds = 0.3f;
    s.sun = 1.2f;
    // The negative bearing puts the sun on the -x side, across from the morning's.
    s.toSun = towards(10.0f, -115.0f);
    s.light = {1.0f, 0.62f, 0.36f};
    s.ambient = 0.85f;
    s.ambientTint = {1.05f, 0.86f, 0.92f};
    s.haze = {0.94f, 0.65f, 0.44f};
    s.hazeDistance = 900.0f;
}

void night(SkyLook& s) {
    s.time = SkyLook::TimeOfDay::Night;
    s.zenith = {0.015f, 0.02f, 0.06f};
    s.horizon = {0.06f, 0.08f, 0.15f};
    s.ground = {0.03f, 0.03f, 0.04f};
    // No sun disc, yet toSun and light are still set: they now stand for the moon.
    s.sun = 0.0f;
    s.clouds = 0.0f;
    s.stars = 1.0f;
    s.toSun = towards(40.0f, -30.0f);
    s.light = {0.16f, 0.20f, 0.32f};
    s.ambient = 0.45f;
    s.ambientTint = {0.8f, 0.9f, 1.2f};
    s.haze = {0.05f, 0.07f, 0.13f};
    s.hazeDistance = 700.0f;
}

}  // namespace

SkyLook SkyLook::forMaterial(const Material* skybox) {
    SkyLook s;
    if (!skybox) return s;
    // The space keeps a word from forming across the end of the texture and the start of the name.
    std::string name = skybox->mainTexture + " " + skybox->name;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto has = [&](const char* w) { return name.find(w) != std::string::npos; };
    // The first group that matches wins, so "night_clouds" is a night and "sunset_clouds" a
    // sunset. Words count anywhere, as in "midnight"; with no match the sky stays noon.
    if (has("night") || has("moon") || has("star")) {
        night(s);
    } else if (has("golden") || has("sunset") || has("dusk") || has("evening")) {
        sunset(s);
    } else if (has("cloud") || has("morning") || has("dawn") || has("overcast")) {
        morning(s);
    }
    // Tinting comes last so that it reaches every sky, noon included. Haze is tinted along with
    // the horizon, to keep far land in step with the sky behind it; light and ambientTint are left
    // as they are.
    const Color c = skybox->color;
    const Vec3 tint{c.r, c.g, c.b};
    s.zenith = Vec3::scale(s.zenith, tint);
    s.horizon = Vec3::scale(s.horizon, tint);
    s.ground = Vec3::scale(s.ground, tint);
    s.haze = Vec3::scale(s.haze, tint);
    return s;
}

}  // namespace lv
