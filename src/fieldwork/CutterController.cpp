/*
 * Turns arm button presses into rotations of one selected part. buttonControlBodyPart stores the
 * selection in ValueOfA, and the direction operations read it to pick the turret (1), main arm (2)
 * or second joint (3), doing nothing when the selection does not fit. Turret and joint turn at a
 * rate scaled by frame time, while the main arm moves a fixed step per call and is clamped.
 * Separately, update keeps Collider on the cutting head.
 */
#include "fieldwork/CutterController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

namespace lv {

namespace {

// The engine's standard yellow.
constexpr Color kSelected{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

void tint(GameObject* button, const Color& color) {
    if (!button) return;
    if (Image* image = button->getComponent<Image>()) image->color = color;
}

}  // namespace

LV_REFLECT(CutterController)

void CutterController::reflect(TypeBuilder<CutterController>& t) {
    using C = CutterController;
    t.field(LV_MEMBER(C, MainRotatingBody))
        .field(LV_MEMBER(C, mainArm_default))
        .field(LV_MEMBER(C, Secon_Arm_Joint))
        .field(LV_MEMBER(C, Chain_Machine))
        .field(LV_MEMBER(C, Collider))
        .field(LV_MEMBER(C, ValueOfA))
        .field(LV_MEMBER(C, sped))
        .field(LV_MEMBER(C, speedx))
        .field(LV_MEMBER(C, minClamp))
        .field(LV_MEMBER(C, maxClamp))
        .field(LV_MEMBER(C, xRotation))
        .field(LV_MEMBER(C, Button1))
        .field(LV_MEMBER(C, Button2))
        .field(LV_MEMBER(C, Button3))
        .op(LV_MEMBER(C, buttonControlBodyPart))
        .op(LV_MEMBER(C, LeftRoatation))
        .op(LV_MEMBER(C, Rightoatation))
        .op(LV_MEMBER(C, UpRotation))
        .op(LV_MEMBER(C, DownRotation))
        .op(LV_MEMBER(C, localeulerangleCode))
        .op(LV_MEMBER(C, localeulerangleCodeq));
}

// Colours the buttons for the selection the scene starts with, before the first press.
void CutterController::start() {
    showSelection();
}

void CutterController::update() {
    if (!Collider || !Chain_Machine) return;
    const Transform& head = Chain_Machine->transform();
    // Position and rotation are copied each frame, so Collider follows the head without being its
    // child.
    Collider->transform().setPositionAndRotation(head.position(), head.rotation());
}

void CutterController::buttonControlBodyPart(int valueOfAF) {
    ValueOfA = valueOfAF;
    showSelection();
}

void CutterController::showSelection() {
    // Another number leaves the colours as they were, but ValueOfA already holds it, so the four
    // direction operations then do nothing.
    if (ValueOfA < 1 || ValueOfA > 3) return;
    tint(Button1, ValueOfA == 1 ? kSelected : Color::white());
    tint(Button2, ValueOfA == 2 ? kSelected : Color::white());
    tint(Button3, ValueOfA == 3 ? kSelected : Color::white());
}

// The rate follows the part's heading (the quaternion component), so a held button speeds up
// or slows down as the part turns; left and right still always turn opposite ways.
void CutterController::turnTurret(float sign) {
    if (!MainRotatingBody) return;
    Transform& turret = MainRotatingBody->transform();
    // With sped 30, a 0.02 s frame and q 0.5, right turns 30 * 0.02 * 1.5 = 0.9 degrees and left
    // 30 * 0.02 * -0.5 = -0.3.
    const float q = turret.rotation().y;
    turret.rotate(Vec3{0.0f, sped * engine().time().deltaTime * (q + sign), 0.0f});
}

void CutterController::turnJoint(float sign) {
    if (!Secon_Arm_Joint) return;
    Transform& joint = Secon_Arm_Joint->transform();
    const float q = joint.rotation().x;
    joint.rotate(Vec3{sped * engine().time().deltaTime * (q + sign), 0.0f, 0.0f});
}

// Angles read back in 0..360; the limits are meant as signed tilts, so the tilt is taken as
// -180..180 before clamping (an arm a little below level must not jump to the upper limit).
float CutterController::clampTilt(float degrees) const {
    // With limits 0 and 45, a reading of 359 becomes -1 and clamps to 0; clamped as 359 it would
    // give 45.
    const float signedDegrees = degrees > 180.0f ? degrees - 360.0f : degrees;
    return Mathf::clamp(signedDegrees, minClamp, maxClamp);
}

// Returns the tilt it set, or the current xRotation when there is no main arm, so callers that
// store the result change nothing.
float CutterController::tiltMainArm(float step, bool keepYawAndRoll) {
    if (!mainArm_default) return xRotation;
    Transform& arm = mainArm_default->transform();
    const Vec3 e = arm.localEulerAngles();
    const float x = clampTilt(e.x + step);
    arm.setLocalEulerAngles(keepYawAndRoll ? Vec3{x, e.y, e.z} : Vec3{x, 0.0f, 0.0f});
    return x;
}

void CutterController::LeftRoatation() {
    if (ValueOfA == 1) turnTurret(-1.0f);
}

void CutterController::Rightoatation() {
    if (ValueOfA == 1) turnTurret(1.0f);
}

void CutterController::UpRotation() {
    // Up is a negative turn about x for both parts, and DownRotation mirrors it.
    if (ValueOfA == 3) {
        turnJoint(-1.0f);
    } else if (ValueOfA == 2) {
        xRotation = tiltMainArm(-speedx, true);
    }
}

void CutterController::DownRotation() {
    if (ValueOfA == 3) {
        turnJoint(1.0f);
    } else if (ValueOfA == 2) {
        xRotation = tiltMainArm(speedx, true);
    }
}

// Works whatever part is selected, sets the arm's yaw and roll to zero and leaves xRotation alone,
// unlike UpRotation and DownRotation.
void CutterController::localeulerangleCode() {
    tiltMainArm(speedx, false);
}

void CutterController::localeulerangleCodeq() {
    tiltMainArm(-speedx, false);
}

}  // namespace lv
