// The level controller's fields and operations by name, for the scenes, buttons, animation
// events, scheduled calls and the driver.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/GameLogic.h"
#include "platform/vehicle/VehicleCamera.h"

namespace lv {

LV_REFLECT(GameLogic)

namespace {

// Assets (clips, materials, controllers) are shared objects, not scene values: the driver sees
// their names and cannot swap them.
template <class A>
std::string assetName(const std::shared_ptr<A>& asset) {
    return asset ? asset->name : std::string();
}

bool readOnly(GameLogic&, const Value&) {
    return false;
}

}  // namespace

void GameLogic::reflect(TypeBuilder<GameLogic>& t) {
    using G = GameLogic;
    // Level, vehicle and surroundings.
    t.field("AllTractor", &G::AllTractor)
        .field("HelicopterBool", &G::HelicopterBool)
        .field("farmingEnv", &G::farmingEnv)
        .property(
            "NightBox", [](const G& g) { return assetName(g.NightBox); }, readOnly)
        .field("nEXTbTN", &G::nEXTbTN)
        .field("SkipButton", &G::SkipButton)
        .field("FadeInFadeOut", &G::FadeInFadeOut);
    // Timer.
    t.field("timer", &G::timer)
        .field("minutes", &G::minutes)
        .field("second", &G::second)
        .field("TimeTextPasue", &G::TimeTextPasue)
        .field("OnceTimeOfTimer", &G::OnceTimeOfTimer)
        .field("OnceTimeOfTimerForCheck", &G::OnceTimeOfTimerForCheck);
    // Objective.
    t.field("MsgToShow", &G::MsgToShow)
        .field("MsgToShowFrench", &G::MsgToShowFrench)
        .field("MsgToShowChinese", &G::MsgToShowChinese)
        .field("MsgToShowPortagese", &G::MsgToShowPortagese)
        .field("MsgToShowRussian", &G::MsgToShowRussian)
        .field("MsgToShowHindi", &G::MsgToShowHindi)
        .field("MsgToShowSpanish", &G::MsgToShowSpanish)
        .field("JapneseComma", &G::JapneseComma)
        .field("ArrabicComma", &G::ArrabicComma)
        .field("MsgToShowJapnese", &G::MsgToShowJapnese)
        .field("MsgToShowArabic", &G::MsgToShowArabic)
        .field("GameState", &G::GameState)
        .field("objectivePanel", &G::objectivePanel)
        .field("CanvasAnimator", &G::CanvasAnimator)
        .field("attachButton", &G::attachButton)
        .field("DEattachButton", &G::DEattachButton);
    // Field work.
    t.field("ProgressBar", &G::ProgressBar)
        .field("MultiplyForPercentage", &G::MultiplyForPercentage)
        .field("Booster", &G::Booster)
        .field("FieldIndication", &G::FieldIndication)
        .field("AllTriigerForProgrss", &G::AllTriigerForProgrss)
        .field("LevelProgressCheck", &G::LevelProgressCheck)
        .field("LastDes", &G::LastDes)
        .field("SceneObjToAttach", &G::SceneObjToAttach)
        .field("SceneObjToDEAttach", &G::SceneObjToDEAttach)
        .field("CultivatorToOnOff", &G::CultivatorToOnOff)
        .field("PostionOfTractorDeattach", &G::PostionOfTractorDeattach)
        .field("fieldMeshRendrer", &G::fieldMeshRendrer)
        .field("CultivatedTexture", &G::CultivatedTexture)
        .field("DamageImage", &G::DamageImage)
        .field("FuelAnim", &G::FuelAnim)
        .field("PanelOfAttachDeAttach", &G::PanelOfAttachDeAttach)
        .field("PanelOfPark", &G::PanelOfPark)
        .field("PanelOfProgressBosster", &G::PanelOfProgressBosster);
    // Outcome and screens.
    t.field("ReasonOfLevelFailed", &G::ReasonOfLevelFailed)
        .field("onceTimeComp", &G::onceTimeComp)
        .field("oneimeStat", &G::oneimeStat)
        .field("StatsToShow", &G::StatsToShow)
        .field("GamesStars", &G::GamesStars)
        .field("ImgAnimator", &G::ImgAnimator)
        .field("MainCanvas", &G::MainCanvas)
        .field("FailedCanvas", &G::FailedCanvas)
        .field("ClearCanvas", &G::ClearCanvas)
        .field("PauseCanvas", &G::PauseCanvas)
        .field("RespawnPanel", &G::RespawnPanel)
        .field("SettingPanel", &G::SettingPanel)
        .field("RatePanel", &G::RatePanel)
        .field("TitleOfRespawn", &G::TitleOfRespawn)
        .field("DescriptionOfRespawn", &G::DescriptionOfRespawn)
        .field("WatchVideoNormal", &G::WatchVideoNormal)
        .field("OnceBoolOfReswpawn", &G::OnceBoolOfReswpawn)
        .property(
            "newAnim", [](const G& g) { return assetName(g.newAnim); }, readOnly);
    // The in-level vehicle offer.
    t.field("TexTOfRecomendation", &G::TexTOfRecomendation)
        .field("CurrentIndex", &G::CurrentIndex)
        .field("RecomendedIndex", &G::RecomendedIndex)
        .field("RecomandationTractor", &G::RecomandationTractor)
        .field("RecomendedOwned", &G::RecomendedOwned)
        .field("TractorObjects", &G::TractorObjects)
        .field("VehicleControlsCanvas", &G::VehicleControlsCanvas);
    // Camera, controls and audio.
    t.field("vehicle_camera", &G::vehicle_camera)
        .field("CameraCounter", &G::CameraCounter)
        .field("AudioSrce", &G::AudioSrce)
        .property(
            "UiSound", [](const G& g) { return assetName(g.UiSound); }, readOnly)
        .property(
            "AttachSoundClip", [](const G& g) { return assetName(g.AttachSoundClip); }, readOnly)
        .property(
            "DeAttachSoundClip", [](const G& g) { return assetName(g.DeAttachSoundClip); },
            readOnly)
        .property(
            "EventHapeningclip", [](const G& g) { return assetName(g.EventHapeningclip); },
            readOnly)
        .property(
            "LevelClear", [](const G& g) { return assetName(g.LevelClear); }, readOnly)
        .property(
            "LevelFail", [](const G& g) { return assetName(g.LevelFail); }, readOnly)
        .property(
            "TutorialAudio", [](const G& g) { return static_cast<int>(g.TutorialAudio.size()); },
            readOnly)
        .field("TiltButton", &G::TiltButton)
        .field("TouchButton", &G::TouchButton)
        .field("SteerButton", &G::SteerButton)
        .field("TiltYellowSprite", &G::TiltYellowSprite)
        .field("TiltORignal", &G::TiltORignal)
        .field("TouchYellowSprite", &G::TouchYellowSprite)
        .field("TouchORignal", &G::TouchORignal)
        .field("SteerYellowSprite", &G::SteerYellowSprite)
        .field("SteerORignal", &G::SteerORignal)
        .field("SoundToggle", &G::SoundToggle)
        .field("MusicToggle", &G::MusicToggle)
        .field("SoundImage", &G::SoundImage)
        .field("MusicImage", &G::MusicImage)
        .field("OnSOUNDSprite", &G::OnSOUNDSprite)
        .field("OffSOUNDSprite", &G::OffSOUNDSprite)
        .field("OnMUSICSprite", &G::OnMUSICSprite)
        .field("OFFMUSICSprite", &G::OFFMUSICSprite);

    t.op("ObjectivePanelClose", &G::ObjectivePanelClose)
        .op("cameraChange", &G::cameraChange)
        .op("cameraChangeResume", &G::cameraChangeResume)
        .op("DelayOfTimer", &G::DelayOfTimer)
        .op("DelayOfKenmaticOfheli", &G::DelayOfKenmaticOfheli)
        .op("SoundDelayFun", &G::SoundDelayFun)
        .op("DelayOfAnalytics", &G::DelayOfAnalytics)
        .op("DelayInvokeFunEngineKill", &G::DelayInvokeFunEngineKill)
        .op("ShowMeStats", &G::ShowMeStats)
        .op("statsShowDelay", &G::statsShowDelay)
        .op("ClearCanvasShow", &G::ClearCanvasShow)
        .op("ClearCanvasDelay", &G::ClearCanvasDelay)
        .op("FailedCanvasShow", &G::FailedCanvasShow)
        .op("Resume", &G::Resume)
        .op("LevelSkip", &G::LevelSkip)
        .op("CheckDroneAndTractorLevel", &G::CheckDroneAndTractorLevel)
        .op("Restart", &G::Restart)
        .op("GoToMainMenu", &G::GoToMainMenu)
        .op("pause", &G::pause)
        .op("SettingOpen", &G::SettingOpen)
        .op("SettingClose", &G::SettingClose)
        .op("ChangeControls", &G::ChangeControls)
        .op("ChecCurrentControl", &G::ChecCurrentControl)
        .op("SoundSpriteChecfFun", &G::SoundSpriteChecfFun)
        .op("MusicSpriteChecfFun", &G::MusicSpriteChecfFun)
        .op("OpenRateUsPanel", &G::OpenRateUsPanel)
        .op("CloseRateUsPanel", &G::CloseRateUsPanel)
        .op("RateUsLink", &G::RateUsLink)
        .op("AAAAAAAAAAAARateUSButtonClick", &G::AAAAAAAAAAAARateUSButtonClick)
        .op("TractorRecomandation", &G::TractorRecomandation)
        .op("REcomendedFunYes", &G::REcomendedFunYes)
        .op("LoadingAndNext", &G::LoadingAndNext)
        .op("TractorRecomandationClose", &G::TractorRecomandationClose)
        .op("RespawnCanvasShow", &G::RespawnCanvasShow)
        .op("BackToGame", &G::BackToGame);
    reflectFieldWork(t);
}

}  // namespace lv
