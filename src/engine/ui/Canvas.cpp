/*
 * Works out the scale of a canvas for a window size, and walks up the parents to find the
 * outermost canvas or one that is switched off.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/ReflectHelpers.h"

namespace lv {

LV_REFLECT(Canvas)

void Canvas::reflect(TypeBuilder<Canvas>& t) {
    t.field(LV_MEMBER(Canvas, sortingOrder)).field(LV_MEMBER(Canvas, matchWidthOrHeight));
    vec2Field(t, "referenceResolution", &Canvas::referenceResolution);
}

float Canvas::scaleFactor(Vec2 screenSize) const {
    // Written as negated tests so that NaN, which fails every comparison, also ends here and never
    // reaches the logarithms.
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) ||
        !(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) {
        return 1.0f;
    }
    // Blended in log space, so a window twice as wide and half as high keeps the scale at 1.
    const float w = std::log2(screenSize.x / referenceResolution.x);
    const float h = std::log2(screenSize.y / referenceResolution.y);
    const float match = Mathf::clamp01(matchWidthOrHeight);
    // With the default 1280x720 and a match of 0.5, a 2560x720 window gives w = 1, h = 0 and a
    // scale of 2^0.5, about 1.41.
    return std::exp2(w + (h - w) * match);
}

Canvas* Canvas::rootCanvas(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // The walk goes on after a hit, so a canvas further up replaces a nearer one.
        if (Canvas* c = o->getComponent<Canvas>()) root = c;
    }
    return root;
}

bool Canvas::shown(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (Canvas* c = o->getComponent<Canvas>(); c && !c->enabled()) return false;
    }
    return true;
}

}  // namespace lv
