// The recommendation half of the garage: which vehicle the garage opens on, and the panel that
// offers the recommended vehicle when the player presses Play with another one.
#include <algorithm>

#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundations/VehicleNumbers.h"
#include "foundations/VehicleOfferTexts.h"
#include "garage/CharacterSlectorNewCombined.h"
#include "garage/GarageTexts.h"
#include "platform/Platform.h"
#include "platform/localization/LocalizedText.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

// Recommends the lowest-numbered unowned vehicle of the kind IsItDrone selects, and turns to
// REcomendedIndexValue, indexed by level, when none is locked. AllUnlockedDrone and
// AllUnlockedTractor become true as soon as one locked vehicle is found, so read them as
// "something is still locked". With 3 and 5 in the locked list, the result is 3.
void CharacterSlectorNewCombined::RecomendedLogic() {
    ProgressStore& store = Platform::storeOf(*this);
    AllUnlockedTractor = false;
    AllUnlockedDrone = false;
    // The free vehicles 0 and 1 are never candidates, even before their keys are written.
    for (int n = 0; n < kVehicleCount; ++n) {
        const bool drone = VehicleNumbers::isDrone(n);
        if (drone != IsItDrone || n == 0 || n == 1) continue;
        if (store.getInt(numberedKey(ProgressKeys::gadi, n)) == ProgressCodes::yes) continue;
        if (IsItDrone) {
            lockedIndexDrone.push_back(n);
            AllUnlockedDrone = true;
        } else {
            lockedIndexTractor.push_back(n);
            AllUnlockedTractor = true;
        }
    }
    const bool somethingLocked = IsItDrone ? AllUnlockedDrone : AllUnlockedTractor;
    std::vector<int>& locked = IsItDrone ? lockedIndexDrone : lockedIndexTractor;
    const int level = store.getInt(ProgressKeys::LevelReal);
    if (somethingLocked && !locked.empty()) {
        const int lowest = *std::min_element(locked.begin(), locked.end());
        (IsItDrone ? minTounlockDrone : minTounlockTractor) = lowest;
        RecomendedIndex = lowest;
    } else if (level >= 0 && level < static_cast<int>(REcomendedIndexValue.size())) {
        RecomendedIndex = REcomendedIndexValue[level];
    } else {
        // RecomendedIndex keeps its earlier value on this path, and that value is stored below
        // unless the level is 1 or 2.
        Log::warn("garage: no recommended vehicle listed for level " + std::to_string(level));
    }
    // Levels 1 and 2 are fixed and must come last to win over the search and the table: at level 2
    // the result is 0 even if 4 was the lowest locked vehicle.
    if (level == 1) RecomendedIndex = 1;
    if (level == 2) RecomendedIndex = 0;
    // Recomended_LogicGamePlay reads this key when it starts, so the choice has to be in the store
    // before its scene loads.
    store.setInt(ProgressKeys::RecomendedIndex, RecomendedIndex);
}

// Opens the offer only for a recommended vehicle the player already owns; for an unowned one the
// level check runs at once and no panel appears.
void CharacterSlectorNewCombined::TractorRecomandation() {
    const int r = RecomendedIndex;
    if (!owned(r)) {
        CheckDroneAndTractorLevel();
        return;
    }
    if (GarageCanvas) GarageCanvas->setEnabled(false);
    Platform& p = Platform::of(*this);
    if (TexTOfRecomendation && p.localization && p.shaper) {
        LocalizedText::choose(*p.localization, *p.shaper, VehicleOfferTexts::alreadyPurchased(),
                              TexTOfRecomendation->text);
    }
    AdsCalls::call("garage", &AdsManager::Onbannerhidetop);
    // Arms REcomendedFunYes, which ignores presses until the offer has been made.
    RecomendedOwned = true;
    if (TractorObjects) TractorObjects->setActive(true);
    if (r >= 0 && r < static_cast<int>(RecomandationTractor.size()) && RecomandationTractor[r]) {
        RecomandationTractor[r]->setActive(true);
    } else {
        Log::warn("garage: no recommendation picture for vehicle " + std::to_string(r));
    }
}

void CharacterSlectorNewCombined::REcomendedFunYes() {
    if (!RecomendedOwned) return;
    // The index changes before the level check, so the check runs with the accepted vehicle as the
    // current one.
    CurrentIndex = RecomendedIndex;
    CheckDroneAndTractorLevel();
}

// Stores the choice and goes straight to the level check, where LoadingAndNext takes the detour
// through "RecomendedScene".
void CharacterSlectorNewCombined::LoadingAndNextEqual() {
    storeChosenVehicle();
    if (LoadingPanel) LoadingPanel->setActive(true);
    AdsCalls::call("garage", &AdsManager::OnHomeButton);
    CheckDroneAndTractorLevel();
    TractorRecomandationClose();
}

void CharacterSlectorNewCombined::LoadingAndNext() {
    storeChosenVehicle();
    if (LoadingPanel) LoadingPanel->setActive(true);
    AdsCalls::call("garage", &AdsManager::OnHomeButton);
    // The method is called by its name after the delay, so renaming DelayLevelOpen means changing
    // this string too.
    invoke("DelayLevelOpen", kRecommendationLoadDelay);
    TractorRecomandationClose();
}

void CharacterSlectorNewCombined::DelayLevelOpen() {
    engine().loadSceneAsync("RecomendedScene");
}

void CharacterSlectorNewCombined::TractorRecomandationClose() {
    if (TractorObjects) TractorObjects->setActive(false);
}

}  // namespace lv
