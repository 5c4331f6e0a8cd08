#include "content/level/LevelSceneUi.h"

#include <iterator>
#include <memory>

#include "content/level/LevelSceneSetup.h"
#include "content/level/LevelUiLayout.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fieldwork/RespawnCountdown.h"
#include "fieldwork/TriggerLEvelFailOnFuel.h"
#include "level/GameLogic.h"
#include "menus/DoubleCoinReward.h"
#include "platform/vehicle/TouchDrivingControls.h"
#include "scenery/ButtonListnerCheck.h"

namespace lv {

namespace {

constexpr char kLogic[] = "GameLogic";
constexpr char kFuel[] = "TriggerLEvelFailOnFuel";

GameObject& panel(Scene& scene, const char* name, GameObject& parent, bool active) {
    GameObject& o = scene.createObject(name, &parent);
    o.setActive(active);
    return o;
}

Text& label(Scene& scene, const char* name, GameObject& parent, std::string text = {}) {
    GameObject& o = scene.createObject(name, &parent);
    Text& t = o.addComponent<Text>();
    t.text = std::move(text);
    return t;
}

Button& button(Scene& scene, const char* name, GameObject& parent, GameObject& target,
               const char* component, const char* op, Value argument = {}) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<Image>().sprite = std::string("ui/") + name;
    Button& b = o.addComponent<Button>();
    b.onClick.add(target, component, op, std::move(argument));
    return b;
}

Image& filled(GameObject& o, float fill, Color color) {
    Image& image = o.addComponent<Image>();
    image.imageType = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.setFillAmount(fill);
    image.color = color;
    return image;
}

// The dark groove a bar fills, made before the bar so it lies under it: an empty bar still
// shows where it is and how far it has to go.
void track(Scene& scene, GameObject& parent, const std::string& bar) {
    scene.createObject(bar + "Track", &parent).addComponent<Image>().color =
        Color{0.08f, 0.10f, 0.08f, 0.55f};
}

constexpr Color kFuelAmber{0.96f, 0.68f, 0.16f, 1.0f};
constexpr Color kProgressGreen{0.36f, 0.78f, 0.30f, 1.0f};
constexpr Color kDamageRed{0.86f, 0.22f, 0.18f, 1.0f};

// A gauge that empties over `seconds` and then calls `op` on its own object.
std::shared_ptr<AnimatorController> emptyingGauge(const char* name, float seconds, const char* op) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    clip->addCurve("", AnimProperty::ImageFill, AnimationCurve::linear(0.0f, 1.0f, seconds, 0.0f));
    clip->addEvent(seconds, op);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    controller->addState(name, clip);
    return controller;
}

// The cover darkens and clears again over a second, then switches itself off: each replay (the
// object switched on again) restarts it.
std::shared_ptr<AnimatorController> fadeThrough() {
    auto clip = std::make_shared<AnimationClip>("FadeInFadeOut", 1.0f);
    AnimationCurve alpha;
    alpha.addKey(0.0f, 0.0f).addKey(0.3f, 0.85f).addKey(1.0f, 0.0f);
    clip->addCurve("", AnimProperty::ColorA, alpha);
    AnimationCurve on;
    on.addKey(0.0f, 1.0f).addKey(0.99f, 1.0f).addKey(1.0f, 0.0f);
    clip->addCurve("", AnimProperty::Active, on);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "FadeInFadeOut";
    controller->addState("FadeInFadeOut", clip);
    return controller;
}

void playScreen(Scene& scene, GameObject& root, GameObject& logicObject, GameLogic& logic) {
    GameObject& main = panel(scene, "MainCanvas", root, true);
    logic.MainCanvas = &main;
    logic.TimeTextPasue = &label(scene, "TimeText", main);
    button(scene, "PauseButton", main, logicObject, kLogic, "pause");
    button(scene, "CameraButton", main, logicObject, kLogic, "cameraChange");
    button(scene, "SettingsButton", main, logicObject, kLogic, "SettingOpen");
    track(scene, main, "ProgressBar");
    GameObject& progress = scene.createObject("ProgressBar", &main);
    logic.ProgressBar = &filled(progress, 0.0f, kProgressGreen);
    track(scene, main, "DamageBar");
    GameObject& damage = scene.createObject("DamageBar", &main);
    logic.DamageImage = &filled(damage, 0.0f, kDamageRed);
    GameObject& attach = scene.createObject("AttachButton", &main);
    attach.addComponent<Image>().sprite = "ui/attach";
    attach.addComponent<Button>();
    attach.setActive(false);
    logic.attachButton = &attach;
    GameObject& detach = scene.createObject("DetachButton", &main);
    detach.addComponent<Image>().sprite = "ui/detach";
    detach.addComponent<Button>();
    detach.setActive(false);
    logic.DEattachButton = &detach;
}

// The gauge stays outside the play screen: hiding a screen restarts the animators under it,
// which would refill the tank at every pause.
void fuelGauge(Scene& scene, GameObject& root, GameLogic& logic, const LevelSceneSetup& setup,
               TriggerLEvelFailOnFuel*& fuelOut) {
    track(scene, root, "FuelGauge");
    GameObject& gauge = scene.createObject("FuelGauge", &root);
    filled(gauge, 1.0f, kFuelAmber);
    Animator& animator = gauge.addComponent<Animator>();
    animator.setController(
        emptyingGauge("FuelTank", setup.fuelSeconds, "LevelOverCallOfGameLogic"));
    logic.FuelAnim = &animator;
    logic.ImgAnimator = &animator;
    logic.newAnim =
        emptyingGauge("FuelTankRefilled", setup.fuelSeconds, "LevelOverCallOfGameLogic");
    fuelOut = &gauge.addComponent<TriggerLEvelFailOnFuel>();
}

void objectivePanel(Scene& scene, GameObject& root, GameObject& logicObject, GameLogic& logic,
                    const LevelSceneSetup& setup) {
    GameObject& objective = panel(scene, "ObjectivePanel", root, true);
    logic.objectivePanel = &objective;
    logic.GameState = &label(scene, "Objective", objective);
    Button& close =
        button(scene, "ObjectiveClose", objective, logicObject, kLogic, "ObjectivePanelClose");
    // A drone waits on its pad, out of the physics, until the player first closes the panel.
    if (setup.work == LevelSceneSetup::Work::Drone)
        close.onClick.add(logicObject, kLogic, "DelayOfKenmaticOfheli");
}

void pauseScreen(Scene& scene, GameObject& root, GameObject& logicObject, GameLogic& logic) {
    GameObject& pause = panel(scene, "PauseCanvas", root, false);
    logic.PauseCanvas = &pause;
    button(scene, "ResumeButton", pause, logicObject, kLogic, "Resume", 0);
    button(scene, "PauseRestartButton", pause, logicObject, kLogic, "Restart");
    button(scene, "PauseHomeButton", pause, logicObject, kLogic, "GoToMainMenu");
}

void statistics(Scene& scene, GameObject& parent, GameLogic& logic, const char* prefix) {
    GameObject& group = scene.createObject(std::string(prefix) + "Stats", &parent);
    // Each figure says what it is: its name stands beside it, in the player's language.
    static constexpr const char* kStats[4][2] = {
        {"Coins", "Coins"}, {"Time", "Time left"}, {"Damage", "Damage"}, {"Fuel", "Fuel"}};
    for (const auto& stat : kStats) {
        GameObject& o = scene.createObject(std::string(prefix) + stat[0], &group);
        logic.StatsToShow.push_back(&o.addComponent<Text>());
        label(scene, (std::string(prefix) + stat[0] + "Name").c_str(), o, stat[1]).term = stat[1];
    }
}

void clearScreen(Scene& scene, GameObject& root, GameObject& logicObject, GameLogic& logic) {
    GameObject& clear = panel(scene, "ClearCanvas", root, false);
    logic.ClearCanvas = &clear;
    label(scene, "ClearTitle", clear, "Level Complete").term = "Level Complete";
    statistics(scene, clear, logic, "Clear");
    // The counting figure lies over the coin figure, hidden until the screen opens.
    GameObject& coins = logic.StatsToShow[0]->gameObject();
    logic.CoinCounter = &label(scene, "ClearCoinsCounter", coins);
    logic.CoinCounter->gameObject().setActive(false);
    for (const char* name : {"Star1", "Star2", "Star3"}) {
        GameObject& star = scene.createObject(name, &clear);
        star.addComponent<Image>().sprite = "ui/star";
        star.setActive(false);  // earned stars are switched on
        logic.GamesStars.push_back(&star);
    }
    logic.nEXTbTN = &button(scene, "NextButton", clear, logicObject, kLogic, "Resume", 1);
    button(scene, "ClearRestartButton", clear, logicObject, kLogic, "Restart");
    button(scene, "ClearHomeButton", clear, logicObject, kLogic, "GoToMainMenu");
    // The level's coins once more for a video; the reward binds its own click.
    GameObject& doubling = scene.createObject("DoubleCoinButton", &clear);
    doubling.addComponent<Image>().sprite = "ui/DoubleCoinButton";
    doubling.addComponent<Button>();
    doubling.addComponent<DoubleCoinReward>();
}

// The counter covers the coin figure exactly and looks like it, so the run ends on the figure
// the label shows.
void coverCoinFigure(Text& counter, const Text& figure) {
    GameObject& o = counter.gameObject();
    RectLayout* layout = o.getComponent<RectLayout>();
    (layout ? *layout : o.addComponent<RectLayout>()).stretch(0.0f);
    counter.fontSize = figure.fontSize;
    counter.fontStyle = figure.fontStyle;
    counter.alignment = figure.alignment;
    counter.color = figure.color;
    counter.raycastTarget = false;
}

void failScreen(Scene& scene, GameObject& root, GameObject& logicObject, GameLogic& logic) {
    GameObject& failed = panel(scene, "FailedCanvas", root, false);
    logic.FailedCanvas = &failed;
    // The message must be the third child: the controller copies the respawn panel's message
    // into it. That message knows only time over or damage (an empty tank reads as damage), so
    // the screen keeps it out of sight and says why in the reason line below instead.
    label(scene, "FailTitle", failed, "Level Failed").term = "Level Failed";
    statistics(scene, failed, logic, "Fail");
    label(scene, "FailMessage", failed).gameObject().setActive(false);
    button(scene, "FailRestartButton", failed, logicObject, kLogic, "Restart");
    button(scene, "FailHomeButton", failed, logicObject, kLogic, "GoToMainMenu");
    logic.SkipButton =
        &button(scene, "SkipButton", failed, logicObject, kLogic, "LevelSkip").gameObject();
    logic.FailReason = &label(scene, "FailReason", failed);
}

void respawnPanel(Scene& scene, GameObject& root, GameObject& fuelObject, GameLogic& logic,
                  TriggerLEvelFailOnFuel& fuel) {
    GameObject& respawn = panel(scene, "RespawnPanel", root, false);
    logic.RespawnPanel = &respawn;
    logic.TitleOfRespawn = &label(scene, "RespawnTitle", respawn, "Repair");
    logic.DescriptionOfRespawn =
        &label(scene, "RespawnDescription", respawn, "Watch Video to Repair Damage");
    logic.WatchVideoNormal =
        &button(scene, "WatchVideoButton", respawn, fuelObject, kFuel, "ShowRewardedAd")
             .gameObject();
    button(scene, "NoThanksButton", respawn, fuelObject, kFuel, "FailItPleasse");
    // The countdown restarts whenever the panel opens; its end goes to the fuel component.
    track(scene, respawn, "RespawnCountdown");
    GameObject& countdown = scene.createObject("RespawnCountdown", &respawn);
    fuel.FillImg = &filled(countdown, 1.0f, Color::white());
    countdown.addComponent<Animator>().setController(
        emptyingGauge("RespawnCountdown", 10.0f, "LevelFAilAfterREspawnGameLogic"));
    countdown.addComponent<RespawnCountdown>();
    fuel.PercentageREspawn = &label(scene, "RespawnPercentage", respawn, "100%");
    fuel.respawncheck = true;
}

void settingPanel(Scene& scene, GameObject& root, GameObject& logicObject, GameLogic& logic) {
    GameObject& settings = panel(scene, "SettingPanel", root, false);
    logic.SettingPanel = &settings;
    logic.TiltYellowSprite = "ui/tilt_selected";
    logic.TiltORignal = "ui/tilt";
    logic.TouchYellowSprite = "ui/buttons_selected";
    logic.TouchORignal = "ui/buttons";
    logic.SteerYellowSprite = "ui/steering_selected";
    logic.SteerORignal = "ui/steering";
    logic.TiltButton = button(scene, "TiltButton", settings, logicObject, kLogic, "ChangeControls",
                              std::string("tilt"))
                           .gameObject()
                           .getComponent<Image>();
    logic.TouchButton = button(scene, "TouchButton", settings, logicObject, kLogic,
                               "ChangeControls", std::string("Button Touch"))
                            .gameObject()
                            .getComponent<Image>();
    logic.SteerButton = button(scene, "SteerButton", settings, logicObject, kLogic,
                               "ChangeControls", std::string("Steering"))
                            .gameObject()
                            .getComponent<Image>();
    logic.OnSOUNDSprite = "ui/sound_on";
    logic.OffSOUNDSprite = "ui/sound_off";
    logic.OnMUSICSprite = "ui/music_on";
    logic.OFFMUSICSprite = "ui/music_off";
    GameObject& sound = scene.createObject("SoundToggle", &settings);
    logic.SoundToggle = &sound.addComponent<Toggle>();
    logic.SoundToggle->onValueChanged.add(logicObject, kLogic, "SoundSpriteChecfFun");
    logic.SoundImage = &scene.createObject("SoundIcon", &sound).addComponent<Image>();
    GameObject& music = scene.createObject("MusicToggle", &settings);
    logic.MusicToggle = &music.addComponent<Toggle>();
    logic.MusicToggle->onValueChanged.add(logicObject, kLogic, "MusicSpriteChecfFun");
    logic.MusicImage = &scene.createObject("MusicIcon", &music).addComponent<Image>();
    // What each switch is for, under it: the switches themselves are bare boxes.
    for (const char* what : {"Sound", "Music"}) {
        Text& name = label(scene, (std::string(what) + "Label").c_str(), settings, what);
        name.term = what;
        name.color = Color::white();
        name.alignment = TextAlignment::MiddleCenter;
    }
    button(scene, "SettingCloseButton", settings, logicObject, kLogic, "SettingClose");
}

void ratePanel(Scene& scene, GameObject& root, GameObject& logicObject, GameLogic& logic) {
    GameObject& rate = panel(scene, "RatePanel", root, false);
    logic.RatePanel = &rate;
    label(scene, "RateQuestion", rate, "Enjoying the farm? Rate us!").term =
        "Enjoying the farm? Rate us!";
    button(scene, "RateButton", rate, logicObject, kLogic, "RateUsLink");
    button(scene, "RateLaterButton", rate, logicObject, kLogic, "CloseRateUsPanel");
}

// Each offer panel has its accept button first and its decline button second (the controller
// gives the decline button the ad manager's picture). Declining just closes the panel.
// The question comes third and says what accepting does.
GameObject& offerPanel(Scene& scene, GameObject& root, const char* name, const char* question) {
    GameObject& offer = panel(scene, name, root, false);
    GameObject& yes = scene.createObject(std::string(name) + "Yes", &offer);
    yes.addComponent<Image>().sprite = "ui/YesButton";
    yes.addComponent<Button>();
    button(scene, (std::string(name) + "No").c_str(), offer, offer, "GameObject", "SetActive",
           false);
    label(scene, (std::string(name) + "Question").c_str(), offer, question).term = question;
    return offer;
}

void vehicleOffer(Scene& scene, GameObject& root, GameObject& logicObject, GameLogic& logic) {
    GameObject& offer = panel(scene, "TractorObjects", root, false);
    logic.TractorObjects = &offer;
    logic.TexTOfRecomendation =
        &label(scene, "RecommendationText", offer, "Try the recommended vehicle");
    button(scene, "RecommendationYes", offer, logicObject, kLogic, "REcomendedFunYes");
    button(scene, "RecommendationClose", offer, logicObject, kLogic, "TractorRecomandationClose");
    for (int n = 0; n < 12; ++n) {
        GameObject& model = scene.createObject("RecommendedModel" + std::to_string(n), &offer);
        model.setActive(false);
        logic.RecomandationTractor.push_back(&model);
    }
}

// The pedals bottom right under the right thumb, the steering bottom left under the left: the
// left and right buttons, the wheel or the tilt marker, whichever the control mode shows.
void drivingControls(Scene& scene, GameObject& controls) {
    struct Place {
        const char* name;
        Vec2 anchor;
        Vec2 position;
        Vec2 size;
        bool pressed;  // a button, not a picture
    };
    constexpr Place kPlaces[] = {
        {"Accelerate", {1, 0}, {-24, 24}, {130, 180}, true},
        {"Brake", {1, 0}, {-174, 24}, {130, 120}, true},
        {"SteerLeft", {0, 0}, {24, 24}, {130, 130}, true},
        {"SteerRight", {0, 0}, {174, 24}, {130, 130}, true},
        {"SteeringWheel", {0, 0}, {24, 24}, {250, 250}, false},
        {"TiltMarker", {0.5f, 0}, {0, 24}, {360, 36}, false},
    };
    GameObject* made[std::size(kPlaces)] = {};
    for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
        const Place& p = kPlaces[i];
        GameObject& o = scene.createObject(p.name, &controls);
        o.addComponent<RectLayout>().place(p.anchor, p.position, p.size);
        Image& image = o.addComponent<Image>();
        image.sprite = std::string("ui/") + p.name;
        if (p.pressed) {
            o.addComponent<Button>().clickSound = false;
        } else {
            // The wheel is dragged; the marker only shows where tilting reads.
            image.color = Color{1.0f, 1.0f, 1.0f, 0.3f};
            image.raycastTarget = i == 4;
        }
        made[i] = &o;
    }
    TouchDrivingControls& touch = controls.addComponent<TouchDrivingControls>();
    touch.AccelerateButton = made[0];
    touch.BrakeButton = made[1];
    touch.LeftButton = made[2];
    touch.RightButton = made[3];
    touch.SteeringWheel = made[4];
    touch.TiltMarker = made[5];
}

}  // namespace

void LevelSceneUi::build(Scene& scene, GameObject& logicObject, GameLogic& logic,
                         const LevelSceneSetup& setup) {
    GameObject& root = scene.createObject("LevelUI");
    root.addComponent<Canvas>();
    playScreen(scene, root, logicObject, logic);
    TriggerLEvelFailOnFuel* fuel = nullptr;
    fuelGauge(scene, root, logic, setup, fuel);
    objectivePanel(scene, root, logicObject, logic, setup);
    pauseScreen(scene, root, logicObject, logic);
    clearScreen(scene, root, logicObject, logic);
    failScreen(scene, root, logicObject, logic);
    respawnPanel(scene, root, fuel->gameObject(), logic, *fuel);
    settingPanel(scene, root, logicObject, logic);
    ratePanel(scene, root, logicObject, logic);
    logic.PanelOfAttachDeAttach =
        &offerPanel(scene, root, "PanelOfAttachDeAttach",
                    "Let the implement attach and detach by itself on this level?");
    logic.PanelOfPark = &offerPanel(scene, root, "PanelOfPark",
                                    "Park the machine by itself at the end of this level?");
    logic.PanelOfProgressBosster = &offerPanel(scene, root, "PanelOfProgressBosster",
                                               "Boost your field progress on this level?");
    vehicleOffer(scene, root, logicObject, logic);
    GameObject& fade = scene.createObject("FadeInFadeOut", &root);
    Image& cover = fade.addComponent<Image>();
    cover.sprite = "ui/fade";
    cover.color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    fade.addComponent<Animator>().setController(fadeThrough());
    fade.setActive(false);
    logic.FadeInFadeOut = &fade;
    LevelUiLayout::apply(root);
    coverCoinFigure(*logic.CoinCounter, *logic.StatsToShow[0]);

    // The driving controls have a canvas of their own, so the vehicle offer can hide them alone.
    GameObject& controls = scene.createObject("VehicleControls");
    controls.addComponent<Canvas>().sortingOrder = 1;
    if (setup.work != LevelSceneSetup::Work::Drone) drivingControls(scene, controls);
    // The horn sits under the camera button, in the top right corner like it, so it stays clear
    // of the top row and of the attach buttons at every screen shape.
    GameObject& horn = scene.createObject("HornButton", &controls);
    horn.addComponent<RectLayout>().place({1.0f, 1.0f}, {-16.0f, -112.0f}, {84.0f, 84.0f});
    horn.addComponent<Image>().sprite = "ui/horn";
    horn.addComponent<Button>();
    horn.addComponent<ButtonListnerCheck>().HornSound = AudioClip::make("sfx/horn", 0.9f);
    logic.VehicleControlsCanvas = &controls;
}

}  // namespace lv
