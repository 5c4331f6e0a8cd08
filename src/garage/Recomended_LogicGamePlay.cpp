/*
 * Shows the recommended vehicle in its own scene and then opens the level. start reads the
 * recommendation and the vehicle kind from the store, and TractorRecomandation shows the model and
 * decides whether yes may be pressed. Accepting or leaving both pass through LoadingAndNext, which
 * stores CurrentIndex, checks the level's kind and starts the delayed load.
 */
#include "garage/Recomended_LogicGamePlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "foundations/LevelTable.h"
#include "foundations/VehicleOfferTexts.h"
#include "garage/GarageTexts.h"
#include "platform/Platform.h"
#include "platform/localization/LocalizedText.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(Recomended_LogicGamePlay)

void Recomended_LogicGamePlay::reflect(TypeBuilder<Recomended_LogicGamePlay>& t) {
    using C = Recomended_LogicGamePlay;
    t.field(LV_MEMBER(C, TexTOfRecomendation))
        .field(LV_MEMBER(C, RecomendedIndex))
        .field(LV_MEMBER(C, CurrentIndex))
        .field(LV_MEMBER(C, IsItDrone))
        .field(LV_MEMBER(C, RecomandationTractor))
        .field(LV_MEMBER(C, RecomendedOwned))
        .field(LV_MEMBER(C, LoadingPanel))
        .op(LV_MEMBER(C, REcomendedFunYes))
        .op(LV_MEMBER(C, LoadingAndNext))
        .op(LV_MEMBER(C, CheckDroneAndTractorLevel))
        .op(LV_MEMBER(C, TractorRecomandation))
        .op(LV_MEMBER(C, SceneDelay4));
}

void Recomended_LogicGamePlay::start() {
    ProgressStore& store = Platform::storeOf(*this);
    RecomendedIndex = store.getInt(ProgressKeys::RecomendedIndex);
    // Values other than 1 and 2 leave IsItDrone as it was set on the component.
    const int mode = store.getInt(ProgressKeys::OtherThanAttach);
    if (mode == 1) IsItDrone = true;
    if (mode == 2) IsItDrone = false;
    TractorRecomandation();
}

// The model is shown whether or not the vehicle is owned, but the text change and RecomendedOwned
// depend on ownership, so for an unowned vehicle REcomendedFunYes does nothing.
void Recomended_LogicGamePlay::TractorRecomandation() {
    const int r = RecomendedIndex;
    if (r >= 0 && r < static_cast<int>(RecomandationTractor.size()) && RecomandationTractor[r]) {
        RecomandationTractor[r]->setActive(true);
    } else {
        Log::warn("recommendation: no model for vehicle " + std::to_string(r));
    }
    Platform& p = Platform::of(*this);
    if (Platform::storeOf(*this).getInt(numberedKey(ProgressKeys::gadi, r)) != ProgressCodes::yes)
        return;
    if (TexTOfRecomendation && p.localization && p.shaper) {
        LocalizedText::choose(*p.localization, *p.shaper, VehicleOfferTexts::alreadyPurchased(),
                              TexTOfRecomendation->text);
    }
    RecomendedOwned = true;
}

void Recomended_LogicGamePlay::REcomendedFunYes() {
    if (!RecomendedOwned) return;
    // Must come before LoadingAndNext, which writes CurrentIndex to the store.
    CurrentIndex = RecomendedIndex;
    LoadingAndNext();
}

void Recomended_LogicGamePlay::LoadingAndNext() {
    // Drones and tractors keep their selection under separate keys, so choosing one kind leaves
    // the other's last choice alone.
    Platform::storeOf(*this).setInt(IsItDrone ? ProgressKeys::droneindex : ProgressKeys::car,
                                    CurrentIndex);
    CheckDroneAndTractorLevel();
}

void Recomended_LogicGamePlay::CheckDroneAndTractorLevel() {
    if (LoadingPanel) LoadingPanel->setActive(true);
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    const auto kind = LevelTable::kind(level);
    // A level the table does not know, or one of the Direct kind, stops here. The dereference of
    // the scene number below relies on this check having passed.
    if (!kind || *kind == LevelTable::Kind::Direct) {
        Log::warn("recommendation: level " + std::to_string(level) +
                  " does not start from here; nothing is loaded");
        return;
    }
    SceneDelay4(*LevelTable::sceneNumberForLevel(level));
}

void Recomended_LogicGamePlay::SceneDelay4(int a) {
    startSequence(loadLevelAfterDelay(a));
}

// Runs as a coroutine: the wait suspends this sequence while the game keeps running, and the load
// follows 10.6 seconds later. The scene is requested by its number written as text, so 12 becomes
// "12".
Sequence Recomended_LogicGamePlay::loadLevelAfterDelay(int scene) {
    co_await waitSeconds(kLevelLoadDelay);
    engine().loadSceneAsync(std::to_string(scene));
}

}  // namespace lv
