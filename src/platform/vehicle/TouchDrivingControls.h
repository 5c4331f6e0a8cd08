#pragma once

#include "engine/core/Component.h"
#include "platform/vehicle/ControlMode.h"

namespace lv {

class GameObject;

// The driving package's on-screen controls: the pedals in every mode, and the steering of the
// phone's control mode — left and right buttons, a steering wheel to drag, or a level marker
// for tilting. Each frame it shows the steering of the mode now set, so a change in the
// settings panel takes effect at once. Whatever reads the pointer (a touch screen, the desktop
// client) finds the controls here and feeds the vehicle service while they are held.
class TouchDrivingControls : public Component {
    LV_COMPONENT(TouchDrivingControls)
public:
    GameObject* AccelerateButton = nullptr;
    GameObject* BrakeButton = nullptr;
    GameObject* LeftButton = nullptr;
    GameObject* RightButton = nullptr;
    GameObject* SteeringWheel = nullptr;
    GameObject* TiltMarker = nullptr;

    // The mode whose steering is shown (the vehicle service's, or buttons without one).
    ControlMode shownMode() const { return shown_; }

    void start() override;
    void update() override;

private:
    void show(ControlMode mode);

    ControlMode shown_ = ControlMode::Buttons;
    bool placed_ = false;
};

}  // namespace lv
