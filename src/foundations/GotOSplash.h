#pragma once

#include "engine/core/Component.h"

namespace lv {

// The start scene's one component. On the very first run the start scene stays up until its own
// control moves on; every later run covers itself with the splash look and passes straight on.
class GotOSplash : public Component {
    LV_COMPONENT(GotOSplash)
public:
    GameObject* ffakeSplash = nullptr;  // a cover that looks like the splash screen

    // Bound to the start scene's control; the code never calls it.
    void UpdateScene();

    void awake() override;
};

}  // namespace lv
