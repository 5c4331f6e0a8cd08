#pragma once

#include <cstdint>

#include "engine/math/Vec3.h"

namespace lv {

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule, Ground };

// Everything the physics world builds from one collider, in the collider object's own space.
// The world keeps the description it built and compares it each step, so a field changed by
// game code is picked up without a call.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    bool trigger = false;
    int direction = 1;  // capsule axis: 0 x, 1 y, 2 z
    Vec3 center{};
    Vec3 size{1.0f, 1.0f, 1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    float friction = 0.6f;
    float bounciness = 0.0f;

    bool operator==(const ShapeDesc&) const = default;
};

}  // namespace lv
