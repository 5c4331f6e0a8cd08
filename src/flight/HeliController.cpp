/*
 * Runs a drone's job: it picks the model from the stored index, spins the rotors, gathers input,
 * switches the spray and tracks progress and damage. awake() resets the state and sizes the input
 * slots, then start() shows the model and fills the rotor list that update() turns. Work is
 * finished either by spraying enough field pieces or by holding the spray on three fires, and both
 * routes end in workComplete(), which latches onceTime. Collisions fill a separate damage bar that
 * can open the respawn canvas.
 */
#include "flight/HeliController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundations/VehicleNumbers.h"
#include "level/ContinueResets.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

namespace {

constexpr std::string_view kField = "field";
constexpr std::string_view kLastDrive = "lastdrive";
constexpr std::string_view kFieldIndication = "fieldindication";
constexpr std::string_view kRestrict = "restrict";
// Share of the damage bar added per collision: from empty, 33 hits give 0.99 and the 34th fills
// it.
constexpr float kDamagePerHit = 0.03f;
constexpr float kPieceBonus = 1.4f;  // points every sprayed piece is worth on top of the step
constexpr float kFieldDonePercent = 90.0f;
constexpr int kFireSteps = HeliController::fireSteps;

// Scene objects can carry the word as their name or as their tag; the comparison is exact,
// including case.
bool matches(const GameObject& o, std::string_view word) {
    return o.name() == word || o.tag() == word;
}

void show(GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

// Registers a callback during static initialisation that clears oncetime2, so a full damage bar
// can open the respawn canvas again after the resets run. The constant exists only to make that
// call happen, and awake() mentions it so that it counts as used.
const bool kResetRegistered = ContinueResets::add([] { HeliController::oncetime2 = false; });

}  // namespace

bool HeliController::fildworkdoneonheli = false;
bool HeliController::oncetime2 = false;

// Numbers start at 1 and are clamped to the table: 0 gives the first row, modelCount + 1 the last.
const HeliController::Model& HeliController::model(int number) {
    static constexpr std::array<Model, modelCount> models{{
        {6.0f, 14.0f, 4},
        {8.0f, 15.0f, 8},
        {14.0f, 18.0f, 8},
        {17.0f, 21.0f, 8},
        {19.0f, 24.0f, 4},
        {23.0f, 26.0f, 13},
    }};
    const int i = number < 1 ? 0 : (number > modelCount ? modelCount - 1 : number - 1);
    return models[static_cast<std::size_t>(i)];
}

// Valid indices run from 1 to 2 * modelCount. Anything else gives 0, which start() takes as no
// model and replaces with the first one.
int HeliController::modelOf(int droneIndex) {
    if (droneIndex < 1 || droneIndex > 2 * modelCount) return 0;
    return VehicleNumbers::droneModel(droneIndex);
}

void HeliController::awake() {
    (void)kResetRegistered;
    IsStarted = false;
    _takeOff = false;
    fildworkdoneonheli = false;
    oncetime2 = false;
    // Only direct children are searched, and the first one with the name wins; pivot_ stays null
    // when there is none.
    pivot_ = nullptr;
    for (GameObject* c : gameObject().children()) {
        if (c->name() == "HeliPivot") {
            pivot_ = c;
            break;
        }
    }
    _curAcceleration = Acceleration;
    _minAngle = 360.0f - MaxAngle;
    body_ = gameObject().getComponent<Rigidbody>();
    if (!body_) Log::warn("HeliController: no rigid body on " + gameObject().name());
    // A controller set in the scene is kept; the search runs only when the field is empty.
    if (!gamemangager) gamemangager = engine().findObjectOfType<GameLogic>();
    // Slots 0 and 1 hold the two directions of the sideways axis, 2 is forward and 3 is back.
    // update() writes to them by index, so they must exist before the first frame.
    _input.assign(4, 0.0f);
}

void HeliController::start() {
    const int index = Platform::storeOf(*this).getInt(ProgressKeys::droneindex);
    int number = modelOf(index);
    if (number > 0) {
        const Model& m = model(number);
        MaxSpeed = m.maxSpeed;
        MaxAngle = m.maxAngle;
        // Only the size is set here; the entries stay null until the rotor objects are found
        // below.
        HeliPar.assign(static_cast<std::size_t>(m.rotors), nullptr);
    } else {
        // No model of that number: the scene's limits stay, and the first model (the free
        // drone's) flies so that the player still has a drone to see. A store where no drone was
        // ever chosen reads 0, which the level itself takes for the first drone: no fault there.
        if (index != 0)
            Log::warn("HeliController: drone index " + std::to_string(index) + " names no model");
        number = 1;
    }
    invoke("delay", 0.1f);
    // Model numbers start at 1 and the list at 0, so model 3 is DronesObj[2]. A list that is too
    // short gives null and the early return below.
    const std::size_t slot = static_cast<std::size_t>(number - 1);
    GameObject* shown = slot < DronesObj.size() ? DronesObj[slot] : nullptr;
    if (!shown) {
        Log::warn("HeliController: the scene has no model " + std::to_string(number));
        heliparcount = static_cast<int>(HeliPar.size());
        return;
    }
    shown->setActive(true);
    GameObject* rotors = shown->child(0);
    if (rotors) {
        // The list can be empty here when no model number was found and the scene listed no
        // rotors; its size then follows the children.
        if (HeliPar.empty()) HeliPar.assign(rotors->childCount(), nullptr);
        for (std::size_t i = 0; i < HeliPar.size(); ++i) HeliPar[i] = rotors->child(i);
    }
    heliparcount = static_cast<int>(HeliPar.size());
}

// A missing slider reads as zero throttle, so the rotors stand still.
float HeliController::throttle() const {
    return slidval ? slidval->value() : 0.0f;
}

void HeliController::update() {
    // FieldWorkDone() shows lastDrive, so from then on each frame turns the spray off again, even
    // if a trigger has just started it.
    if (lastDrive && lastDrive->activeInHierarchy()) StopEffectDrop();
    // The absolute value keeps the rotors turning the same way for a negative throttle: with
    // speedMovPar 10, both 0.5 and -0.5 give 5 degrees.
    const float spin = speedMovPar * std::fabs(throttle());
    for (GameObject* part : HeliPar) {
        if (part) part->transform().rotate(Vec3{0.0f, spin, 0.0f});
    }
    // These stay 0 while EnableControls is off, which leaves the on-screen buttons as the only
    // source of pitch.
    float keyForward = 0.0f;
    float keyBack = 0.0f;
    if (EnableControls) {
        readControls();
        keyForward = _input[2];
        keyBack = _input[3];
    }
    // The held on-screen buttons and the desktop's keys both pitch the drone; neither may cancel
    // the other each frame.
    _input[2] = std::max(keyForward, forwardpressed ? 1.0f : 0.0f);
    _input[3] = std::max(keyBack, backpress ? 1.0f : 0.0f);
}

void HeliController::readControls() {
    const Input& in = engine().input();
    if (MouseControl) {
        // Splits a signed axis into two magnitudes: 0.4 sets the positive slot to 0.4, -0.4 sets
        // the negative slot to 0.4, and exactly 0 clears both. Readings of 2 or more in either
        // direction are ignored.
        auto axis = [this](float m, std::size_t positive, std::size_t negative) {
            if (m > 0.0f && m < 2.0f) _input[positive] = m;
            if (m < 0.0f && m > -2.0f) _input[negative] = std::fabs(m);
            if (m == 0.0f) _input[positive] = _input[negative] = 0.0f;
        };
        axis(in.getAxis("Mouse X"), 0, 1);
        axis(in.getAxis("Mouse Y"), 2, 3);
    } else {
        // The desktop has no numeric keypad guaranteed; the letter keys stand in for it.
        _input[0] = in.getKey(KeyCode::L) ? 1.0f : 0.0f;
        _input[1] = in.getKey(KeyCode::J) ? 1.0f : 0.0f;
        _input[2] = in.getKey(KeyCode::I) ? 1.0f : 0.0f;
        _input[3] = in.getKey(KeyCode::K) ? 1.0f : 0.0f;
    }
    _anyInput = _input[0] > 0.0f || _input[1] > 0.0f || _input[2] > 0.0f || _input[3] > 0.0f;
}

// The flag carries the press across frames. update() rebuilds the slot from it, so the value
// written here only covers the time until the next update.
void HeliController::ForwardMovementDown() {
    forwardpressed = true;
    _input[2] = 1.0f;
}
// Releases the slot at once; a key still held for the same direction sets it again in the next
// update().
void HeliController::ForwardMovementUP() {
    forwardpressed = false;
    _input[2] = 0.0f;
}
void HeliController::BackMovementDown() {
    backpress = true;
    _input[3] = 1.0f;
}
void HeliController::BackMovementUP() {
    backpress = false;
    _input[3] = 0.0f;
}

// Each change above zero schedules a take-off one second later. Repeated calls are harmless
// because TakeOffVoid() only sets a flag, and moving the slider back to zero does not cancel one
// already scheduled.
void HeliController::ChangingSliderValue() {
    if (throttle() > 0.0f) invoke("TakeOffVoid", 1.0f);
}

void HeliController::TakeOffVoid() {
    _takeOff = true;
}

// start() schedules this by name. It makes both spray buttons unresponsive until
// TurnOnSprayButton() or TurnffnSprayButton() enables one of them.
void HeliController::delay() {
    if (StartButton) StartButton->interactable = false;
    if (StopButton) StopButton->interactable = false;
}

void HeliController::StartEffectDrop() {
    // onTriggerEnter() tests this flag before it counts a piece; the two objects below are only
    // the visible side of spraying.
    IsStarted = true;
    show(ThrowEffect, true);
    show(watereffect, true);
}

void HeliController::StopEffectDrop() {
    IsStarted = false;
    show(ThrowEffect, false);
    show(watereffect, false);
}

// Leaves StartButton as the one that shows and can be pressed. It changes the buttons alone, not
// the spray.
void HeliController::TurnOnSprayButton() {
    if (StartButton) {
        StartButton->gameObject().setActive(true);
        StartButton->interactable = true;
    }
    if (StopButton) {
        StopButton->gameObject().setActive(false);
        StopButton->interactable = false;
    }
}

// The mirror of TurnOnSprayButton(), leaving StopButton as the one that can be pressed.
void HeliController::TurnffnSprayButton() {
    if (StartButton) {
        StartButton->gameObject().setActive(false);
        StartButton->interactable = false;
    }
    if (StopButton) {
        StopButton->gameObject().setActive(true);
        StopButton->interactable = true;
    }
}

// Takes off value * MaxEngineForce per second, but only above three quarters of the maximum. With
// a maximum of 100 and a value of 0.1 the force drops by 10 a second and stops at about 75; the
// last step may end slightly below.
void HeliController::EngineSlowDown(float value) {
    if (CurEngineForce > 0.75f * MaxEngineForce) {
        CurEngineForce -= MaxEngineForce * value * engine().time().deltaTime;
    }
}

// Eases the turn rate about y toward a target and keeps x and z. At half engine force and a force
// of 2 the target is -1; a frame of 0.02 seconds covers 2 percent of the gap, so the turn builds
// up gradually. The early return also prevents a division by zero.
void HeliController::RotateAround(float force) {
    if (!body_ || CurEngineForce <= 0.0f || MaxEngineForce == 0.0f) return;
    const Vec3 w = body_->angularVelocity();
    const Vec3 target{w.x, -(CurEngineForce / MaxEngineForce) * force, w.z};
    body_->setAngularVelocity(Vec3::lerp(w, target, engine().time().deltaTime));
}

float HeliController::GetEngineForceValue() const {
    return MaxEngineForce != 0.0f ? CurEngineForce / MaxEngineForce : 0.0f;
}

void HeliController::setProgressFill(float fill) {
    if (logic() && logic()->ProgressBar) logic()->ProgressBar->setFillAmount(fill);
}

void HeliController::setGuideArrow(bool shown) {
    show(LookAtScript, shown);
}

// Switches the marker's mesh and leaves its object active, so its trigger keeps working while it
// is hidden.
void HeliController::showMarker(GameObject* marker, bool shown) {
    if (!marker) return;
    if (MeshRenderer* mesh = marker->getComponent<MeshRenderer>()) mesh->setEnabled(shown);
}

// Reads the flag by name through the type information, since the field need not exist on the
// component. A missing component, field or getter, or a value that does not convert to bool,
// counts as not running.
bool HeliController::droneTutorialRunning() const {
    if (!TutorialCode) return false;
    const FieldInfo* f = TutorialCode->type().findField("IsItTutorialforDrone");
    if (!f || !f->get) return false;
    bool running = false;
    return valueToBool(f->get(*TutorialCode), running) && running;
}

void HeliController::workComplete() {
    GameLogic* gl = logic();
    if (gl && gl->AudioSrce && gl->EventHapeningclip)
        gl->AudioSrce->PlayOneShot(gl->EventHapeningclip);
    fildworkdoneonheli = true;
    FieldWorkDone();
    // Both callers test this before calling, so later pieces and fire contact cannot finish the
    // job a second time.
    onceTime = true;
    setProgressFill(1.0f);
}

void HeliController::FieldWorkDone() {
    if (filedRender) filedRender->material().mainTexture = CultivatedTexture;
    GameLogic* gl = logic();
    if (gl && gl->FadeInFadeOut) {
        // Off and then on restarts the fade; activating an object that is already active would
        // change nothing.
        gl->FadeInFadeOut->setActive(false);
        gl->FadeInFadeOut->setActive(true);
    }
    setGuideArrow(true);
    if (gl) {
        gl->OnceTimeOfTimer = true;
        if (gl->FuelAnim) gl->FuelAnim->speed = 0.0f;
        show(gl->objectivePanel, true);
    }
    VehicleService* vehicles = Platform::of(*this).vehicles;
    // Falls back to the engine's own service when the platform provides none; without either, the
    // engine switch is skipped.
    if (!vehicles) vehicles = VehicleService::of(engine());
    if (vehicles && vehicles->activePlayerVehicle()) vehicles->setEngineOn(false);
    if (gl && gl->GameState) {
        // The second message is at index 1, so the list needs at least two entries before it is
        // read.
        if (gl->MsgToShow.size() > 1) {
            gl->GameState->text = gl->MsgToShow[1];
        } else {
            Log::warn("HeliController: the level has no second objective message");
        }
    }
    show(lastDrive, true);
    StopEffectDrop();
    if (gl && !gl->call("AutoParkFun"))
        Log::warn("HeliController: the level controller has no AutoParkFun");
}

void HeliController::onCollisionEnter(const Collision& collision) {
    if (GameObject* other = collision.other; other && other->name() == kRestrict) {
        // Knocking a marked obstacle replays its animation.
        other->setActive(false);
        other->setActive(true);
        if (Animator* animator = other->getComponent<Animator>()) {
            animator->setEnabled(false);
            animator->setEnabled(true);
        }
    }
    GameLogic* gl = logic();
    if (!gl || !gl->DamageImage) return;
    // Damage is added whatever was hit; only the replay above depends on the obstacle's name.
    gl->DamageImage->setFillAmount(gl->DamageImage->fillAmount() + kDamagePerHit);
    // The bar stays full after this, so without oncetime2 each further knock would open the canvas
    // again.
    if (gl->DamageImage->fillAmount() >= 1.0f && !oncetime2) {
        Platform::storeOf(*this).setInt(ProgressKeys::RespawnPref,
                                        ProgressCodes::RespawnPref::repair);
        gl->RespawnCanvasShow();
        oncetime2 = true;
    }
}

void HeliController::sprayPiece(GameObject& piece) {
    piece.setActive(false);
    ++counterOfProgress;
    const GameLogic* gl = logic();
    // Without a controller the step is 0 and the bonus counts alone: 64 pieces give 89.6 percent
    // and the 65th passes the limit.
    const float step = gl ? gl->MultiplyForPercentage + gl->Booster : 0.0f;
    // The total is recomputed from the count. With a step of 2.6 each piece is worth 4, so 22
    // pieces give 88 and the 23rd gives 92, which completes the work.
    PercentageProgress = (step + kPieceBonus) * static_cast<float>(counterOfProgress);
    setProgressFill(PercentageProgress / 100.0f);
    if (PercentageProgress >= kFieldDonePercent && !onceTime) workComplete();
}

void HeliController::onTriggerEnter(GameObject& other) {
    if (matches(other, kField)) {
        // A piece crossed with the spray off stays active and can be sprayed on a later pass.
        if (IsStarted) sprayPiece(other);
    } else if (matches(other, kLastDrive)) {
        if (logic()) logic()->ClearCanvasShow();
    } else if (matches(other, kFieldIndication)) {
        if (onceTime) return;
        if (logic() && !logic()->call("OpeningProgressBarOffer")) {
            Log::warn("HeliController: the level controller has no OpeningProgressBarOffer");
        }
        marker_ = other.handle();
        StartEffectDrop();
        fieldindication = true;
        setGuideArrow(false);
        showMarker(&other, false);
    }
}

void HeliController::onTriggerExit(GameObject& other) {
    if (!matches(other, kFieldIndication)) return;
    // During the drone tutorial, leaving the marker stops the spray even when the job is already
    // done.
    if (droneTutorialRunning()) {
        marker_ = other.handle();
        StopEffectDrop();
        fieldindication = false;
    }
    // Until the job is done, leaving brings the marker and the arrow back, and flying in again
    // restarts the spray.
    if (other.tag() == kFieldIndication && !onceTime) {
        showMarker(&other, true);
        setGuideArrow(true);
        StopEffectDrop();
    }
}

// Called for each physics step in contact, so the counter measures time spent over one fire. Its
// flames stop once the count exceeds kFireSteps, and the job ends when all three counts have done
// so.
void HeliController::sprayFire(GameObject& fire, int& counter) {
    StartEffectDrop();
    ++counter;
    if (counter > kFireSteps) {
        GameObject* flames = fire.child(0);
        ParticleSystem* particles = flames ? flames->getComponent<ParticleSystem>() : nullptr;
        if (particles && particles->isPlaying()) particles->Stop();
    }
    if (Counter1 > kFireSteps && Counter2 > kFireSteps && Counter3 > kFireSteps && !onceTime) {
        StopEffectDrop();
        // Each further step over a fire begins by starting the spray again, so a second stop is
        // scheduled two seconds later.
        invoke("StopEffectDrop", 2.0f);
        workComplete();
    }
}

// Fires are told apart by exact name, each with its own counter, so leaving one and returning
// continues its count.
void HeliController::onTriggerStay(GameObject& other) {
    const std::string& name = other.name();
    if (name == "fire1") {
        sprayFire(other, Counter1);
    } else if (name == "fire2") {
        sprayFire(other, Counter2);
    } else if (name == "fire3") {
        sprayFire(other, Counter3);
    }
}

}  // namespace lv
