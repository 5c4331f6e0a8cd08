/*
 * Runs a garage in which the player browses vehicles, buys them with coins and leaves for the
 * chosen level. start builds one hidden model per template, shows the one at index and fills open,
 * the list of vehicles playable during this visit. Browsing and buying change index, coins and
 * open, while update redraws the price and coin texts from them and takes the play button's state
 * as the sign of whether the vehicle is playable. NextRace leaves directly or through the
 * recommendation panel, and both routes end in LoadingAndNext and its delayed scene load.
 */
#include "garage/SingleKindGarage.h"

#include <algorithm>

#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/LevelTable.h"
#include "platform/Platform.h"
#include "platform/store/CoinSum.h"
#include "platform/store/ProgressBatch.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(SingleKindGarage)

void SingleKindGarage::reflect(TypeBuilder<SingleKindGarage>& t) {
    using C = SingleKindGarage;
    t.field(LV_MEMBER(C, characters))
        .field(LV_MEMBER(C, CarSpecs))
        .field(LV_MEMBER(C, CarPriceBgImg))
        .field(LV_MEMBER(C, CoinsNeededForCar))
        .field(LV_MEMBER(C, NextB))
        .field(LV_MEMBER(C, Unlock))
        .field(LV_MEMBER(C, coinss))
        .field(LV_MEMBER(C, LoadingPanel))
        .field(LV_MEMBER(C, PanelOfLowCoins))
        .field(LV_MEMBER(C, soundsource))
        .field(LV_MEMBER(C, TractorObjects))
        .field(LV_MEMBER(C, RecomandationTractor))
        .field(LV_MEMBER(C, TexTOfRecomendation))
        .field(LV_MEMBER(C, index))
        .field(LV_MEMBER(C, coins))
        .field(LV_MEMBER(C, characterList))
        .field(LV_MEMBER(C, open))
        .field(LV_MEMBER(C, TratorRecomandationIndex))
        .field(LV_MEMBER(C, RecomendedOwned))
        .field(LV_MEMBER(C, level))
        .op(LV_MEMBER(C, Next))
        .op(LV_MEMBER(C, Previous))
        .op(LV_MEMBER(C, unlock))
        .op(LV_MEMBER(C, CloseLowNumberOfCoinPanel))
        .op(LV_MEMBER(C, GoToShop))
        .op(LV_MEMBER(C, NextRace))
        .op(LV_MEMBER(C, TractorRecomandation))
        .op(LV_MEMBER(C, REcomendedFunYes))
        .op(LV_MEMBER(C, LoadingAndNext))
        .op(LV_MEMBER(C, DelayLevelOpen))
        .op(LV_MEMBER(C, back));
}

// Derives the recommendation from the level: levels 2 to 5 give 1 to 4, and from 6 on the
// remainder by 6 repeats 0 to 5, so level 8 gives 2 and level 12 gives 0. Level 1 or lower leaves
// the index untouched.
void SingleKindGarage::computeRecommendation() {
    const int l = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    if (l >= 2 && l <= 5) TratorRecomandationIndex = l - 1;
    if (l >= 6) TratorRecomandationIndex = l % 6;
}

void SingleKindGarage::start() {
    ProgressStore& store = Platform::storeOf(*this);
    computeRecommendation();

    const int sound = store.getInt(ProgressKeys::Sound);
    // A stored value that is neither on nor off leaves the source at its present volume.
    if (soundsource && sound == ProgressCodes::Sound::on) soundsource->setVolume(1.0f);
    if (soundsource && sound == ProgressCodes::Sound::off) soundsource->setVolume(0.0f);
    AdsCalls::call("garage", &AdsManager::OnShowBannerTop);
    AdsCalls::call("garage", &AdsManager::Onbannerrectanglehideleftright);

    applyUnlockAll();
    AdsCalls::call("garage", &AdsManager::OnShowBannerTop);

    if (LoadingPanel) LoadingPanel->setActive(false);
    coins = store.getInt(ProgressKeys::coins);
    open.clear();
    beforeModels();

    characterList.clear();
    for (GameObject* original : characters) {
        if (!original) {
            Log::warn("garage: a vehicle template is missing");
            // The null entry keeps characterList in step with characters, so a vehicle's number
            // still finds its own model; showModel checks for it.
            characterList.push_back(nullptr);
            continue;
        }
        GameObject& model = engine().instantiate(*original);
        placeModel(model, *original);
        // Models start hidden so that showModel below reveals only the one at index.
        model.setActive(false);
        characterList.push_back(&model);
    }
    for (GameObject* card : CarSpecs) {
        if (card) card->setActive(false);
    }
    showModel(index, true);
    showOnlySpec(index);
    AdsCalls::call("garage", &AdsManager::OnbannerhidebottomLeft);
    AdsCalls::call("garage", &AdsManager::DelayAllAds);

    // Vehicle 0 is free, so it can always be played; nothing is bought without a press.
    open.push_back(0);
    // Has to follow the push of vehicle 0, because the play button is decided from open as well as
    // from stored ownership.
    refreshPlayState();
    level = store.getInt(ProgressKeys::level);
    Log::info("older garage opened from map button " + std::to_string(level));
}

void SingleKindGarage::update() {
    // Remembering the last number shown means the text is rebuilt only when the coins change.
    if (coinss && coins != shownCoins_) {
        coinss->text = std::to_string(coins);
        shownCoins_ = coins;
    }
    // A missing play button counts as not shown, so the price stays up and Unlock stays enabled.
    const bool playShown = NextB && NextB->activeSelf();
    if (!playShown) {
        if (CarPriceBgImg) CarPriceBgImg->setActive(true);
        // The price grows with the vehicle's number: vehicle 0 costs nothing and vehicle 3 costs
        // three times kPricePerNumber.
        const int price = index * kPricePerNumber;
        if (CoinsNeededForCar && price != shownPrice_) {
            CoinsNeededForCar->text = std::to_string(price);
            shownPrice_ = price;
        }
    } else if (CarPriceBgImg) {
        CarPriceBgImg->setActive(false);
    }
    // Buying is offered only while play is hidden, so the two buttons are not usable together.
    if (Unlock) Unlock->interactable = !playShown;
}

void SingleKindGarage::onDestroy() {
    AdsCalls::call("garage", &AdsManager::Onbannerrectanglehideleftright);
}

// ---- showing ----

bool SingleKindGarage::owned(int n) const {
    return Platform::storeOf(*this).getInt(ownershipKey(n)) == 2;
}

bool SingleKindGarage::isOpen(int n) const {
    return std::find(open.begin(), open.end(), n) != open.end();
}

void SingleKindGarage::click() {
    if (soundsource) soundsource->Play();
}

// An index out of range or a null model is logged and skipped, so browsing can pass over a vehicle
// whose template is missing.
void SingleKindGarage::showModel(int n, bool on) {
    if (n < 0 || n >= static_cast<int>(characterList.size()) || !characterList[n]) {
        Log::warn("garage: no model for vehicle " + std::to_string(n));
        return;
    }
    characterList[n]->setActive(on);
}

// Hides every card before showing one, so an index without a card leaves none on screen.
void SingleKindGarage::showOnlySpec(int n) {
    for (GameObject* card : CarSpecs) {
        if (card) card->setActive(false);
    }
    if (n >= 0 && n < static_cast<int>(CarSpecs.size()) && CarSpecs[n]) {
        CarSpecs[n]->setActive(true);
    } else {
        Log::warn("garage: no stats panel for vehicle " + std::to_string(n));
    }
}

// A vehicle is playable if it is in open or owned in the store. An owned one is added to open on
// first sight, with the isOpen test preventing duplicates.
void SingleKindGarage::refreshPlayState() {
    bool play = isOpen(index);
    if (owned(index)) {
        play = true;
        if (!isOpen(index)) open.push_back(index);
    }
    if (NextB) NextB->setActive(play);
}

void SingleKindGarage::browseTo(int next) {
    // The old model must be hidden while index still names it. checkKind comes last, when the
    // index, the card and the play button already belong to the new vehicle.
    showModel(index, false);
    index = next;
    showModel(index, true);
    showOnlySpec(index);
    refreshPlayState();
    checkKind();
}

void SingleKindGarage::Next() {
    click();
    const int count = static_cast<int>(characterList.size());
    if (count == 0) return;
    // Wraps past the end: with five vehicles, 4 is followed by 0. An empty list has returned
    // above, as there would be no index to show.
    browseTo(index + 1 >= count ? 0 : index + 1);
}

void SingleKindGarage::Previous() {
    const int count = static_cast<int>(characterList.size());
    // Wraps the other way, so from 0 with five vehicles it goes to 4.
    if (count > 0) browseTo(index - 1 < 0 ? count - 1 : index - 1);
    click();
}

// ---- buying ----

void SingleKindGarage::unlock() {
    click();
    const int price = index * kPricePerNumber;
    // Having exactly the price is enough. When short of coins, the method leaves before open,
    // coins or the store are touched.
    if (coins < price) {
        if (NextB) NextB->setActive(false);
        if (PanelOfLowCoins) PanelOfLowCoins->setActive(true);
        return;
    }
    if (!isOpen(index)) open.push_back(index);
    if (NextB) NextB->setActive(true);
    // Vehicle 0 is free, so it is opened without a coin or ownership write.
    if (index != 0) {
        // The field is reduced first, because the same value is then written to the store and
        // shown by update.
        coins = CoinSum::add(coins, -price);
        ProgressStore& store = Platform::storeOf(*this);
        // The price and the vehicle are kept together: a crash between them loses neither.
        ProgressBatch batch(store);
        store.setInt(ProgressKeys::coins, coins);
        store.setInt(ownershipKey(index), ProgressCodes::yes);
    }
}

void SingleKindGarage::CloseLowNumberOfCoinPanel() {
    if (PanelOfLowCoins) PanelOfLowCoins->setActive(false);
}

void SingleKindGarage::GoToShop() {
    Platform::storeOf(*this).setInt(ProgressKeys::toshop, 2);
    leaveForShop();
}

// ---- leaving ----

void SingleKindGarage::NextRace() {
    click();
    const int l = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    // The offer is skipped when the player already has the recommended vehicle on show, and on
    // level 1, for which computeRecommendation sets nothing.
    if (index == TratorRecomandationIndex || l == 1) {
        LoadingAndNext();
        return;
    }
    TractorRecomandation();
}

// Recomputes the index from the stored level, then offers the vehicle only if it is owned. An
// unowned recommendation sends the player on with the vehicle they had picked.
void SingleKindGarage::TractorRecomandation() {
    computeRecommendation();
    const int r = TratorRecomandationIndex;
    if (!owned(r)) {
        if (TractorObjects) TractorObjects->setActive(false);
        LoadingAndNext();
        return;
    }
    if (TractorObjects) TractorObjects->setActive(true);
    if (r >= 0 && r < static_cast<int>(RecomandationTractor.size()) && RecomandationTractor[r]) {
        RecomandationTractor[r]->setActive(true);
    } else {
        Log::warn("garage: no recommendation picture for vehicle " + std::to_string(r));
    }
    // Lets REcomendedFunYes act; before this, a yes press is ignored.
    RecomendedOwned = true;
    AdsCalls::call("garage", &AdsManager::Onbannerhidetop);
    if (TexTOfRecomendation) TexTOfRecomendation->text = recommendationQuestion();
}

void SingleKindGarage::REcomendedFunYes() {
    if (!RecomendedOwned) return;
    // Switches the vehicle before LoadingAndNext reaches storeChoice. The model on show is not
    // changed, since the garage is being left.
    index = TratorRecomandationIndex;
    LoadingAndNext();
}

void SingleKindGarage::LoadingAndNext() {
    AdsCalls::call("garage", &AdsManager::Onloadinggame);
    AdsCalls::call("garage", &AdsManager::OnShowBannerTop);
    AdsCalls::call("garage", &AdsManager::OnShowBannerRectanagleLeft);
    storeChoice();
    click();
    if (LoadingPanel) LoadingPanel->setActive(true);
    AdsCalls::call("garage", &AdsManager::OnHomeButton);
    // The choice is stored above, before this timed call by name, so it does not depend on the
    // garage lasting through the delay. The string has to match the method's name.
    invoke("DelayLevelOpen", kLevelLoadDelay);
    hideRecommendationPanel();
}

void SingleKindGarage::hideRecommendationPanel() {
    if (TractorObjects) TractorObjects->setActive(false);
}

// Hides the panel after a wait without holding up the caller. The qualified call picks this
// class's own hideRecommendationPanel even where a derived class has another.
Sequence SingleKindGarage::hidePanelAfter(float seconds) {
    co_await waitSeconds(seconds);
    SingleKindGarage::hideRecommendationPanel();
}

void SingleKindGarage::DelayLevelOpen() {
    // `LevelScene` holds the level number chosen on the map; the level table names its scene.
    const int chosen = Platform::storeOf(*this).getInt(ProgressKeys::LevelScene);
    // The table may have no scene for the number, so the result is tested before it is
    // dereferenced.
    const auto scene = LevelTable::sceneForLevel(chosen);
    if (!scene) {
        Log::warn("garage: level " + std::to_string(chosen) + " has no scene; nothing is loaded");
        return;
    }
    engine().loadSceneAsync(*scene);
}

void SingleKindGarage::back() {
    click();
    // Returns to the map at once, with no loading delay and without storing the vehicle on show.
    engine().loadScene("LevelSelect");
}

}  // namespace lv
