/*
 * Holds back the level's offer panels while the tutorial is speaking, then releases them in the
 * order they were hidden. Each late update either hides active offers into `held_` or, with the
 * guide silent and no offer up, shows the front one. The offers are read anew from the level logic
 * on each pass.
 */
#include "tutorial/TutorialOfferQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "level/GameLogic.h"
#include "tutorial/Tutorial.h"

namespace lv {

LV_REFLECT(TutorialOfferQueue)
void TutorialOfferQueue::reflect(TypeBuilder<TutorialOfferQueue>&) {}

std::array<GameObject*, 4> TutorialOfferQueue::offers() const {
    const Tutorial* tutorial = gameObject().getComponent<Tutorial>();
    const GameLogic* logic = tutorial ? tutorial->GameCode : nullptr;
    // Value-initialised, so all four entries are null; both loops over the offers skip nulls.
    if (!logic) return {};
    return {logic->PanelOfAttachDeAttach, logic->PanelOfProgressBosster, logic->PanelOfPark,
            logic->RatePanel};
}

bool TutorialOfferQueue::guideSpeaks(const Tutorial& t) const {
    const bool panel = t.tutorialImg && t.tutorialImg->gameObject().activeInHierarchy();
    const bool walk = t.GotItThirdPErsonDialog && t.GotItThirdPErsonDialog->activeInHierarchy();
    // The level's objective is the guide's first word too: an offer waits until it is read.
    const bool objective = t.ObjectivePanel && t.ObjectivePanel->activeInHierarchy();
    return panel || walk || objective;
}

bool TutorialOfferQueue::anyOfferUp() const {
    for (GameObject* o : offers()) {
        if (o && o->activeSelf()) return true;
    }
    return false;
}

void TutorialOfferQueue::lateUpdate() {
    const Tutorial* tutorial = gameObject().getComponent<Tutorial>();
    if (!tutorial) return;
    if (guideSpeaks(*tutorial)) {
        for (GameObject* o : offers()) {
            if (!o || !o->activeSelf()) continue;
            o->setActive(false);
            // An offer switched on again while held is hidden again but keeps its one place in the
            // queue.
            if (std::find(held_.begin(), held_.end(), o) == held_.end()) held_.push_back(o);
        }
        return;
    }
    // With A and B held, A is shown and B waits until A is inactive. If the guide speaks while A
    // is still up, A is queued again behind B.
    if (held_.empty() || anyOfferUp()) return;
    GameObject* next = held_.front();
    held_.erase(held_.begin());
    next->setActive(true);
}

}  // namespace lv
