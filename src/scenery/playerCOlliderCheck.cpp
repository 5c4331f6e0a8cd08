/*
 * Closes the field work of a level through its GameLogic and writes the status text there.
 * FieldWorkDone and the trigger each fetch the controller through level() and touch only the
 * references that are set. inPlayersWords turns the fixed English lines into the current language
 * just before they are shown.
 */
#include "scenery/playerCOlliderCheck.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/localization/Localization.h"
#include "platform/vehicle/VehicleService.h"

namespace lv {

LV_REFLECT(playerCOlliderCheck)

void playerCOlliderCheck::reflect(TypeBuilder<playerCOlliderCheck>& t) {
    t.op(LV_MEMBER(playerCOlliderCheck, FieldWorkDone));
}

void playerCOlliderCheck::start() {
    level_ = engine().findObjectOfType<GameLogic>(true);
    if (!level_) Log::warn("playerCOlliderCheck: no level controller in the scene");
}

std::string playerCOlliderCheck::inPlayersWords(const char* english) {
    // The English words are also the term that holds the other languages.
    const Platform* platform = Platform::find(engine());
    // Without a platform or its localization the English words are shown as they are.
    if (platform && platform->localization) return platform->localization->translate(english);
    return english;
}

GameLogic* playerCOlliderCheck::level() {
    // Looked up again: the controller found at start may have gone with its object since.
    level_ = engine().findObjectOfType<GameLogic>(true);
    return level_;
}

void playerCOlliderCheck::FieldWorkDone() {
    if (GameLogic* gl = level()) {
        if (gl->SceneObjToDEAttach) gl->SceneObjToDEAttach->setActive(true);
        gl->OnceTimeOfTimer = true;
        if (gl->FuelAnim) gl->FuelAnim->speed = 0.0f;
        if (gl->objectivePanel) gl->objectivePanel->setActive(true);
        if (gl->GameState) gl->GameState->text = inPlayersWords(kFieldDoneText);
    } else {
        Log::warn("playerCOlliderCheck: no level controller for the end of the field work");
    }
    // The engine goes off even when no controller was found, so this part stays outside the branch
    // above.
    Platform* platform = Platform::find(engine());
    VehicleService* vehicles =
        platform && platform->vehicles ? platform->vehicles : VehicleService::of(engine());
    if (vehicles) vehicles->setEngineOn(false);
}

void playerCOlliderCheck::onTriggerEnter(GameObject& other) {
    // Matched on the exact object name, case included, so renaming that object in the scene
    // silences the trigger.
    if (other.name() != "lastdrive") return;
    GameLogic* gl = level();
    if (gl && gl->GameState) gl->GameState->text = inPlayersWords(kGameOverText);
}

}  // namespace lv
