#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace lv {

class Tutorial;

// The control the tutorial is talking about, for the screen to ring: the one its open panel
// explains, else the one its hint line asks for. Each panel text and each hint text of the
// tutorial has its control (or none) by index; a control not shown now is not pointed at.
// While the open panel says what the hint line says, the hint line is not drawn.
class TutorialFocus : public Component {
    LV_COMPONENT(TutorialFocus)
public:
    Tutorial* tutorial = nullptr;
    std::vector<GameObject*> panelControls;  // by panel text (`TutorialStrings`)
    std::vector<GameObject*> hintControls;   // by hint text (`TutorialMsg`)
    GameObject* focus = nullptr;             // what to ring now; null for nothing

    void lateUpdate() override;
};

}  // namespace lv
