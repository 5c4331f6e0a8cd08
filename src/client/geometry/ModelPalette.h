#pragma once

#include <cmath>
#include <numbers>

#include "engine/render/Color.h"

// The colours the model families share, so a window or a roof tile is the same on a barn, a
// church and a cottage; a family that wants its own shade of a part names it for itself.
namespace lv::models {

inline constexpr float kPi = std::numbers::pi_v<float>;

inline constexpr Color kTrim{0.92f, 0.9f, 0.85f, 1};
inline constexpr Color kWindow{0.14f, 0.2f, 0.26f, 1};
inline constexpr Color kTile{0.62f, 0.28f, 0.18f, 1};
inline constexpr Color kSlate{0.28f, 0.29f, 0.33f, 1};
inline constexpr Color kBark{0.36f, 0.25f, 0.15f, 1};
inline constexpr Color kDarkSteel{0.20f, 0.21f, 0.23f, 1};
inline constexpr Color kRubber{0.07f, 0.07f, 0.075f, 1};
inline constexpr Color kLamp{1.0f, 0.95f, 0.78f, 1};

// A grey that painted parts multiply with the material's colour: 1 is the colour as it is.
inline Color shade(float f) {
    return Color{f, f, f, 1};
}

// A fixed pseudo-random number in [0, 1) from an integer: the same plant every run.
inline float scatter(int i) {
    const float s = std::sin(static_cast<float>(i) * 12.9898f + 78.233f) * 43758.5453f;
    return s - std::floor(s);
}

}  // namespace lv::models
