#include "content/level/tutorial/DroneTutorial.h"

#include "content/level/tutorial/TutorialTexts.h"
#include "content/level/tutorial/TutorialUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "flight/HeliController.h"
#include "level/GameLogic.h"
#include "tutorial/Tutorial.h"

namespace lv {

namespace {

constexpr char kHeli[] = "HeliController";
constexpr char kTutorial[] = "Tutorial";

// By index: up, left, right, down, forward, back, spray, stop spraying.
void controls(Scene& scene, Tutorial& t, HeliController& heli) {
    const char* names[] = {"UpButton",      "LeftButton", "RightButton",      "DownButton",
                           "ForwardButton", "BackButton", "SprayStartButton", "SprayStopButton"};
    for (const char* name : names) {
        GameObject* o = scene.find(name, true);
        t.DroneControllerButton.push_back(o ? o->getComponent<Selectable>() : nullptr);
    }
    TutorialUi::bindClick(scene, t, "UpButton", "UpButtonClicked");
    TutorialUi::bindClick(scene, t, "LeftButton", "LeftButtonClicked");
    TutorialUi::bindClick(scene, t, "RightButton", "RightButtonClicked");
    TutorialUi::bindClick(scene, t, "DownButton", "BottomButtonClicked");
    TutorialUi::bindClick(scene, t, "ForwardButton", "ForwardButtonClicked");
    TutorialUi::bindClick(scene, t, "BackButton", "BackButtonClicked");

    GameObject& tutorialObject = t.gameObject();
    GameObject& heliObject = heli.gameObject();
    // Once the last flight button is learnt, the spray button comes up for the field.
    GameObject* backObject = scene.find("BackButton", true);
    if (Button* back = backObject ? backObject->getComponent<Button>() : nullptr) {
        back->onClick.add(heliObject, kHeli, "TurnOnSprayButton");
    }
    // Spraying: the first press explains it, and a second later the stop button gets its turn.
    if (Button* spray = heli.StartButton) {
        spray->onClick.add(tutorialObject, kTutorial, "TurnOnSprayButton");
        spray->onClick.add(tutorialObject, kTutorial, "StartSprayFunction");
        spray->onClick.add(tutorialObject, kTutorial, "DelayTurnOffSpray");
    }
    // The stop button closes its own panel while the spray still runs, then stops it.
    if (Button* stop = heli.StopButton) {
        stop->onClick.clear();
        stop->onClick.add(tutorialObject, kTutorial, "TurnffnSprayButton");
        stop->onClick.add(heliObject, kHeli, "StopEffectDrop");
        stop->onClick.add(tutorialObject, kTutorial, "StopSprayFunction");
        stop->onClick.add(tutorialObject, kTutorial, "TurnOnSprayButton");
    }
}

// Panel places: up and down sit on the left of the screen, the turning and moving buttons on
// the right, the spray buttons bottom middle; each panel stands clear of its control.
void steps(Tutorial& t) {
    t.LengthOfInitialTutorial = 6;  // welcome, then left, right, down, forward, back
    t.forflipindex = {3};
    t.TurnOfObjectiveIndex = {7, 8};  // the spray panels' got-it keeps the objective away
    t.alltutPos = {
        {0, 40, 0},     // welcome
        {-260, 30, 0},  // left
        {-260, 30, 0},  // right
        {260, 30, 0},   // down: panel right, guide facing left
        {-260, 30, 0},  // forward
        {-260, 30, 0},  // back
        {0, 40, 0},     // (hint only)
        {0, 60, 0},     // spraying
        {0, 60, 0},     // stop spraying
    };
}

}  // namespace

void DroneTutorial::build(Scene& scene, GameLogic& logic) {
    HeliController* heli = scene.findObjectOfType<HeliController>(true);
    if (!heli) {
        Log::warn("drone tutorial: the level has no helicopter to teach");
        return;
    }
    Tutorial& t = TutorialUi::build(scene, logic);
    t.fourthLEvel = true;
    t.HelicoptertcontrollerScreipt = heli;
    heli->TutorialCode = &t;
    TutorialTexts::fill(t, "drone");
    steps(t);
    controls(scene, t, *heli);
    // welcome (climb), left, right, down, forward, back, more throttle, spraying, stop, spray
    TutorialUi::pointAt(
        scene, t,
        {"UpButton", "LeftButton", "RightButton", "DownButton", "ForwardButton", "BackButton",
         "ThrottleSlider", nullptr, "SprayStopButton", "SprayStartButton"});
    t.ArrowTutorial = &TutorialUi::hintObject(scene, "ArrowTutorial", "ui/hint_follow_arrow");
}

}  // namespace lv
