#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace lv {

class Button;
class GameLogic;
class Image;
class Selectable;
class Text;
struct Platform;

// The guided first levels: in the tractor level the player walks to the tractor, learns the
// driving buttons one at a time, attaches the implement, works the field and detaches it; in the
// drone level the player takes off, learns the flight buttons and sprays the field. A panel with
// a guide character pauses the game until the player acknowledges it, a one-line hint label says
// what to do next, and the control buttons are unlocked step by step. The field-work and flight
// components reach it by its registered names.
class Tutorial : public Component {
    LV_COMPONENT(Tutorial)
public:
    static constexpr float drivingSpeedKmh = 5.0f;  // a driving step counts only above this
    static constexpr float airborneHeight = 6.0f;

    bool firstLEvel = false;
    bool fourthLEvel = false;

    // Texts: English by step and by hint, one list per other language, Japanese and Arabic
    // joined with "+".
    std::vector<std::string> TutorialStrings;
    std::vector<std::string> TutorialMsg;
    std::vector<std::string> TutorialStringChinese;
    std::vector<std::string> TutorialStringFrench;
    std::vector<std::string> TutorialStringPortagese;
    std::vector<std::string> TutorialStringRussian;
    std::vector<std::string> TutorialStringHindi;
    std::vector<std::string> TutorialStringSpanish;
    std::string JapneseComma;
    std::string ArrabicComma;

    // The panel.
    Image* tutorialImg = nullptr;
    Text* TutorialTextLatest = nullptr;
    std::string NormalImg;
    std::string FlipImg;
    GameObject* NormalTutorialImageChar = nullptr;
    GameObject* FlippedTutorialImageChar = nullptr;
    std::vector<Vec3> alltutPos;  // anchored panel positions, by step (z unused)
    int LengthOfInitialTutorial = 0;
    std::vector<int> forflipindex;
    std::vector<int> TurnOfObjectiveIndex;

    Text* TutorialText = nullptr;  // the hint label
    std::vector<Selectable*> DroneControllerButton;

    GameObject* ObjectivePanel = nullptr;
    GameObject* PausePanel = nullptr;
    GameObject* Resawnpanel = nullptr;
    Button* PauseButton = nullptr;
    Button* SettingButton = nullptr;
    GameObject* ThirdPErsonController = nullptr;
    GameObject* ThirdPersonCamera = nullptr;
    GameObject* WalkingControlsRig = nullptr;
    GameObject* WalkingJoysticks = nullptr;
    GameObject* VehiclekaCamera = nullptr;
    GameObject* VehicleCanvasTractor = nullptr;
    GameObject* FadeInFadeOut = nullptr;
    GameObject* GotItThirdPErsonDialog = nullptr;
    GameObject* TutorialCultivatorAttachy = nullptr;
    GameObject* TutorialCultivatorDEAttachy = nullptr;
    GameObject* DeattachytutorialObj = nullptr;
    GameObject* ArrowObj = nullptr;
    GameObject* ArrowTutorial = nullptr;

    GameLogic* GameCode = nullptr;
    // The level's helicopter controller, read by its registered names (`_takeOff`, `IsStarted`,
    // `fieldindication`), so the tutorial needs nothing else of it.
    Component* HelicoptertcontrollerScreipt = nullptr;

    // State.
    bool IsItTutorial = false;
    bool IsItTutorialforDrone = false;
    int CounterOfInt = 0;
    std::vector<bool> onetime = std::vector<bool>(5, false);
    bool isAttached = false;
    bool isDeAttached = false;
    bool oncetutIn = false;    // spray-on panel shown
    bool oncetutOut = false;   // spray-off panel shown
    bool oncetutIn1 = false;   // attach panel shown
    bool oncetutOut1 = false;  // detach panel shown
    std::vector<std::string> MsgToShowJapnese;
    std::vector<std::string> MsgToShowArabic;

    // Panel buttons.
    void gotItMessageClick();
    void gotItMessageClick2();
    void TouchButtonONOFF2(bool toOn);
    void TurnOffObjective(int a);
    void PausePAnelOpen();
    void Resume();
    void Closingtut();

    // The tractor's steps.
    void TurningOnVehicleandTurnOffThirdPErson();
    void DealayNewCheck();
    void PauseDelay();
    void RAceButtonClicked();
    void LeftButtonClickedRace();
    void RightButtonClickedRace();
    void BrakeButtonClicked();
    void CameraButtonClicked();
    void PressAttachButton();
    void PressAttachButtonClick();
    void PressDettachButton();
    void PressDEAttachButtonClick();
    void filedWorkDoneInTutorial();
    void NowDeattachTrtactorMsg();
    void InFieldEnter() {}
    void InFieldExit() {}

    // The drone's steps.
    void PauseDelayDrone();
    void UpButtonClicked();
    void LeftButtonClicked();
    void RightButtonClicked();
    void BottomButtonClicked();
    void ForwardButtonClicked();
    void BackButtonClicked();
    void TurnOnSprayButton();
    void DelayTurnOffSpray();
    void TurnffnSprayButton();
    void StartSprayFunction();
    void StopSprayFunction();
    void SprayStartButton();
    void SprayStopButton();

    // The banner and pause rule, every frame and after each step.
    void CheckITBanner();

    void start() override;
    void update() override;

private:
    Sequence FreezeVehicleLater();
    Sequence HoldTimerLater();

    void chooseTexts();
    void panelStep(bool flippedFacesLeft);
    void showPanel(std::size_t textIndex, std::size_t positionIndex);
    void setPanelShown(bool shown);
    void setPaused(bool paused);
    void hint(std::size_t index);
    void setUsable(std::size_t index, bool usable);
    void setAllUsable(bool usable);
    void driveButtons(std::size_t open);
    void setShown(std::size_t index, bool shown);
    void setFuelAnimation(float speed);
    void setTimerHeld(bool held);
    void showObjective(bool shown);
    void setEngine(bool on);
    void setVehicleFrozen(bool frozen);
    bool panelShown() const;
    float vehicleSpeed() const;
    bool drivingFastEnough() const;
    bool takenOff() const;
    bool airborne() const;
    bool spraying() const;
    bool flightStepAllowed(std::size_t flag, bool needsHeight);
    bool inFieldStart() const;
    bool heliFlag(const char* field) const;
    void playFade();
    void showVehicleGuideArrow();

    // Pausing in the middle of a scripted stretch (the walk to the tractor, the second before
    // the drone tutorial's first panel) would break it, so the pause button stays locked then
    // even without a panel.
    bool scriptedStretch_ = false;
};

}  // namespace lv
