#pragma once

#include <string>

#include "engine/core/Component.h"

namespace lv {

class CutterController;

// Makes an arm button repeat its step every frame: while held (PointerDown .. PointerUp, for
// controls that report both), or for a short while after a tap (Press, for plain clicks), so a
// tap turns the arm by a visible amount instead of one frame's worth.
class CutterControllerHold : public Component {
    LV_COMPONENT(CutterControllerHold)
public:
    CutterController* Target = nullptr;
    std::string Operation;       // the step operation of the arm, e.g. "UpRotation"
    float repeatSeconds = 0.3f;  // how long one tap keeps stepping
    bool held = false;

    void Press();
    void PointerDown() { held = true; }
    // Also ends a tap's repeat: a held pointer clicks as it lets go, just before this.
    void PointerUp() {
        held = false;
        remaining_ = 0.0f;
    }

    void update() override;

private:
    float remaining_ = 0.0f;
};

}  // namespace lv
