/*
 * Looks at the screen once per call and answers the panels it finds, in a fixed order of priority:
 * respawn first, then tutorial, then the rest. Panels meant to be read keep the time they were
 * first seen, negative while not showing, and are pressed only after readingSeconds of simulated
 * time. It therefore has to be called again and again, and a press that fails is simply tried
 * again on the next look.
 */
#include "app/autopilot/PopupWatch.h"

#include "app/autopilot/PlayerHands.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "level/GameLogic.h"
#include "tutorial/Tutorial.h"

namespace lv {

namespace {

bool shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

}  // namespace

void PopupWatch::look(PlayerHands& hands) {
    GameLogic* logic = hands.engine().findObjectOfType<GameLogic>();
    if (!logic) {
        objectiveSince_ = -1.0;
        respawnSince_ = -1.0;
        tutorialSince_ = -1.0;
        return;
    }
    const double now = hands.simulatedSeconds();
    // The outcome screens are the autopilot's own business.
    if (logic->onceTimeComp) return;

    if (shown(logic->RespawnPanel)) {
        if (respawnSince_ < 0) respawnSince_ = now;
        if (now - respawnSince_ >= readingSeconds &&
            hands.press("WatchVideoButton", logic->RespawnPanel)) {
            ++videos_;
            respawnSince_ = -1.0;
        }
        return;
    }
    respawnSince_ = -1.0;

    // The tutorial's panels pause the game until they are acknowledged; the ones that ask for
    // the attach or detach button wait for that button instead.
    if (Tutorial* tutorial = hands.engine().findObjectOfType<Tutorial>()) {
        GameObject* panel = tutorial->tutorialImg ? &tutorial->tutorialImg->gameObject() : nullptr;
        if (shown(panel) || shown(tutorial->GotItThirdPErsonDialog)) {
            if (tutorialSince_ < 0) tutorialSince_ = now;
            if (now - tutorialSince_ >= readingSeconds) {
                // The chain stops at the first press that works, so one look gives at most one
                // answer, with attach and detach ahead of the plain acknowledgements.
                const bool acted = hands.press("AttachButton") || hands.press("DetachButton") ||
                                   (shown(panel) && hands.press("TutorialGotIt", panel)) ||
                                   hands.press("WalkDialogGotIt");
                // Restarting the clock gives a panel that follows directly its own full reading
                // time.
                if (acted) tutorialSince_ = -1.0;
            }
            // Returns even when nothing was pressed, so the panels below wait until the tutorial's
            // are gone.
            return;
        }
    }
    tutorialSince_ = -1.0;

    if (shown(logic->objectivePanel)) {
        if (objectiveSince_ < 0) objectiveSince_ = now;
        if (now - objectiveSince_ >= readingSeconds &&
            hands.press("ObjectiveClose", logic->objectivePanel)) {
            objectiveSince_ = -1.0;
        }
    } else {
        objectiveSince_ = -1.0;
    }
    if (shown(logic->RatePanel)) hands.press("RateLaterButton", logic->RatePanel);
    if (shown(logic->PauseCanvas)) hands.press("ResumeButton", logic->PauseCanvas);
    if (shown(logic->SettingPanel)) hands.press("SettingCloseButton", logic->SettingPanel);
    if (shown(logic->TractorObjects)) hands.press("RecommendationClose", logic->TractorObjects);
    for (GameObject* offer :
         {logic->PanelOfAttachDeAttach, logic->PanelOfPark, logic->PanelOfProgressBosster}) {
        // The button's name is built from the panel's: a panel called "Offer" is declined through
        // "OfferNo", searched for only beneath that panel.
        if (shown(offer)) hands.press(offer->name() + "No", offer);
    }
}

}  // namespace lv
