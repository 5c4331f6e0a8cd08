#pragma once

#include "engine/core/Component.h"

namespace lv {

class Tutorial;

// On the walking character of the tractor tutorial: walking into the trigger named "InVehicle"
// beside the tractor ends the walk.
class TutorialThird : public Component {
    LV_COMPONENT(TutorialThird)
public:
    static constexpr const char* vehicleTrigger = "InVehicle";

    Tutorial* tutorial = nullptr;  // found in the scene when left empty

    void start() override;
    void onTriggerEnter(GameObject& other) override;
};

}  // namespace lv
