/*
 * Opens a panel the first time the player's vehicle enters the trigger, unless the store marks the
 * offer as taken for this level, and then calls an optional level operation by name.
 */
#include "fieldwork/OfferOnEnter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "fieldwork/FieldWorkSteps.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"

namespace lv {

LV_REFLECT(OfferOnEnter)

void OfferOnEnter::reflect(TypeBuilder<OfferOnEnter>& t) {
    t.field(LV_MEMBER(OfferOnEnter, Panel))
        .field(LV_MEMBER(OfferOnEnter, TakenKey))
        .field(LV_MEMBER(OfferOnEnter, Hook))
        .field(LV_MEMBER(OfferOnEnter, shown));
}

void OfferOnEnter::onTriggerEnter(GameObject& other) {
    if (shown || !Panel) return;
    VehicleController* player = FieldWorkSteps::playerVehicle(engine());
    // A wheel or other child part may be what enters, so it is traced up to its machine before the
    // comparison.
    if (!player || &FieldWorkSteps::machineOf(other) != &player->gameObject()) return;
    // Set before the store is read, so a taken offer is looked up once and not on every entry.
    shown = true;
    if (!TakenKey.empty() && Platform::storeOf(*this).getInt(
                                 numberedKey(TakenKey, FieldWorkSteps::level(engine()))) == 2) {
        return;
    }
    Panel->setActive(true);
    if (Hook.empty()) return;
    GameLogic* logic = engine().findObjectOfType<GameLogic>();
    if (!logic || !logic->call(Hook)) Log::warn("OfferOnEnter: no level operation " + Hook);
}

}  // namespace lv
