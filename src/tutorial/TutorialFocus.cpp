/*
 * Works out each frame which control the tutorial's current words are about and leaves it in
 * `focus`. The shown text is looked up by exact string match in the tutorial's own list, and its
 * index picks the control. The same pass turns the hint line off while the panel repeats it.
 */
#include "tutorial/TutorialFocus.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorial/Tutorial.h"

namespace lv {

LV_REFLECT(TutorialFocus)

void TutorialFocus::reflect(TypeBuilder<TutorialFocus>& t) {
    t.field(LV_MEMBER(TutorialFocus, tutorial))
        .field(LV_MEMBER(TutorialFocus, panelControls))
        .field(LV_MEMBER(TutorialFocus, hintControls))
        .field(LV_MEMBER(TutorialFocus, focus));
}

namespace {

// The control of the text `shown` among `texts`, or null.
GameObject* controlFor(const Text* shown, const std::vector<std::string>& texts,
                       const std::vector<GameObject*>& controls) {
    if (!shown || shown->text.empty()) return nullptr;
    // Stopping at the shorter list means a text without a matching entry in `controls` yields
    // null.
    for (std::size_t i = 0; i < texts.size() && i < controls.size(); ++i) {
        // For duplicate texts the first index wins, even if its control is null.
        if (texts[i] == shown->text) return controls[i];
    }
    return nullptr;
}

}  // namespace

void TutorialFocus::lateUpdate() {
    // Cleared first, so an early return leaves nothing ringed.
    focus = nullptr;
    const Tutorial* t = tutorial;
    if (!t || !(t->IsItTutorial || t->IsItTutorialforDrone)) return;
    const bool panelUp = t->tutorialImg && t->tutorialImg->gameObject().activeInHierarchy();
    // The hint line steps aside while the panel says the same words, so they are read once.
    if (Text* hint = t->TutorialText) {
        const bool repeated =
            panelUp && t->TutorialTextLatest && t->TutorialTextLatest->text == hint->text;
        // Equality here means the line is in the wrong state, so `setEnabled` runs only on a
        // change.
        if (hint->enabled() == repeated) hint->setEnabled(!repeated);
    }
    // While the panel is up the hint is not consulted, even if the panel's text has no control.
    GameObject* control = panelUp
                              ? controlFor(t->TutorialTextLatest, t->TutorialStrings, panelControls)
                              : controlFor(t->TutorialText, t->TutorialMsg, hintControls);
    if (control && control->activeInHierarchy()) focus = control;
}

}  // namespace lv
