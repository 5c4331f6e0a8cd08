#pragma once

#include "engine/core/Component.h"

namespace lv {

// The arm of the forestry machine, worked part by part from on-screen buttons: the turret turns
// about the vertical, the main arm tilts within its limits, the second joint turns about its own
// x axis. The selected part's button is shown yellow. The tree detector rides on `Collider`,
// which follows the cutting head.
class CutterController : public Component {
    LV_COMPONENT(CutterController)
public:
    GameObject* MainRotatingBody = nullptr;  // part 1; only transforms are used
    GameObject* mainArm_default = nullptr;   // part 2
    GameObject* Secon_Arm_Joint = nullptr;   // part 3
    GameObject* Chain_Machine = nullptr;
    GameObject* Collider = nullptr;
    int ValueOfA = 1;
    float sped = 30.0f;
    float speedx = 1.0f;
    float minClamp = 0.0f;
    float maxClamp = 45.0f;
    float xRotation = 0.0f;
    GameObject* Button1 = nullptr;
    GameObject* Button2 = nullptr;
    GameObject* Button3 = nullptr;

    void buttonControlBodyPart(int valueOfAF);
    void LeftRoatation();
    void Rightoatation();
    void UpRotation();
    void DownRotation();
    void localeulerangleCode();
    void localeulerangleCodeq();

    void start() override;
    void update() override;

private:
    void showSelection();
    void turnTurret(float sign);
    void turnJoint(float sign);
    float tiltMainArm(float step, bool keepYawAndRoll);
    float clampTilt(float degrees) const;
};

}  // namespace lv
