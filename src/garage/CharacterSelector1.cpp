/*
 * Supplies the drone side of the shared single-kind garage. The index comes from the stored choice
 * and not from the recommendation: storeChoice() writes the key that beforeModels() reads.
 */
#include "garage/CharacterSelector1.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT_DERIVED(CharacterSelector1, SingleKindGarage)

void CharacterSelector1::reflect(TypeBuilder<CharacterSelector1>& t) {
    t.field(LV_MEMBER(CharacterSelector1, ScaleFactor));
}

std::string CharacterSelector1::ownershipKey(int n) const {
    return numberedKey(ProgressKeys::gadidrone, n);
}

void CharacterSelector1::applyUnlockAll() {
    ProgressStore& store = Platform::storeOf(*this);
    if (store.getInt(ProgressKeys::UnlockAllCarsdrone) == 3) {
        // The count follows the stats cards: with six cards the keys 0 to 5 are written.
        for (int n = 0; n < static_cast<int>(CarSpecs.size()); ++n) {
            store.setInt(numberedKey(ProgressKeys::gadidrone, n), ProgressCodes::yes);
        }
    }
    // This reset does not depend on the unlock; it happens on every call.
    store.setInt(ProgressKeys::checkpoint, 0);
}

void CharacterSelector1::beforeModels() {
    index = Platform::storeOf(*this).getInt(ProgressKeys::cardrone);
}

void CharacterSelector1::storeChoice() {
    Platform::storeOf(*this).setInt(ProgressKeys::cardrone, index);
}

void CharacterSelector1::leaveForShop() {
    engine().loadScene("MainMenu");
}

const char* CharacterSelector1::recommendationQuestion() const {
    return "You already Purchased Recomended Drone for this level.Do you want to use it?";
}

void CharacterSelector1::hideRecommendationPanel() {
    startSequence(hidePanelAfter(kPanelHideDelay));
}

void CharacterSelector1::placeModel(GameObject& model, const GameObject&) {
    // Without the reference object the model keeps the pose it has.
    if (!ScaleFactor) return;
    const Transform& spot = ScaleFactor->transform();
    model.transform().setPositionAndRotation(spot.position(), spot.rotation());
    // A world scale is written as a local one, so the sizes match only while the model's own
    // parents add no scaling.
    model.transform().setLocalScale(spot.lossyScale());
}

}  // namespace lv
