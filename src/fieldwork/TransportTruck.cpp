#include "fieldwork/TransportTruck.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/GroundCollider.h"
#include "engine/ui/Image.h"
#include "level/ContinueResets.h"
#include "level/GameLogic.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {

constexpr std::string_view kLastDrive = "lastdrive";
constexpr float kDamagePerHit = 0.03f;

const bool kResetRegistered = ContinueResets::add([] { TransportTruck::oncetime2 = false; });

}  // namespace

bool TransportTruck::oncetime2 = false;

LV_REFLECT(TransportTruck)

void TransportTruck::reflect(TypeBuilder<TransportTruck>& t) {
    using T = TransportTruck;
    t.field(LV_MEMBER(T, gamemangager))
        .property(
            "oncetime2", [](const T&) { return oncetime2; },
            [](T&, const Value& v) { return valueToBool(v, oncetime2); })
        .op(LV_MEMBER(T, DelayAutoParkMsg));
}

void TransportTruck::start() {
    (void)kResetRegistered;
    // A flag left over from an earlier level would keep this level's repair offer shut.
    oncetime2 = false;
    invoke("DelayAutoParkMsg", 8.0f);
}

void TransportTruck::DelayAutoParkMsg() {
    if (!gamemangager || !gamemangager->call("AutoParkFun")) {
        Log::warn("TransportTruck: no level controller with AutoParkFun");
    }
}

void TransportTruck::onTriggerEnter(GameObject& other) {
    if (other.name() != kLastDrive && other.tag() != kLastDrive) return;
    if (gamemangager) gamemangager->ClearCanvasShow();
}

void TransportTruck::onCollisionEnter(const Collision& collision) {
    // The hull rides on the ground where a phone truck rides on its wheels: touching the
    // ground again (after a bump, or when the truck comes back after a continue) is no knock.
    if (collision.other && collision.other->getComponent<GroundCollider>()) return;
    if (!gamemangager || !gamemangager->DamageImage) return;
    Image& damage = *gamemangager->DamageImage;
    damage.setFillAmount(damage.fillAmount() + kDamagePerHit);
    if (damage.fillAmount() >= 1.0f && !oncetime2) {
        Platform::storeOf(*this).setInt(ProgressKeys::RespawnPref,
                                        ProgressCodes::RespawnPref::repair);
        gamemangager->RespawnCanvasShow();
        oncetime2 = true;
    }
}

}  // namespace lv
