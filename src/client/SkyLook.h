#pragma once

#include "engine/math/Vec3.h"

namespace lv {

class Material;

// The time of day of a scene's sky, from its skybox material. The game names its skies by
// texture ("skies/clear_noon", "skies/light_clouds", "skies/golden_hour", a night box...): the
// client paints a clear noon, a fresh morning with light clouds, a sunset and a moonlit night as
// gradients with sun, clouds or stars, tinted by the material's colour, and lights the land to
// match: where the sun stands, the colour of its light, the sky's light in the shade and the haze
// the far hills fade into. No material: a clear day.
struct SkyLook {
    enum class TimeOfDay { Morning, Noon, Sunset, Night };

    TimeOfDay time = TimeOfDay::Noon;
    Vec3 zenith{0.26f, 0.48f, 0.85f};
    Vec3 horizon{0.72f, 0.82f, 0.93f};
    Vec3 ground{0.36f, 0.34f, 0.30f};
    float sun = 1.0f;     // strength of the sun disc
    float clouds = 0.1f;  // 0..1 cover
    float stars = 0.0f;
    // Towards the sun (or the moon), for a scene that has no directional light of its own.
    Vec3 toSun{0.35f, 0.87f, -0.35f};
    // The light of a scene that has no directional light of its own, and how much of the
    // scene's ambient light the sky gives, in its colour: under a night sky a faint moon, not
    // the noon sun.
    Vec3 light{1.0f, 0.96f, 0.88f};
    float ambient = 1.0f;
    Vec3 ambientTint{1.0f, 1.0f, 1.0f};
    // The haze: the far land takes the horizon's colour, nearly all of it by `hazeDistance`.
    Vec3 haze{0.72f, 0.82f, 0.93f};
    float hazeDistance = 1100.0f;

    static SkyLook forMaterial(const Material* skybox);
};

}  // namespace lv
