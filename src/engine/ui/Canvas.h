#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace lv {

class GameObject;

// The root of a group of UI widgets. Switching the component off hides its whole subtree (the
// way the game shows and hides its screens); widgets under a hidden canvas cannot be clicked.
// A root canvas covers the screen, laid out for `referenceResolution` and scaled to the window.
class Canvas : public Component {
    LV_COMPONENT(Canvas)
public:
    int sortingOrder = 0;  // higher draws on top
    Vec2 referenceResolution{1280.0f, 720.0f};
    // 0 scales with the width, 1 with the height, in between a blend of the two.
    float matchWidthOrHeight = 0.5f;

    // Reference pixels to screen pixels for a window of this size.
    float scaleFactor(Vec2 screenSize) const;

    // The outermost canvas on the object or above it; null when it is under none.
    static Canvas* rootCanvas(const GameObject& object);
    // The object is active and no canvas on it or above it is switched off.
    static bool shown(const GameObject& object);
};

}  // namespace lv
