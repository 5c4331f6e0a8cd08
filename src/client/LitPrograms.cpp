/*
 * Compiles builds of one lit shader pair on demand, told apart by a block of defines. A request is
 * first brought into range, then turned into an index shared by two tables, one owning the
 * finished builds and one marking the failures. Uniform places are looked up once, while a build
 * is constructed.
 */
#include "client/LitPrograms.h"

#include <algorithm>
#include <cstdio>

#include "client/SceneShaders.h"

namespace lv {

LitProgram::LitProgram(const char* defines)
    : program(shaders::litVertex, shaders::litFragment, "lit", defines) {
    const ShaderProgram& p = program;
    uViewProj = p.uniform("uViewProj");
    uLightViewProj = p.uniform("uLightViewProj");
    uToLight = p.uniform("uToLight");
    uLightColor = p.uniform("uLightColor");
    uLightLinear = p.uniform("uLightLinear");
    uAmbient = p.uniform("uAmbient");
    uCameraPos = p.uniform("uCameraPos");
    uFog = p.uniform("uFog");
    uFogColor = p.uniform("uFogColor");
    uSkyZenith = p.uniform("uSkyZenith");
    uSkyHorizon = p.uniform("uSkyHorizon");
    uTime = p.uniform("uTime");
    uTexture = p.uniform("uTexture");
    uShadow = p.uniform("uShadow");
    uVariation = p.uniform("uVariation");
    uColor = p.uniform("uColor");
    uTexST = p.uniform("uTexST");
    lights = LocalLights::placesIn(p);
}

LitProgram* LitPrograms::get(LitVariant v) {
    if (v.surface < 0 || v.surface >= kSurfaces) v.surface = 0;
    if (v.fog < 0 || v.fog >= kFogModes) v.fog = 0;
    v.shadows = std::clamp(v.shadows, 0, 2);
    // Mixed-radix index, surface varying fastest, then shadows, local lights, fog and lean. The
    // highest request (4, 2, true, 3, true) gives 4 + 5 * (2 + 3 * (1 + 2 * 7)) = 239, the last of
    // the 240 slots, so the clamping above must come first.
    const auto index = static_cast<std::size_t>(
        v.surface + kSurfaces * (v.shadows + 3 * ((v.localLights ? 1 : 0) +
                                                  2 * (v.fog + kFogModes * (v.lean ? 1 : 0)))));
    if (built_[index]) return built_[index].get();
    // A failed build is remembered, so later batches do not compile it again.
    if (failed_[index]) return nullptr;
    char defines[160];
    std::snprintf(defines, sizeof defines,
                  "#define SURFACE %d\n#define SHADOWS %d\n#define LOCAL_LIGHTS %d\n#define FOG "
                  "%d\n#define LEAN %d\n",
                  v.surface, v.shadows, v.localLights ? 1 : 0, v.fog, v.lean ? 1 : 0);
    auto built = std::make_unique<LitProgram>(defines);
    if (!built->program.valid()) {
        failed_[index] = true;
        return nullptr;
    }
    built_[index] = std::move(built);
    return built_[index].get();
}

}  // namespace lv
