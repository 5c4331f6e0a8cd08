#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Vec2.h"

namespace lv {

// How big a label may be drawn to stay inside its box: its own size when it fits (wrapped at
// the box's width), else a step smaller at a time down to `floorShare` of it. A word longer
// than its box, or more lines than its box holds, shrinks the label instead of spilling out.
struct TextFit {
    static constexpr float floorShare = 0.55f;

    // A line's height holds room above and below the letters: a box may be that much shorter.
    static bool fits(Vec2 size, Vec2 box) {
        constexpr float slack = 2.0f;  // rounding of the scale and of glyph edges
        return size.x <= box.x + slack && size.y <= box.y * 1.15f + slack;
    }

    // `measure(px)` is the laid-out size (Vec2) of the text at `px` pixels, wrapped at the
    // box's width.
    template <class Measure>
    static int pixelSize(int wanted, Vec2 box, Measure&& measure) {
        if (fits(measure(wanted), box)) return wanted;
        const int smallest = std::max(6, static_cast<int>(std::floor(wanted * floorShare)));
        int px = wanted;
        while (px > smallest) {
            px = std::max(smallest, static_cast<int>(std::floor(static_cast<float>(px) * 0.9f)));
            if (fits(measure(px), box)) return px;
        }
        return smallest;
    }
};

}  // namespace lv
