/*
 * Compares the panels with hidden_ once a frame and switches the canvas only when that changes.
 */
#include "level/ControlsUnderPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace lv {

LV_REFLECT(ControlsUnderPanels)

void ControlsUnderPanels::reflect(TypeBuilder<ControlsUnderPanels>& t) {
    t.field("Panels", &ControlsUnderPanels::Panels);
}

bool ControlsUnderPanels::anyPanelUp() const {
    for (const GameObject* panel : Panels) {
        // A panel that is on under a switched-off parent does not count.
        if (panel && panel->activeInHierarchy()) return true;
    }
    return false;
}

void ControlsUnderPanels::lateUpdate() {
    Canvas* canvas = gameObject().getComponent<Canvas>();
    if (!canvas) return;
    const bool covered = anyPanelUp();
    // A canvas something else has already disabled is not marked hidden_, so it is not enabled
    // here later.
    if (covered && !hidden_ && canvas->enabled()) {
        canvas->setEnabled(false);
        hidden_ = true;
    } else if (!covered && hidden_) {
        canvas->setEnabled(true);
        hidden_ = false;
    }
}

}  // namespace lv
