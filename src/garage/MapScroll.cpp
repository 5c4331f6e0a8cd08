/*
 * Slides a wide strip under the view by drag, wheel or a direct request. Both update and centreOn
 * change only offset, then leave it to apply to clamp the value and move the content.
 */
#include "garage/MapScroll.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"

namespace lv {

LV_REFLECT(MapScroll)

void MapScroll::reflect(TypeBuilder<MapScroll>& t) {
    t.field(LV_MEMBER(MapScroll, content))
        .field(LV_MEMBER(MapScroll, contentWidth))
        .field(LV_MEMBER(MapScroll, viewWidth))
        .field(LV_MEMBER(MapScroll, offset))
        .field(LV_MEMBER(MapScroll, wheelStep))
        .field(LV_MEMBER(MapScroll, pixelsPerUnit))
        .op("centreOn", &MapScroll::centreOn);
}

float MapScroll::maxOffset() const {
    // A strip narrower than the view gives 0, not a negative limit, which std::clamp in apply
    // could not accept as its upper bound.
    return std::max(0.0f, contentWidth - viewWidth);
}

void MapScroll::centreOn(float x) {
    // With a view of 1280, x = 1000 gives an offset of 360.
    offset = x - viewWidth * 0.5f;
    apply();
}

void MapScroll::apply() {
    offset = std::clamp(offset, 0.0f, maxOffset());
    if (content) content->anchoredPosition.x = -offset;
}

void MapScroll::update() {
    const Input& input = engine().input();
    // The floor keeps the division below from meeting zero.
    const float unit = std::max(0.01f, pixelsPerUnit);
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.getTouch(i);
        if (t.phase == TouchPhase::Moved) offset -= t.deltaPosition.x / unit;
    }
    // Turned towards the player the wheel slides on to the later levels, away back again.
    offset -= input.getAxis("Mouse ScrollWheel") * wheelStep;
    apply();
}

}  // namespace lv
