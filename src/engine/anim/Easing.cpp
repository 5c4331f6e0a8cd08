/*
 * Turns linear progress into eased progress for a chosen shape, and finds a shape by its name.
 * Input is clamped to 0..1, but Back and Elastic results can leave that range for a while. Out
 * shapes mirror their In shapes as 1 - In(1 - t), and InOut shapes join two half-size pieces at t
 * = 0.5. fromName() depends on the name table having the same order as the Ease enumerators.
 */
#include "engine/anim/Easing.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace lv {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas joined where the value touches 1. Each later piece shifts t to the middle of its
// arc and adds the arc's lowest value: t = 0.5 falls in the second piece and gives about 0.7656.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The position in this table is cast straight to Ease, so a new shape needs its name at the
// matching index.
constexpr std::array<std::string_view, 28> kNames = {
    "Linear",       "InQuad",   "OutQuad",   "InOutQuad",  "InCubic",   "OutCubic",
    "InOutCubic",   "InQuart",  "OutQuart",  "InOutQuart", "InSine",    "OutSine",
    "InOutSine",    "InExpo",   "OutExpo",   "InOutExpo",  "InCirc",    "OutCirc",
    "InOutCirc",    "InBack",   "OutBack",   "InOutBack",  "InElastic", "OutElastic",
    "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
// Only the size is compared with the last enumerator; two swapped names would still compile.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Easing::evaluate(Ease ease, float t) {
    // NaN is replaced first because it would fail the end tests below and spread through the
    // formulas.
    t = std::isnan(t) ? 0.0f : Mathf::clamp01(t);
    // The ends are exact for every shape, so a finished tween lands exactly on its target.
    if (t == 0.0f || t == 1.0f) return t;
    constexpr float pi = Mathf::PI;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at the middle; 0.25 maps to 0.125 and 0.75 to 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            const float u = 1.0f - t;
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            const float u = 1.0f - t;
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InSine:
            return 1.0f - std::cos(t * pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * pi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(pi * t));
        case Ease::InExpo:
            // The formula alone gives 2^-10, about 0.001, at t = 0, so it needs the early return
            // above to start from exactly 0.
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f
                       ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                       : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InBack:
            // Dips below 0 before rising: t = 0.5 gives about -0.088.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // Here u runs from -1 to 0, so the dip of InBack becomes an overshoot: t = 0.5 gives
            // about 1.088.
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            const float u = 2.0f * t;
            // The first half ends at 0.5 when u reaches 1, where the second formula with v = -1
            // also gives 0.5.
            if (u < 1.0f) return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f);
        }
        case Ease::InElastic:
            // A sine wave scaled by a growing power of two, so the swings widen towards the end; t
            // = 0.5 gives about -0.016.
            return -std::exp2(10.0f * t - 10.0f) *
                   std::sin((10.0f * t - 10.75f) * (2.0f * pi / 3.0f));
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * pi / 3.0f)) +
                   1.0f;
        case Ease::InOutElastic: {
            const float k = 2.0f * pi / 4.5f;
            return t < 0.5f
                       ? -0.5f * std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * k)
                       : 0.5f * std::exp2(-20.0f * t + 10.0f) *
                                 std::sin((20.0f * t - 11.125f) * k) +
                             1.0f;
        }
        case Ease::InBounce:
            // The bounce played backwards: t = 0.5 gives 1 - 0.7656, about 0.234.
            return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            // Each half runs a full bounce at double speed and half height, so t = 0.25 gives
            // about 0.117.
            return t < 0.5f ? 0.5f * (1.0f - outBounce(1.0f - 2.0f * t))
                            : 0.5f * (1.0f + outBounce(2.0f * t - 1.0f));
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

bool Easing::fromName(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    // `out` is untouched on failure, so a caller's preset default survives an unknown name.
    // Matching is exact, including case.
    return false;
}

}  // namespace lv
