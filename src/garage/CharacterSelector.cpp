/*
 * Supplies the tractor side of the shared single-kind garage: ownership keys, the stored choice,
 * the model's place and the way out to the menu. Waking up settles the index, which starts at the
 * recommended tractor, and storeChoice() later writes whatever the index has become.
 */
#include "garage/CharacterSelector.h"

#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT_DERIVED(CharacterSelector, SingleKindGarage)

void CharacterSelector::reflect(TypeBuilder<CharacterSelector>& t) {
    t.field(LV_MEMBER(CharacterSelector, BlackScreen))
        .field(LV_MEMBER(CharacterSelector, IsItDrone))
        .op(LV_MEMBER(CharacterSelector, WatchRewardedVideo));
}

void CharacterSelector::awake() {
    ProgressStore& store = Platform::storeOf(*this);
    IsItDrone = store.getInt(ProgressKeys::OtherThanAttach) ==
                ProgressCodes::OtherThanAttach::droneOrDirect;
    // The screen opens on the recommended tractor. Drone levels are served by the drone-only
    // garage, so this screen always shows its tractors.
    computeRecommendation();
    index = TratorRecomandationIndex;
}

std::string CharacterSelector::ownershipKey(int n) const {
    return numberedKey(ProgressKeys::gadi, n);
}

void CharacterSelector::applyUnlockAll() {
    ProgressStore& store = Platform::storeOf(*this);
    // Only the stored value 3 unlocks; with any other the ownership keys stay untouched.
    if (store.getInt(ProgressKeys::UnlockAllCars) != 3) return;
    for (int n = 0; n <= 5; ++n)
        store.setInt(numberedKey(ProgressKeys::gadi, n), ProgressCodes::yes);
}

void CharacterSelector::storeChoice() {
    Platform::storeOf(*this).setInt(ProgressKeys::car, index);
}

void CharacterSelector::leaveForShop() {
    // The load below is asynchronous, so the black screen goes up first to cover the wait.
    if (BlackScreen) BlackScreen->setActive(true);
    engine().loadSceneAsync("MainMenu");
}

const char* CharacterSelector::recommendationQuestion() const {
    return "You already Purchased Recomended Drone for this level.Do you want to use it";
}

void CharacterSelector::checkKind() {
    // Only tractors 0 to 5 belong to this garage.
    const bool foreign = !IsItDrone && index > 5;
    // For a foreign vehicle, such as index 6 outside drone mode, both controls go. Unlock is also
    // switched back on for index 5 and below, while NextB is only ever hidden here.
    if (foreign && NextB) NextB->setActive(false);
    if (Unlock) Unlock->gameObject().setActive(!foreign);
}

void CharacterSelector::placeModel(GameObject& model, const GameObject&) {
    // The spot is the same for each model, so the original's own pose is not consulted.
    model.transform().setPosition(Vec3{kModelX, 0.0f, kModelZ});
    model.transform().setRotation(Quat::identity());
}

void CharacterSelector::WatchRewardedVideo() {
    if (AdsManager* ads = AdsCalls::current("garage")) {
        ads->ShowRewardedWithFallback();
    } else {
        Log::warn("garage: no ad manager for the rewarded video");
    }
}

}  // namespace lv
