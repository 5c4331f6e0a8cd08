#pragma once

#include "engine/core/Component.h"

namespace lv {

class RectLayout;

// A strip of content wider than the screen that the player slides sideways: a drag that starts
// off the controls carries it along, the mouse wheel turns it, and it stops at its ends. The
// content is moved by its layout's position, so what is drawn and what is tapped move together.
class MapScroll : public Component {
    LV_COMPONENT(MapScroll)
public:
    RectLayout* content = nullptr;  // the sliding strip, anchored at its left edge
    float contentWidth = 0.0f;      // reference pixels
    float viewWidth = 1280.0f;      // the width of the screen it is seen through
    float offset = 0.0f;            // how far the strip has slid left, 0..contentWidth-viewWidth
    float wheelStep = 160.0f;       // reference pixels per notch of the wheel
    // Screen pixels per reference pixel, told by the window that draws the strip (touches come
    // in screen pixels).
    float pixelsPerUnit = 1.0f;

    // Slides so that `x` (reference pixels from the strip's left edge) stands in the middle of
    // the view, as far as the ends allow.
    void centreOn(float x);
    float maxOffset() const;

    void update() override;

private:
    void apply();
};

}  // namespace lv
