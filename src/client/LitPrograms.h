#pragma once

#include <array>
#include <memory>

#include "client/LocalLights.h"
#include "client/ShaderProgram.h"

namespace lv {

// Which build of the lit shader a batch needs (see the variants in SceneShaders.h).
struct LitVariant {
    int surface = 0;  // 0 plain, 1 grass or track, 2 field rows, 3 untextured ground, 4 water
    int shadows = 0;  // 0 none, 1 one tap, 2 soft
    bool localLights = false;
    int fog = 0;        // 0 none, 1 linear, 2 exp, 3 exp2
    bool lean = false;  // the cheaper shading of a slow renderer's lower quality steps
};

// One build of the lit shader with the places of the uniforms the renderer sets, and the pass
// whose shared uniforms it last received.
struct LitProgram {
    explicit LitProgram(const char* defines);

    ShaderProgram program;
    int uViewProj, uLightViewProj, uToLight, uLightColor, uLightLinear, uAmbient, uCameraPos;
    int uFog, uFogColor, uSkyZenith, uSkyHorizon, uTime, uTexture, uShadow, uVariation;
    int uColor, uTexST;
    LocalLights::Places lights;
    unsigned pass = 0;
};

// The lit shader's builds, each compiled the first time a batch asks for it and kept: a scene
// uses a handful of the combinations, and none pays for what it does not draw.
class LitPrograms {
public:
    static constexpr int kSurfaces = 5, kFogModes = 4;

    // The build for `variant`, or null when it did not compile (already logged): the batch is
    // then skipped. Out-of-range values are taken as the plain surface and no fog.
    LitProgram* get(LitVariant variant);

private:
    static constexpr std::size_t kBuilds = kSurfaces * 3 * 2 * kFogModes * 2;
    std::array<std::unique_ptr<LitProgram>, kBuilds> built_{};
    std::array<bool, kBuilds> failed_{};
};

}  // namespace lv
