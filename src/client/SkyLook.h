#pragma once

#include "engine/math/Vec3.h"

namespace lv {

class Material;

// The colours of the procedural sky for a scene's skybox material. The game names its skies by
// texture ("skies/clear_noon", "skies/golden_hour", a night box...); the client paints each as a
// gradient with sun, clouds or stars, tinted by the material's colour. No material: a clear day.
struct SkyLook {
    Vec3 zenith{0.26f, 0.48f, 0.85f};
    Vec3 horizon{0.76f, 0.85f, 0.95f};
    Vec3 ground{0.36f, 0.34f, 0.30f};
    float sun = 1.0f;     // strength of the sun disc
    float clouds = 0.0f;  // 0..1 cover
    float stars = 0.0f;
    // The light of a scene that has no directional light of its own, and how much of the
    // scene's ambient light the sky gives: under a night sky a faint moon, not the noon sun.
    Vec3 light{1.0f, 0.96f, 0.88f};
    float ambient = 1.0f;

    static SkyLook forMaterial(const Material* skybox);
};

}  // namespace lv
