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

// Builds the table through which a GameLogic is reached by name: its fields, some read-only
// properties and its callable operations. One TypeBuilder is filled in groups that follow the
// parts of a level, and the same builder then goes to reflectFieldWork, which adds the implement
// and booster handlers. Plain members are entered as fields, while shared assets are entered as
// properties that give out a name and refuse a write. Calls scheduled with invoke name their
// method by a string, so the operations entered here are what such strings have to match.
LV_REFLECT(GameLogic)

namespace {

// Assets (clips, materials, controllers) are shared objects, not scene values: the driver sees
// their names and cannot swap them.
template <class A>
std::string assetName(const std::shared_ptr<A>& asset) {
    // An unset asset reads as an empty string, so a reader never has to deal with a null pointer.
    // The template asks nothing of the asset type but a name member, which lets clips, materials
    // and controllers share it.
    return asset ? asset->name : std::string();
}

// Stands in as the setter of every property below. It touches neither argument and returns false,
// so the object stays as it was and the caller learns that the write was not taken. Returning true
// here would report a change that never happened.
bool readOnly(GameLogic&, const Value&) {
    return false;
}

}  // namespace

// A field takes its name from the member's identifier, so odd spellings such as TimeTextPasue or
// oneimeStat are the names outside users must give, and renaming a member changes that name too.
// Properties carry theirs as a separate string. TutorialAudio differs from the other properties:
// it reads as the number of clips, so a list of three gives 3. The one-time flags are entered as
// plain fields, not behind readOnly. Setting onceTimeComp from outside, for instance, makes
// ClearCanvasShow skip the reward and BackToGame ignore a continue.
void GameLogic::reflect(TypeBuilder<GameLogic>& t) {
    using G = GameLogic;
    // Level, vehicle and surroundings.
    t.field(LV_MEMBER(G, AllTractor))
        .field(LV_MEMBER(G, HelicopterBool))
        .field(LV_MEMBER(G, farmingEnv))
        .property(
            "NightBox", [](const G& g) { return assetName(g.NightBox); }, readOnly)
        .field(LV_MEMBER(G, nEXTbTN))
        .field(LV_MEMBER(G, SkipButton))
        .field(LV_MEMBER(G, FadeInFadeOut));
    // Timer.
    t.field(LV_MEMBER(G, timer))
        .field(LV_MEMBER(G, minutes))
        .field(LV_MEMBER(G, second))
        .field(LV_MEMBER(G, TimeTextPasue))
        .field(LV_MEMBER(G, OnceTimeOfTimer))
        .field(LV_MEMBER(G, OnceTimeOfTimerForCheck));
    // Objective.
    t.field(LV_MEMBER(G, MsgToShow))
        .field(LV_MEMBER(G, MsgToShowFrench))
        .field(LV_MEMBER(G, MsgToShowChinese))
        .field(LV_MEMBER(G, MsgToShowPortagese))
        .field(LV_MEMBER(G, MsgToShowRussian))
        .field(LV_MEMBER(G, MsgToShowHindi))
        .field(LV_MEMBER(G, MsgToShowSpanish))
        .field(LV_MEMBER(G, JapneseComma))
        .field(LV_MEMBER(G, ArrabicComma))
        .field(LV_MEMBER(G, MsgToShowJapnese))
        .field(LV_MEMBER(G, MsgToShowArabic))
        .field(LV_MEMBER(G, GameState))
        .field(LV_MEMBER(G, objectivePanel))
        .field(LV_MEMBER(G, CanvasAnimator))
        .field(LV_MEMBER(G, attachButton))
        .field(LV_MEMBER(G, DEattachButton));
    // Field work.
    t.field(LV_MEMBER(G, ProgressBar))
        .field(LV_MEMBER(G, MultiplyForPercentage))
        .field(LV_MEMBER(G, Booster))
        .field(LV_MEMBER(G, FieldIndication))
        .field(LV_MEMBER(G, AllTriigerForProgrss))
        .field(LV_MEMBER(G, LevelProgressCheck))
        .field(LV_MEMBER(G, LastDes))
        .field(LV_MEMBER(G, SceneObjToAttach))
        .field(LV_MEMBER(G, SceneObjToDEAttach))
        .field(LV_MEMBER(G, CultivatorToOnOff))
        .field(LV_MEMBER(G, PostionOfTractorDeattach))
        .field(LV_MEMBER(G, fieldMeshRendrer))
        .field(LV_MEMBER(G, CultivatedTexture))
        .field(LV_MEMBER(G, DamageImage))
        .field(LV_MEMBER(G, FuelAnim))
        .field(LV_MEMBER(G, PanelOfAttachDeAttach))
        .field(LV_MEMBER(G, PanelOfPark))
        .field(LV_MEMBER(G, PanelOfProgressBosster));
    // Outcome and screens.
    t.field(LV_MEMBER(G, ReasonOfLevelFailed))
        .field(LV_MEMBER(G, onceTimeComp))
        .field(LV_MEMBER(G, oneimeStat))
        .field(LV_MEMBER(G, StatsToShow))
        .field(LV_MEMBER(G, CoinCounter))
        .field(LV_MEMBER(G, GamesStars))
        .field(LV_MEMBER(G, ImgAnimator))
        .field(LV_MEMBER(G, MainCanvas))
        .field(LV_MEMBER(G, FailedCanvas))
        .field(LV_MEMBER(G, FailReason))
        .field(LV_MEMBER(G, ClearCanvas))
        .field(LV_MEMBER(G, PauseCanvas))
        .field(LV_MEMBER(G, RespawnPanel))
        .field(LV_MEMBER(G, SettingPanel))
        .field(LV_MEMBER(G, RatePanel))
        .field(LV_MEMBER(G, TitleOfRespawn))
        .field(LV_MEMBER(G, DescriptionOfRespawn))
        .field(LV_MEMBER(G, WatchVideoNormal))
        .field(LV_MEMBER(G, OnceBoolOfReswpawn))
        .property(
            "newAnim", [](const G& g) { return assetName(g.newAnim); }, readOnly);
    // The in-level vehicle offer.
    t.field(LV_MEMBER(G, TexTOfRecomendation))
        .field(LV_MEMBER(G, CurrentIndex))
        .field(LV_MEMBER(G, RecomendedIndex))
        .field(LV_MEMBER(G, RecomandationTractor))
        .field(LV_MEMBER(G, RecomendedOwned))
        .field(LV_MEMBER(G, TractorObjects))
        .field(LV_MEMBER(G, VehicleControlsCanvas));
    // Camera, controls and audio.
    t.field(LV_MEMBER(G, vehicle_camera))
        .field(LV_MEMBER(G, CameraCounter))
        .field(LV_MEMBER(G, AudioSrce))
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
        .field(LV_MEMBER(G, TiltButton))
        .field(LV_MEMBER(G, TouchButton))
        .field(LV_MEMBER(G, SteerButton))
        .field(LV_MEMBER(G, TiltYellowSprite))
        .field(LV_MEMBER(G, TiltORignal))
        .field(LV_MEMBER(G, TouchYellowSprite))
        .field(LV_MEMBER(G, TouchORignal))
        .field(LV_MEMBER(G, SteerYellowSprite))
        .field(LV_MEMBER(G, SteerORignal))
        .field(LV_MEMBER(G, SoundToggle))
        .field(LV_MEMBER(G, MusicToggle))
        .field(LV_MEMBER(G, SoundImage))
        .field(LV_MEMBER(G, MusicImage))
        .field(LV_MEMBER(G, OnSOUNDSprite))
        .field(LV_MEMBER(G, OffSOUNDSprite))
        .field(LV_MEMBER(G, OnMUSICSprite))
        .field(LV_MEMBER(G, OFFMUSICSprite));

    // Some of these are buttons' targets and others are steps of a longer run. ClearCanvasShow
    // schedules statsShowDelay and ClearCanvasDelay, and Resume schedules cameraChangeResume, each
    // by a string that the compiler does not compare with this list. Renaming one means changing
    // the member, its entry and the string together. SceneDelay4 has no entry because
    // CheckDroneAndTractorLevel starts it directly as a sequence, and setStats has none because it
    // is called from C++ as an ordinary helper.
    t.op(LV_MEMBER(G, ObjectivePanelClose))
        .op(LV_MEMBER(G, cameraChange))
        .op(LV_MEMBER(G, cameraChangeResume))
        .op(LV_MEMBER(G, DelayOfTimer))
        .op(LV_MEMBER(G, DelayOfKenmaticOfheli))
        .op(LV_MEMBER(G, SoundDelayFun))
        .op(LV_MEMBER(G, DelayOfAnalytics))
        .op(LV_MEMBER(G, DelayInvokeFunEngineKill))
        .op(LV_MEMBER(G, ShowMeStats))
        .op(LV_MEMBER(G, statsShowDelay))
        .op(LV_MEMBER(G, ClearCanvasShow))
        .op(LV_MEMBER(G, ClearCanvasDelay))
        .op(LV_MEMBER(G, FailedCanvasShow))
        .op(LV_MEMBER(G, Resume))
        .op(LV_MEMBER(G, LevelSkip))
        .op(LV_MEMBER(G, CheckDroneAndTractorLevel))
        .op(LV_MEMBER(G, Restart))
        .op(LV_MEMBER(G, GoToMainMenu))
        .op(LV_MEMBER(G, pause))
        .op(LV_MEMBER(G, SettingOpen))
        .op(LV_MEMBER(G, SettingClose))
        .op(LV_MEMBER(G, ChangeControls))
        .op(LV_MEMBER(G, ChecCurrentControl))
        .op(LV_MEMBER(G, SoundSpriteChecfFun))
        .op(LV_MEMBER(G, MusicSpriteChecfFun))
        .op(LV_MEMBER(G, OpenRateUsPanel))
        .op(LV_MEMBER(G, CloseRateUsPanel))
        .op(LV_MEMBER(G, RateUsLink))
        .op(LV_MEMBER(G, AAAAAAAAAAAARateUSButtonClick))
        .op(LV_MEMBER(G, TractorRecomandation))
        .op(LV_MEMBER(G, REcomendedFunYes))
        .op(LV_MEMBER(G, LoadingAndNext))
        .op(LV_MEMBER(G, TractorRecomandationClose))
        .op(LV_MEMBER(G, RespawnCanvasShow))
        .op(LV_MEMBER(G, BackToGame));
    // Adds to the same builder, so the operations of both lists belong to one type. Without this
    // call the delayed steps of the booster code, such as DelayForTurnOff and ForDelayProgressBar,
    // would have no entry under their names.
    reflectFieldWork(t);
}

}  // namespace lv
