#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace lv {

// Sits on a canvas of the level's thumb controls. While any of the level's outcome, pause or
// offer panels is up the controls are put away, so no pedal or stick is drawn over a screen that
// stops the driving; when play resumes they come back. It gives back only what it took away:
// the vehicle offer hides the driving controls itself and brings them back when it closes.
class ControlsUnderPanels : public Component {
    LV_COMPONENT(ControlsUnderPanels)
public:
    std::vector<GameObject*> Panels;  // any of them up covers the controls

    void lateUpdate() override;

private:
    bool anyPanelUp() const;
    bool hidden_ = false;
};

}  // namespace lv
