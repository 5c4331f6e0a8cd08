/*
 * Ends the walking part when the character enters the vehicle trigger, by handing over to the
 * tutorial.
 */
#include "tutorial/TutorialThird.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "tutorial/Tutorial.h"

namespace lv {

LV_REFLECT(TutorialThird)
void TutorialThird::reflect(TypeBuilder<TutorialThird>& t) {
    t.field(LV_MEMBER(TutorialThird, tutorial));
}

void TutorialThird::start() {
    // A tutorial already set is kept; the search only fills an empty field.
    if (!tutorial) tutorial = engine().findObjectOfType<Tutorial>(true);
}

void TutorialThird::onTriggerEnter(GameObject& other) {
    if (other.name() != vehicleTrigger) return;
    // Switched off before the tutorial is checked, so the trigger is spent even when only the
    // warning follows.
    other.setActive(false);
    if (!tutorial) {
        Log::warn("TutorialThird: no tutorial in the scene to hand the walk's end to");
        return;
    }
    tutorial->TurningOnVehicleandTurnOffThirdPErson();
}

}  // namespace lv
