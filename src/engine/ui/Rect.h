#pragma once

#include "engine/math/Vec2.h"

namespace lv {

// An axis-aligned rectangle in screen pixels, origin at the bottom-left, y up (the convention of
// the UI anchors). Clients that draw from the top-left use topLeftY().
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // The y of the top edge measured down from the top of a screen this high.
    constexpr float topLeftY(float screenHeight) const { return screenHeight - (y + height); }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace lv
