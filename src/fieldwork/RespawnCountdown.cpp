/*
 * Passes the end of the respawn countdown to the TriggerLEvelFailOnFuel found in the level, which
 * decides between another offer and failure. The lookup runs on every call, and a level without
 * that component gets only a warning.
 */
#include "fieldwork/RespawnCountdown.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "fieldwork/TriggerLEvelFailOnFuel.h"

namespace lv {

LV_REFLECT(RespawnCountdown)

void RespawnCountdown::reflect(TypeBuilder<RespawnCountdown>& t) {
    t.op(LV_MEMBER(RespawnCountdown, LevelFAilAfterREspawnGameLogic));
}

void RespawnCountdown::LevelFAilAfterREspawnGameLogic() {
    if (auto* fuel = engine().findObjectOfType<TriggerLEvelFailOnFuel>()) {
        fuel->LevelFAilAfterREspawnGameLogic();
    } else {
        Log::warn("RespawnCountdown: the level has no fuel component");
    }
}

}  // namespace lv
