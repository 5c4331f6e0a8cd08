/*
 * Computes a widget's screen rectangle by recursing up to the root canvas, or to the topmost
 * object when there is none, starting there from the full screen and applying each layout on the
 * way back down. One scale, taken from the root canvas, serves the whole chain. Nothing is cached,
 * so each worldRect() call walks the parents again.
 */
#include "engine/ui/RectLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/ReflectHelpers.h"
#include "engine/ui/Canvas.h"

namespace lv {

LV_REFLECT(RectLayout)

void RectLayout::reflect(TypeBuilder<RectLayout>& t) {
    vec2Field(t, "anchorMin", &RectLayout::anchorMin);
    vec2Field(t, "anchorMax", &RectLayout::anchorMax);
    vec2Field(t, "pivot", &RectLayout::pivot);
    vec2Field(t, "anchoredPosition", &RectLayout::anchoredPosition);
    vec2Field(t, "sizeDelta", &RectLayout::sizeDelta);
}

namespace {

Rect layoutIn(const RectLayout& layout, const Rect& parent, float scale) {
    const Vec2 lo = parent.min() + Vec2::scale(parent.size(), layout.anchorMin);
    const Vec2 hi = parent.min() + Vec2::scale(parent.size(), layout.anchorMax);
    // With both anchors at one point the span is zero and sizeDelta alone is the size; only
    // sizeDelta is scaled, as the span is already in screen pixels.
    const Vec2 size = (hi - lo) + layout.sizeDelta * scale;
    const Vec2 anchorPoint = lo + Vec2::scale(hi - lo, layout.pivot);
    const Vec2 pivotAt = anchorPoint + layout.anchoredPosition * scale;
    // Under a 1280x720 parent at scale 1, the default layout has its pivot at (640, 360) and a
    // size of 100x100, so the origin is (590, 310).
    const Vec2 origin = pivotAt - Vec2::scale(size, layout.pivot);
    return Rect{origin.x, origin.y, size.x, size.y};
}

bool isRootCanvas(const GameObject& o) {
    const Canvas* c = o.getComponent<Canvas>();
    return c && Canvas::rootCanvas(o) == c;
}

// An object without a layout passes its parent's rectangle on to its children.
Rect rectOf(const GameObject& o, Vec2 screen, float scale) {
    // Tested before the layout is looked up, so a RectLayout on the root canvas itself has no
    // effect on the result.
    if (isRootCanvas(o)) return Rect{0.0f, 0.0f, screen.x, screen.y};
    const Rect container =
        o.parent() ? rectOf(*o.parent(), screen, scale) : Rect{0.0f, 0.0f, screen.x, screen.y};
    const RectLayout* layout = o.getComponent<RectLayout>();
    return layout ? layoutIn(*layout, container, scale) : container;
}

}  // namespace

Rect RectLayout::worldRect(Vec2 screenSize) const {
    const Canvas* root = Canvas::rootCanvas(gameObject());
    const float scale = root ? root->scaleFactor(screenSize) : 1.0f;
    return rectOf(gameObject(), screenSize, scale);
}

void RectLayout::place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectLayout::stretch(float margin) {
    anchorMin = Vec2{0.0f, 0.0f};
    anchorMax = Vec2{1.0f, 1.0f};
    pivot = Vec2{0.5f, 0.5f};
    anchoredPosition = Vec2{0.0f, 0.0f};
    // Twice the margin, because the centred pivot splits the loss between both sides: a margin of
    // 10 gives -20, or 10 at each edge.
    sizeDelta = Vec2{-2.0f * margin, -2.0f * margin};
}

}  // namespace lv
