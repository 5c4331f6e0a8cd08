#include "client/SkyLook.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/render/Material.h"

namespace lv {

SkyLook SkyLook::forMaterial(const Material* skybox) {
    SkyLook s;
    if (!skybox) return s;
    std::string name = skybox->mainTexture + " " + skybox->name;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto has = [&](const char* w) { return name.find(w) != std::string::npos; };
    if (has("night") || has("moon") || has("star")) {
        s.zenith = {0.015f, 0.02f, 0.06f};
        s.horizon = {0.06f, 0.08f, 0.15f};
        s.ground = {0.03f, 0.03f, 0.04f};
        s.sun = 0.0f;
        s.stars = 1.0f;
        s.light = {0.16f, 0.20f, 0.32f};
        s.ambient = 0.45f;
    } else if (has("golden") || has("sunset") || has("dusk") || has("evening")) {
        s.zenith = {0.30f, 0.36f, 0.62f};
        s.horizon = {1.0f, 0.70f, 0.42f};
        s.ground = {0.30f, 0.24f, 0.20f};
        s.clouds = 0.25f;
    } else if (has("cloud") || has("overcast")) {
        s.zenith = {0.40f, 0.55f, 0.78f};
        s.horizon = {0.80f, 0.85f, 0.90f};
        s.clouds = 0.55f;
        s.sun = 0.6f;
    }
    const Color c = skybox->color;
    const Vec3 tint{c.r, c.g, c.b};
    s.zenith = Vec3::scale(s.zenith, tint);
    s.horizon = Vec3::scale(s.horizon, tint);
    s.ground = Vec3::scale(s.ground, tint);
    return s;
}

}  // namespace lv
