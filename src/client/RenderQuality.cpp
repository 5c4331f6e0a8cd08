#include "client/RenderQuality.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <type_traits>

namespace lv {

RenderQuality RenderQuality::clamped(RenderQuality q) {
    q.shadowMapSize = q.shadowMapSize <= 0 ? 0 : std::clamp(q.shadowMapSize, 256, 4096);
    q.samples = std::clamp(q.samples, 0, 8);
    // Not a number falls back to the full resolution.
    q.sceneScale = q.sceneScale >= 0.25f  ? std::min(q.sceneScale, 1.0f)
                   : q.sceneScale < 0.25f ? 0.25f
                                          : 1.0f;
    // A scaled scene is copied onto the window: the window's samples would smooth only the UI,
    // not worth what they cost.
    if (q.sceneScale < 1.0f) q.samples = 0;
    return q;
}

RenderQuality RenderQuality::fromText(const char* text) {
    RenderQuality q;
    const char* at = text;
    // Each field in turn; one missing or unreadable keeps the desktop's.
    auto next = [&at](auto parse, auto& field) {
        char* end = nullptr;
        const auto value = parse(at, &end);
        if (end != at) field = static_cast<std::remove_reference_t<decltype(field)>>(value);
        at = end;
    };
    auto integer = [](const char* s, char** end) { return std::strtol(s, end, 10); };
    next(integer, q.shadowMapSize);
    next(integer, q.samples);
    next([](const char* s, char** end) { return std::strtof(s, end); }, q.sceneScale);
    long lean = 0;
    next(integer, lean);
    q.lean = lean != 0;
    return q;
}

const RenderQuality& RenderQuality::current() {
    static const RenderQuality quality = [] {
        RenderQuality q;
#ifdef __EMSCRIPTEN__
        // clang-format off
        q.shadowMapSize = EM_ASM_INT({
            var q = Module.loamvaleQuality || {};
            return typeof q.shadowMap === "number" ? q.shadowMap : $0;
        }, q.shadowMapSize);
        q.samples = EM_ASM_INT({
            var q = Module.loamvaleQuality || {};
            return typeof q.samples === "number" ? q.samples : $0;
        }, q.samples);
        q.sceneScale = static_cast<float>(EM_ASM_DOUBLE({
            var q = Module.loamvaleQuality || {};
            return typeof q.scale === "number" ? q.scale : $0;
        }, q.sceneScale));
        q.lean = EM_ASM_INT({
            var q = Module.loamvaleQuality || {};
            return q.lean ? 1 : 0;
        }) != 0;
        // clang-format on
#else
        // LOAMVALE_QUALITY="shadowMap samples scale [lean]" (for measuring a tier on the
        // desktop).
        if (const char* env = std::getenv("LOAMVALE_QUALITY")) q = fromText(env);
#endif
        return clamped(q);
    }();
    return quality;
}

}  // namespace lv
