#pragma once

#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace lv {

class Canvas;
class Engine;
class GameObject;

// Where the tappable widgets of the open scene are, worked out from the scene's layout for a
// window of a given size: what a tap lands on, where a slider is, and the controls the keyboard
// focus steps over. The UI draws what these say is there, so a tap lands on what the player
// saw, and the input can be tried against the layout without drawing.
class TapTargets {
public:
    // Walks every shown canvas (by sorting order, later widgets on top) for `screen` pixels.
    void collect(Engine& engine, Vec2 screen);

    // The object under a point (window pixels, y down from the top): the topmost raycast
    // target, or null.
    GameObject* hit(Engine& engine, Vec2 pointTopLeft) const;
    // Where that object is (window pixels, y up), for sliders following a drag.
    bool rectOf(const GameObject& object, Rect& out) const;

    // Keyboard and game controller focus over the controls a player can work now. The next
    // (step 1) or previous (-1) in drawing order, wrapping; the first when `from` is not among
    // them. Empty when there is none.
    ObjectHandle nextControl(ObjectHandle from, int step) const;
    // The nearest control from `from` in a direction (screen, y up); `from` when none lies there.
    ObjectHandle nearestControl(ObjectHandle from, Vec2 direction) const;
    bool isControl(ObjectHandle h) const;

private:
    struct Target {
        ObjectHandle object;
        Rect rect;  // y up
    };

    void walk(GameObject& object);

    std::vector<Canvas*> canvases_;
    std::vector<Target> targets_;
    std::vector<Target> controls_;
    std::vector<const GameObject*> hiddenGraphics_;
    Vec2 screen_{};
};

}  // namespace lv
