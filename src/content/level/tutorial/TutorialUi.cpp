#include "content/level/tutorial/TutorialUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "level/GameLogic.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialFocus.h"
#include "tutorial/TutorialOfferQueue.h"

namespace lv {

namespace {

constexpr char kTutorial[] = "Tutorial";

RectLayout& placed(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    RectLayout& r = o.addComponent<RectLayout>();
    r.place(anchor, position, size);
    return r;
}

Button* buttonNamed(Scene& scene, const char* name) {
    GameObject* o = scene.find(name, true);
    return o ? o->getComponent<Button>() : nullptr;
}

}  // namespace

Tutorial& TutorialUi::build(Scene& scene, GameLogic& logic) {
    GameObject& holder = scene.createObject("Tutorial");
    Tutorial& t = holder.addComponent<Tutorial>();
    holder.addComponent<TutorialOfferQueue>();
    t.GameCode = &logic;
    t.ObjectivePanel = logic.objectivePanel;
    t.PausePanel = logic.PauseCanvas;
    t.Resawnpanel = logic.RespawnPanel;
    t.FadeInFadeOut = logic.FadeInFadeOut;
    t.PauseButton = buttonNamed(scene, "PauseButton");
    t.SettingButton = buttonNamed(scene, "SettingsButton");
    t.NormalImg = "ui/tutorial_panel";
    t.FlipImg = "ui/tutorial_panel_flipped";

    // Above the level's screens and the driving controls.
    GameObject& canvas = scene.createObject("TutorialCanvas");
    canvas.addComponent<Canvas>().sortingOrder = 5;

    GameObject& hint = scene.createObject("TutorialHint", &canvas);
    // Below the level's timer and bars, so both read.
    placed(hint, {0.5f, 1.0f}, {0, -154}, {900, 48});
    Text& hintText = hint.addComponent<Text>();
    hintText.fontSize = 24;
    hintText.alignment = TextAlignment::MiddleCenter;
    hintText.color = Color::white();
    t.TutorialText = &hintText;

    GameObject& panel = scene.createObject("TutorialPanel", &canvas);
    placed(panel, {0.5f, 0.5f}, {0, 40}, {panelWidth, panelHeight});
    Image& panelImage = panel.addComponent<Image>();
    panelImage.sprite = t.NormalImg;
    panelImage.color = kPanelColor;
    t.tutorialImg = &panelImage;
    // The guide stands on the side of the panel facing the control it explains: on the right
    // edge normally, on the left edge on a flipped panel.
    GameObject& character = scene.createObject("GuideCharacter", &panel);
    placed(character, {1.0f, 0.5f}, {40, 0}, {140, 180});
    // The guide's pictures do not ship; until they do, their places stay clear rather than
    // showing as blank cards.
    Image& guide = character.addComponent<Image>();
    guide.sprite = "ui/guide_character";
    guide.color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    t.NormalTutorialImageChar = &character;
    GameObject& flipped = scene.createObject("GuideCharacterFlipped", &panel);
    placed(flipped, {0.0f, 0.5f}, {-40, 0}, {140, 180});
    Image& guideFlipped = flipped.addComponent<Image>();
    guideFlipped.sprite = "ui/guide_character_flipped";
    guideFlipped.color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    flipped.setActive(false);
    t.FlippedTutorialImageChar = &flipped;
    GameObject& text = scene.createObject("TutorialPanelText", &panel);
    // The words fill the panel above its button (which takes the bottom 80 px); a longer text
    // shrinks to fit rather than running under the button.
    placed(text, {0.5f, 0.5f}, {0, 45}, {panelWidth - 180, panelHeight - 100});
    Text& panelText = text.addComponent<Text>();
    panelText.fontSize = 22;
    panelText.alignment = TextAlignment::MiddleCenter;
    panelText.color = Color::white();
    t.TutorialTextLatest = &panelText;
    GameObject& gotIt = scene.createObject("TutorialGotIt", &panel);
    placed(gotIt, {0.5f, 0.0f}, {0, 30}, {160, 50});
    gotIt.addComponent<Image>().sprite = "ui/got_it";
    gotIt.addComponent<Button>().onClick.add(holder, kTutorial, "gotItMessageClick");
    panel.setActive(false);
    return t;
}

void TutorialUi::bindClick(Scene& scene, Tutorial& tutorial, const char* button, const char* op) {
    Button* b = buttonNamed(scene, button);
    if (!b) {
        Log::warn(std::string("tutorial: no button ") + button + " to teach with");
        return;
    }
    b->onClick.add(tutorial.gameObject(), kTutorial, op);
}

void TutorialUi::pointAt(Scene& scene, Tutorial& tutorial,
                         std::initializer_list<const char*> controlByText) {
    TutorialFocus& focus = tutorial.gameObject().addComponent<TutorialFocus>();
    focus.tutorial = &tutorial;
    for (const char* name : controlByText) {
        GameObject* control = name ? scene.find(name, true) : nullptr;
        if (name && !control)
            Log::warn(std::string("tutorial: no control ") + name + " to point at");
        focus.panelControls.push_back(control);
        focus.hintControls.push_back(control);
    }
}

GameObject& TutorialUi::hintObject(Scene& scene, const char* name, const char* sprite) {
    GameObject* canvas = scene.find("TutorialCanvas", true);
    GameObject& o = scene.createObject(name, canvas);
    placed(o, {0.5f, 1.0f}, {0, -208}, {80, 80});
    Image& mark = o.addComponent<Image>();
    mark.sprite = sprite;
    mark.color = Color{1.0f, 0.84f, 0.22f, 0.9f};  // a yellow mark while its picture does not ship
    o.setActive(false);
    return o;
}

}  // namespace lv
