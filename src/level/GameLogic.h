#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "level/OutcomePresenter.h"

namespace lv {

class AdsManager;
class Animator;
class AnimatorController;
class AudioSource;
class Button;
class Image;
class LevelImplement;
class Material;
class MeshRenderer;
class Text;
class Toggle;
class VehicleCamera;
class VehicleService;
enum class ControlMode;
struct AudioClip;
struct Platform;

// The hub of a level scene: it switches on the chosen vehicle and the level's surroundings,
// holds and runs the timer, owns the objective panel and the camera button, and decides the
// outcome (clear, fail, the respawn offer). Every field-work, fuel, flight and tutorial
// component of the level works through its fields and operations, so the names stay exactly
// as the scenes and those components use them.
class GameLogic : public Component {
    LV_COMPONENT(GameLogic)
public:
    // Level, vehicle and surroundings.
    std::vector<GameObject*> AllTractor;
    bool HelicopterBool = false;
    std::vector<GameObject*> farmingEnv;
    std::shared_ptr<Material> NightBox;
    Button* nEXTbTN = nullptr;
    GameObject* SkipButton = nullptr;
    GameObject* FadeInFadeOut = nullptr;

    // Timer.
    float timer = 0.0f;
    float minutes = 0.0f;
    float second = 0.0f;
    Text* TimeTextPasue = nullptr;
    bool OnceTimeOfTimer = false;
    bool OnceTimeOfTimerForCheck = false;

    // Objective.
    std::vector<std::string> MsgToShow;
    std::vector<std::string> MsgToShowFrench;
    std::vector<std::string> MsgToShowChinese;
    std::vector<std::string> MsgToShowPortagese;
    std::vector<std::string> MsgToShowRussian;
    std::vector<std::string> MsgToShowHindi;
    std::vector<std::string> MsgToShowSpanish;
    std::string JapneseComma;
    std::string ArrabicComma;
    std::vector<std::string> MsgToShowJapnese;
    std::vector<std::string> MsgToShowArabic;
    Text* GameState = nullptr;
    GameObject* objectivePanel = nullptr;
    Animator* CanvasAnimator = nullptr;
    GameObject* attachButton = nullptr;
    GameObject* DEattachButton = nullptr;

    // Field work (read and written by the field-work components).
    Image* ProgressBar = nullptr;
    float MultiplyForPercentage = 0.0f;
    float Booster = 0.0f;
    GameObject* FieldIndication = nullptr;
    GameObject* AllTriigerForProgrss = nullptr;
    GameObject* LevelProgressCheck = nullptr;
    GameObject* LastDes = nullptr;
    GameObject* SceneObjToAttach = nullptr;
    GameObject* SceneObjToDEAttach = nullptr;
    GameObject* CultivatorToOnOff = nullptr;
    GameObject* PostionOfTractorDeattach = nullptr;  // only its transform is used
    MeshRenderer* fieldMeshRendrer = nullptr;
    std::string CultivatedTexture;  // texture asset name
    Image* DamageImage = nullptr;
    Animator* FuelAnim = nullptr;
    GameObject* PanelOfAttachDeAttach = nullptr;
    GameObject* PanelOfPark = nullptr;
    GameObject* PanelOfProgressBosster = nullptr;

    // Outcome and screens.
    int ReasonOfLevelFailed = 0;  // 0 none, 1 time over, 2 vehicle damaged, 3 out of fuel
    bool onceTimeComp = false;
    bool oneimeStat = false;
    std::vector<Text*> StatsToShow;
    Text* CoinCounter = nullptr;  // counts up over the clear screen's coin figure as it opens
    std::vector<GameObject*> GamesStars;
    Animator* ImgAnimator = nullptr;
    GameObject* MainCanvas = nullptr;
    GameObject* FailedCanvas = nullptr;
    Text* FailReason = nullptr;  // the fail screen's reason in words, by term
    GameObject* ClearCanvas = nullptr;
    GameObject* PauseCanvas = nullptr;
    GameObject* RespawnPanel = nullptr;
    GameObject* SettingPanel = nullptr;
    GameObject* RatePanel = nullptr;
    Text* TitleOfRespawn = nullptr;
    Text* DescriptionOfRespawn = nullptr;
    GameObject* WatchVideoNormal = nullptr;
    bool OnceBoolOfReswpawn = false;
    std::shared_ptr<AnimatorController> newAnim;  // the fuel gauge after a refuel

    // The in-level vehicle offer.
    Text* TexTOfRecomendation = nullptr;
    int CurrentIndex = 0;
    int RecomendedIndex = 0;
    std::vector<GameObject*> RecomandationTractor;
    bool RecomendedOwned = false;
    GameObject* TractorObjects = nullptr;
    GameObject* VehicleControlsCanvas = nullptr;

    // Camera, controls and audio.
    VehicleCamera* vehicle_camera = nullptr;
    int CameraCounter = 0;
    AudioSource* AudioSrce = nullptr;
    std::shared_ptr<AudioClip> UiSound;
    std::shared_ptr<AudioClip> AttachSoundClip;
    std::shared_ptr<AudioClip> DeAttachSoundClip;
    std::shared_ptr<AudioClip> EventHapeningclip;
    std::shared_ptr<AudioClip> LevelClear;
    std::shared_ptr<AudioClip> LevelFail;
    std::vector<std::shared_ptr<AudioClip>> TutorialAudio;
    Image* TiltButton = nullptr;
    Image* TouchButton = nullptr;
    Image* SteerButton = nullptr;
    std::string TiltYellowSprite, TiltORignal;
    std::string TouchYellowSprite, TouchORignal;
    std::string SteerYellowSprite, SteerORignal;
    Toggle* SoundToggle = nullptr;
    Toggle* MusicToggle = nullptr;
    Image* SoundImage = nullptr;
    Image* MusicImage = nullptr;
    std::string OnSOUNDSprite, OffSOUNDSprite, OnMUSICSprite, OFFMUSICSprite;

    // The objective panel and the camera button. `holdLevel` holds the level between two steps
    // of its work (timer stopped, engine off, fuel gauge stopped, the objective panel up with
    // message `messageIndex`); closing the panel (`ObjectivePanelClose`) releases all of it.
    void holdLevel(std::size_t messageIndex);
    void ObjectivePanelClose();
    void cameraChange();
    void cameraChangeResume();
    void DelayOfTimer();
    void DelayOfKenmaticOfheli();

    // Scheduled at start-up.
    void SoundDelayFun();
    void DelayOfAnalytics();
    void DelayInvokeFunEngineKill();

    // Outcome.
    void ShowMeStats();
    void statsShowDelay();
    void ClearCanvasShow();
    void ClearCanvasDelay();
    void FailedCanvasShow();

    // Leaving the level.
    void Resume(int Check);
    void LevelSkip();
    void CheckDroneAndTractorLevel();
    void Restart();
    void GoToMainMenu();

    // Pause and settings.
    void pause();
    void SettingOpen();
    void SettingClose();
    void ChangeControls(std::string ControlName);
    void ChecCurrentControl();
    void SoundSpriteChecfFun();
    void MusicSpriteChecfFun();

    // Rating prompt.
    void OpenRateUsPanel();
    void CloseRateUsPanel();
    void RateUsLink();
    void AAAAAAAAAAAARateUSButtonClick();

    // The in-level vehicle offer.
    void TractorRecomandation();
    void REcomendedFunYes();
    void LoadingAndNext();
    void TractorRecomandationClose();

    // The respawn panel and the continue after a rewarded video.
    void RespawnCanvasShow();
    void BackToGame();
    // Once the level is cleared or lost, a continue offer still up goes away.
    void closeContinueOffer();
    bool levelDecided() const { return onceTimeComp; }

    // The implement's attach and detach buttons, the booster offers and the field-work hooks
    // (GameLogicBoosters.cpp, which also registers them). The buttons work the implement that
    // registered itself on the player's vehicle, or its children.
    void registerImplement(LevelImplement& implement, const GameObject& carriedBy);
    void AttachToTractor();
    void DeAttachToTractor();
    void DelayTurnOff();
    void ProgressBoosterAccept();
    void AttachDeAtachAccept();
    void AutoParkAccept();
    void CloseOfAllOfferPanel();
    void DelayForTurnOff();
    void OpeningProgressBarOffer();
    void ForDelayProgressBar();
    void OpeningAutoAtachDeattach();
    void ForDelayDFunAutoDeattach();
    void AutoParkFun();
    void ForDelayDFun();
    static void reflectFieldWork(TypeBuilder<GameLogic>& t);

    // The level's steps the field-work components take between holds; each skips what the
    // scene does not have.
    void showMessage(std::size_t index);
    void playOneShot(const std::shared_ptr<AudioClip>& clip);
    void setFuelGaugeSpeed(float speed);
    void setVehicleEngine(bool on);

    void awake() override;
    void start() override;
    void update() override;

private:
    Sequence SceneDelay4(int sceneNumber);

    Platform* platform() const;
    AdsManager* ads() const;
    void applyMessagesOfLanguage();
    void applySoundSetting();
    void applyMusicSetting();
    void setMusicVolume(float volume);
    void applyCameraView(int number);
    void setCamera(float distance, float height, float angle);
    void setImgAnimatorSpeed(float speed);
    void setCanvasAnimatorEnabled(bool enabled);
    void chooseSky();
    void setStats(std::size_t first, std::size_t second, const std::string& text);
    VehicleService* vehicles() const;
    bool currentControlMode(ControlMode& out) const;
    void setControlMode(ControlMode mode);
    void setVehicleObjectActive(bool active);
    void activateVehicle();
    GameObject* activeVehicleObject() const;
    void findVehicleCamera();
    void setActive(GameObject* object, bool active, const char* what);

    LevelImplement* implementOn(GameObject* vehicle) const;

    struct RegisteredImplement {
        ObjectHandle object;  // a destroyed implement's handle resolves to nothing
        LevelImplement* implement = nullptr;
    };
    std::vector<RegisteredImplement> implements_;
    std::string clockText_;  // reused every frame
    // The player's vehicle while a screen has switched its object off, so that the same one
    // comes back (the vehicle service only reports active vehicles).
    ObjectHandle parkedVehicle_;
    OutcomePresenter outcome_;
    std::int64_t coinsBeforeClear_ = 0;  // where the clear screen's coin figure starts counting
};

}  // namespace lv
