#include "support/LevelPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "flight/HeliController.h"
#include "platform/vehicle/VehicleController.h"
#include "support/BenchGame.h"

namespace lv::bench {

namespace {
constexpr float kSteer = 0.3f;
constexpr int kCheckEvery = 180;  // frames: 3 s
constexpr int kBackFor = 120;     // frames: 2 s
constexpr float kStuckKmh = 2.0f;
constexpr float kDroneThrottle = 0.3f;
constexpr int kReadFor = 60;  // frames a panel stays up before the player answers it
}  // namespace

LevelPlayer::LevelPlayer(BenchGame& game) : LevelPlayer(game.host()) {}

bool LevelPlayer::click(const char* name) {
    GameObject* o = host_.engine().find(name);
    Button* button = o ? o->getComponent<Button>() : nullptr;
    if (!button || !button->canInteract()) return false;
    button->click();
    return true;
}

void LevelPlayer::answerPanels() {
    // What the player answers whenever it comes up, as a player would after reading it: the
    // objective panel (closing it starts the level, and lets a drone off its pad) and a
    // tutorial's hints and walk dialog, which stop the game until acknowledged.
    if (frame_ - answeredAt_ < kReadFor) return;
    if (click("ObjectiveClose") || click("TutorialGotIt") || click("WalkDialogGotIt"))
        answeredAt_ = frame_;
}

void LevelPlayer::start() {
    answeredAt_ = frame_ - kReadFor;
    answerPanels();
    if (HeliController* heli = host_.engine().findObjectOfType<HeliController>()) {
        drone_ = true;
        driving_ = true;
        if (heli->slidval) heli->slidval->setValue(kDroneThrottle);
        heli->ForwardMovementDown();
        heli->RightButton_Down();
        return;
    }
    drive(1.0f, kSteer);
}

void LevelPlayer::drive(float throttle, float steer) {
    driving_ = host_.driveVehicle && host_.driveVehicle(throttle, steer);
}

GameObject* LevelPlayer::vehicle() const {
    if (drone_) {
        HeliController* heli = host_.engine().findObjectOfType<HeliController>();
        return heli ? &heli->gameObject() : nullptr;
    }
    return host_.playerVehicle ? host_.playerVehicle() : nullptr;
}

double LevelPlayer::speedKmh() const {
    GameObject* v = vehicle();
    if (!v) return 0.0;
    if (auto* controller = v->getComponent<VehicleController>()) return controller->speed();
    if (auto* body = v->getComponent<Rigidbody>()) return body->velocity().length() * 3.6;
    return 0.0;
}

void LevelPlayer::beforeFrame() {
    ++frame_;
    answerPanels();
    if (drone_ || !driving_) return;
    if (frame_ == reverseUntil_) drive(1.0f, kSteer);
    if (frame_ % kCheckEvery == 0 && frame_ > reverseUntil_ && speedKmh() < kStuckKmh) {
        drive(-1.0f, -kSteer);
        reverseUntil_ = frame_ + kBackFor;
    }
}

}  // namespace lv::bench
