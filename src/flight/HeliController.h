#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/math/Vec3.h"

namespace lv {

class Button;
class GameLogic;
class MeshRenderer;
class Rigidbody;
class Slider;

// Flies the player's drone in the flying levels: buttons and the throttle slider become forces
// and turn rates every physics step, an envelope of speed, tilt and height keeps it flyable, and
// spraying over the field pieces or the fires reports the level's progress, damage and
// completion to the level controller. One rigid body carries the six drone models; the stored
// drone index picks the one shown and its limits.
class HeliController : public Component {
    LV_COMPONENT(HeliController)
public:
    // Settings of the scene.
    float MaxHeight = 30.0f;
    float MaxSpeed = 10.0f;
    float MaxAngle = 20.0f;  // degrees
    float MaxEngineForce = 1000.0f;
    float Acceleration = 10.0f;
    float RotationSpeed = 1.5f;
    float TiltSpeed = 1.5f;
    float StabilizationForce = 2.0f;
    float upspeed = 1.0f;
    float downspeed = 9.81f;
    float speedMovPar = 20.0f;  // rotor spin, degrees per frame at full throttle
    bool EnableControls = true;
    bool MouseControl = false;

    // References of the scene.
    Slider* slidval = nullptr;           // signed throttle: above zero climbs, below descends
    std::vector<GameObject*> DronesObj;  // the six models, by model number - 1
    GameLogic* gamemangager = nullptr;
    GameObject* LookAtScript = nullptr;  // the guide arrow
    Component* TutorialCode = nullptr;   // the tutorial, when the scene has one
    GameObject* ThrowEffect = nullptr;
    GameObject* watereffect = nullptr;  // optional
    MeshRenderer* filedRender = nullptr;
    std::string CultivatedTexture;  // texture asset name
    GameObject* lastDrive = nullptr;
    Button* StartButton = nullptr;
    Button* StopButton = nullptr;

    // State.
    float CurEngineForce = 0.0f;
    float _forceToTakeOff = 0.0f;
    float _curAcceleration = 0.0f;
    float _minAngle = 0.0f;
    // Roll right, roll left, pitch forward, pitch back. Sized once: the steps only write into it.
    std::vector<float> _input = std::vector<float>(4, 0.0f);
    bool _anyInput = false;
    bool _takeOff = true;  // until the component is created
    bool rightPressed = false;
    bool leftPressed = false;
    bool uppressed = false;
    bool downpressed = false;
    bool forwardpressed = false;
    bool backpress = false;
    Vec3 _lastPos{};
    bool IsStarted = false;
    int counterOfProgress = 0;
    float PercentageProgress = 0.0f;
    int Counter1 = 0;
    int Counter2 = 0;
    int Counter3 = 0;
    bool onceTime = false;
    bool fieldindication = false;
    std::vector<GameObject*> HeliPar;  // rotor parts of the model in use
    int heliparcount = 0;

    static bool fildworkdoneonheli;  // read by the guide arrow
    static bool oncetime2;           // the crash offer has been made; a continue clears it

    // Flight buttons: each only holds or releases its flag.
    void RightButton_Down() { rightPressed = true; }
    void RightButton_Up() { rightPressed = false; }
    void LeftButton_Down() { leftPressed = true; }
    void LeftButton_Up() { leftPressed = false; }
    void UP_Down() { uppressed = true; }
    void UP_Up() { uppressed = false; }
    void Down_Down() { downpressed = true; }
    void Down_Up() { downpressed = false; }
    void ForwardMovementDown();
    void ForwardMovementUP();
    void BackMovementDown();
    void BackMovementUP();

    void ChangingSliderValue();
    void TakeOffVoid();
    void delay();
    void StartEffectDrop();
    void StopEffectDrop();
    void TurnOnSprayButton();
    void TurnffnSprayButton();
    void FieldWorkDone();
    void EngineSlowDown(float value);
    void RotateAround(float force);
    float GetEngineForceValue() const;

    // The six models: limits and rotor counts, by model number 1..6.
    struct Model {
        float maxSpeed;
        float maxAngle;
        int rotors;
    };
    static constexpr int modelCount = 6;
    // A fire is out once sprayed for more physics steps than this.
    static constexpr int fireSteps = 500;
    static const Model& model(int number);
    // Model number of a stored drone index, 0 when the index names no model.
    static int modelOf(int droneIndex);

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerStay(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

private:
    void readControls();
    void engineForce(Rigidbody& body, float dt);
    void steer(Rigidbody& body, float dt);
    void levelOut(Rigidbody& body, float dt);
    void sprayPiece(GameObject& piece);
    void sprayFire(GameObject& fire, int& counter);
    void workComplete();
    void setProgressFill(float fill);
    void showMarker(GameObject* marker, bool shown);
    void setGuideArrow(bool shown);
    bool droneTutorialRunning() const;
    float throttle() const;
    GameLogic* logic() const { return gamemangager; }

    Rigidbody* body_ = nullptr;
    GameObject* pivot_ = nullptr;
    ObjectHandle marker_;  // the field-start marker last entered or left
    bool warnedNoBody_ = false;
};

}  // namespace lv
