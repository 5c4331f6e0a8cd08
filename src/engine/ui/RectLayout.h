#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace lv {

// Where a widget sits inside its parent's rectangle. The anchors are fractions of the parent
// (0,0 bottom-left, 1,1 top-right); `anchoredPosition` places the pivot relative to the anchor
// point and `sizeDelta` adds to the anchored span, both in reference pixels of the canvas.
class RectLayout : public Component {
    LV_COMPONENT(RectLayout)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle in screen pixels, through the layouts above it. Under no canvas, or on a
    // root canvas, the parent is the whole screen.
    Rect worldRect(Vec2 screenSize) const;

    // Sets the anchors, pivot and size of a fixed-size widget at one anchor point.
    void place(Vec2 anchor, Vec2 position, Vec2 size);
    // Stretches across the parent, inset by `margin` reference pixels on every side.
    void stretch(float margin = 0.0f);
};

}  // namespace lv
