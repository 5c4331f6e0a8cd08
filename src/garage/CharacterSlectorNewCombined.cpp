/*
 * Runs a showroom where the player browses vehicles, buys them with coins, earns coins by video
 * and leaves for a level. CurrentIndex is the shared state: browsing changes it, and the price
 * tag, buttons, stats card, smoke or hover are then redrawn from it, while the camera follows it
 * frame by frame. Coins and ownership are read from the progress store whenever they are needed,
 * so a purchase or reward is written there first and shown afterwards. Browsing relies on start()
 * having settled the vehicle kind, the opening vehicle and the number of models.
 */
#include "garage/CharacterSlectorNewCombined.h"

#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "ads/AnalyticsEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundations/LevelTable.h"
#include "foundations/VehicleNumbers.h"
#include "garage/GarageTexts.h"
#include "platform/Platform.h"
#include "platform/localization/LocalizedText.h"
#include "platform/notices/ShowNotice.h"
#include "platform/store/CoinSum.h"
#include "platform/store/ProgressBatch.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "scenery/UpDownMovment.h"

namespace lv {

namespace {

// Creating and reloading name the same ad unit, so both keys have to change together.
RewardedVideoFlow::Config garageVideo() {
    RewardedVideoFlow::Config c;
    c.primary = RewardedVideoFlow::PrimaryKind::OwnRewardedAd;
    c.createUnitKey = RewardedVideoFlow::kRewardedUnitB;
    c.reloadUnitKey = RewardedVideoFlow::kRewardedUnitB;
    c.checkDefaultPlacement = true;
    c.noticeReload = RewardedVideoFlow::NoticeReload::AfterOneSecond;
    c.noVideoText = RewardedVideoFlow::garageNoVideoText();
    return c;
}

}  // namespace

LV_REFLECT(CharacterSlectorNewCombined)

void CharacterSlectorNewCombined::reflect(TypeBuilder<CharacterSlectorNewCombined>& t) {
    using C = CharacterSlectorNewCombined;
    t.field(LV_MEMBER(C, charcter))
        .field(LV_MEMBER(C, EndMarker))
        .field(LV_MEMBER(C, CarSpec))
        .field(LV_MEMBER(C, PricesInt))
        .field(LV_MEMBER(C, SmokeOfTractor))
        .field(LV_MEMBER(C, Cam))
        .field(LV_MEMBER(C, Speed))
        .field(LV_MEMBER(C, Farmercharcter))
        .field(LV_MEMBER(C, NextButtonGO))
        .field(LV_MEMBER(C, lockButton))
        .field(LV_MEMBER(C, PriceTag))
        .field(LV_MEMBER(C, PriceText))
        .field(LV_MEMBER(C, coinss))
        .field(LV_MEMBER(C, LoadingPanel))
        .field(LV_MEMBER(C, PanelOfLowCoins))
        .field(LV_MEMBER(C, soundsource))
        .field(LV_MEMBER(C, GarageCanvas))
        .field(LV_MEMBER(C, TractorObjects))
        .field(LV_MEMBER(C, RecomandationTractor))
        .field(LV_MEMBER(C, TexTOfRecomendation))
        .field(LV_MEMBER(C, REcomendedIndexValue))
        .field(LV_MEMBER(C, IsItDrone))
        .field(LV_MEMBER(C, CurrentIndex))
        .field(LV_MEMBER(C, LengthOfChar))
        .field(LV_MEMBER(C, RecomendedIndex))
        .field(LV_MEMBER(C, OnceTimeToastShow))
        .field(LV_MEMBER(C, RealText))
        .field(LV_MEMBER(C, StringTemp))
        .field(LV_MEMBER(C, toast_show))
        .field(LV_MEMBER(C, lockedIndexTractor))
        .field(LV_MEMBER(C, lockedIndexDrone))
        .field(LV_MEMBER(C, AllUnlockedTractor))
        .field(LV_MEMBER(C, AllUnlockedDrone))
        .field(LV_MEMBER(C, minTounlockTractor))
        .field(LV_MEMBER(C, minTounlockDrone))
        .field(LV_MEMBER(C, RecomendedOwned))
        .field(LV_MEMBER(C, CoinAddedRussian))
        .field(LV_MEMBER(C, CoinAddedSpanish))
        .field(LV_MEMBER(C, CoinAddedChinese))
        .field(LV_MEMBER(C, CoinAddedPortagese))
        .field(LV_MEMBER(C, CoinAddedHindi))
        .field(LV_MEMBER(C, CoinAddedFrench))
        // The ad object itself cannot cross the driver; its state can.
        .property(
            "rewardedAd",
            [](const C& c) {
                // The ad object is tested first, so the loaded state matters only once there is
                // one. The setter below changes nothing, which makes the property read-only.
                return std::string(!c.flow_.rewardedAd()     ? "none"
                                   : c.flow_.primaryLoaded() ? "loaded"
                                                             : "loading");
            },
            [](C&, const Value&) { return false; })
        .op(LV_MEMBER(C, Next))
        .op(LV_MEMBER(C, Previous))
        .op(LV_MEMBER(C, LockButtonPressToUnlock))
        .op(LV_MEMBER(C, OpenLowNumberOfCoinPanelClose))
        .op(LV_MEMBER(C, WatchRewardedVideo))
        .op(LV_MEMBER(C, NextRace))
        .op(LV_MEMBER(C, back))
        .op(LV_MEMBER(C, FinishResultOfRewardMainMenu))
        .op(LV_MEMBER(C, DeleteALL))
        .op(LV_MEMBER(C, UnlockCheckIndex))
        .op(LV_MEMBER(C, CheckSpecsOfVehicle))
        .op(LV_MEMBER(C, SmokeAndVibrate))
        .op(LV_MEMBER(C, OpenShop))
        .op(LV_MEMBER(C, OpenLowNumberOfCoinPanel))
        .op(LV_MEMBER(C, CheckDroneAndTractorLevel))
        .op(LV_MEMBER(C, SceneDelay4))
        .op(LV_MEMBER(C, RecomendedLogic))
        .op(LV_MEMBER(C, TractorRecomandation))
        .op(LV_MEMBER(C, REcomendedFunYes))
        .op(LV_MEMBER(C, LoadingAndNextEqual))
        .op(LV_MEMBER(C, LoadingAndNext))
        .op(LV_MEMBER(C, DelayLevelOpen))
        .op(LV_MEMBER(C, TractorRecomandationClose))
        .op(LV_MEMBER(C, ShowRewardedWithFallback))
        .op(LV_MEMBER(C, CreateAndLoadRewardedAd))
        .op(LV_MEMBER(C, ShowPrimaryRewardedVideo))
        .op(LV_MEMBER(C, ShowFallbackRewardedVideo))
        .op(LV_MEMBER(C, HandleUserEarnedReward));
}

// chooseRewardText() reads these members in start(), so a value written to them through reflection
// before then takes the place of the text given here.
CharacterSlectorNewCombined::CharacterSlectorNewCombined()
    : RewardedVideoScreen(garageVideo()),
      CoinAddedRussian("Награда была добавлена"),
      CoinAddedSpanish(" Se ha agregado la recompensa."),
      CoinAddedChinese("奖励已添加"),
      CoinAddedPortagese("Recompensa foi adicionada"),
      CoinAddedHindi("इनाम जोड़ा गया है"),
      CoinAddedFrench("La récompense a été ajoutée") {}

// ---- lifecycle ----

void CharacterSlectorNewCombined::awake() {
    // Binding in awake() puts both callbacks in place before start() prepares the flow and loads
    // an ad. Both endings pay the same reward, but the primary video leaves its notice to
    // update().
    flow_.bind(*this, StringTemp,
               {.earned = [this] { HandleUserEarnedReward(); },
                .fallbackFinished =
                    [this] {
                        Platform::storeOf(*this).setInt(ProgressKeys::coins,
                                                        CoinSum::add(coins(), kVideoReward));
                        refreshCoins();
                        // The fallback's notice is shown at once, in English whatever the language.
                        if (Platform::of(*this).notices) {
                            showNotice(*Platform::of(*this).notices,
                                       GarageTexts::fallbackRewardNotice);
                        }
                    }});
    AdsCalls::call("garage", &AdsManager::HidingAllBanner);
}

void CharacterSlectorNewCombined::start() {
    ProgressStore& store = Platform::storeOf(*this);
    const int mode = store.getInt(ProgressKeys::OtherThanAttach);
    // A mode other than 1 or 2 leaves IsItDrone as it was.
    if (mode == 1) IsItDrone = true;
    if (mode == 2) IsItDrone = false;

    // Has to come before CurrentIndex is set below, because RecomendedIndex decides which vehicle
    // the garage opens on.
    RecomendedLogic();
    chooseRewardText();
    flow_.prepare();

    for (GameObject* smoke : SmokeOfTractor) {
        if (smoke) smoke->setActive(false);
    }
    refreshCoins();
    AdsCalls::call("garage", &AdsManager::OnbannerhidebottomLeft);

    // The first tractor and the first drone are free.
    store.setInt(numberedKey(ProgressKeys::gadi, 0), ProgressCodes::yes);
    store.setInt(numberedKey(ProgressKeys::gadi, 1), ProgressCodes::yes);

    // Next() and Previous() wrap around on this count and do nothing while it is zero.
    LengthOfChar = static_cast<int>(charcter.size());
    CurrentIndex = RecomendedIndex;
    if (CurrentIndex >= 0 && CurrentIndex < LengthOfChar && charcter[CurrentIndex]) {
        charcter[CurrentIndex]->setActive(true);
    } else {
        Log::warn("garage: no model for the recommended vehicle " + std::to_string(CurrentIndex));
    }
    if (Farmercharcter) Farmercharcter->setActive(true);
    showOwnershipButtons();

    AdsCalls::call("garage", &AdsManager::OnShowBannerTop);
    AdsCalls::call("garage", &AdsManager::Onbannerrectanglehideleftright);

    if (store.getInt(ProgressKeys::UnlockAllCars) == 3) {
        // Steps by two, so only the tractors 0, 2, 4, 6, 8 and 10 are granted; the drones in
        // between keep their state.
        for (int n = 0; n < kVehicleCount; n += 2)
            store.setInt(numberedKey(ProgressKeys::gadi, n), ProgressCodes::yes);
    }

    if (CurrentIndex >= 0 && CurrentIndex < static_cast<int>(CarSpec.size()) &&
        CarSpec[CurrentIndex]) {
        CarSpec[CurrentIndex]->setActive(true);
    } else {
        Log::warn("garage: no stats panel for vehicle " + std::to_string(CurrentIndex));
    }
    AdsCalls::call("garage", &AdsManager::OnShowBannerTop);
    if (LoadingPanel) LoadingPanel->setActive(false);

    refreshPriceTag();
    SmokeAndVibrate();
    CreateAndLoadRewardedAd();
    AnalyticsEvents::log(*this, AnalyticsEvents::GarageSceneLoaded);
}

void CharacterSlectorNewCombined::update() {
    if (toast_show) {
        // Cleared before the notice, so one reward gives one notice. If there is no notice service
        // the request is dropped and not kept for later.
        toast_show = false;
        if (Platform::of(*this).notices) showNotice(*Platform::of(*this).notices, RealText);
    }
    glideCamera();
}

void CharacterSlectorNewCombined::onDestroy() {
    // Both the ad manager and its adaptive banner may be absent when the garage closes, so each is
    // checked before the call.
    if (AdsManager* ads = AdsCalls::current("garage"); ads && ads->bannerViewAdaptive)
        ads->HideAdaptiveBanner();
}

void CharacterSlectorNewCombined::glideCamera() {
    // Without a pose for this vehicle the camera simply stays where it is.
    if (!Cam || CurrentIndex < 0 || CurrentIndex >= static_cast<int>(EndMarker.size()) ||
        !EndMarker[CurrentIndex]) {
        return;
    }
    // Each frame covers a share of the distance that is left, so the glide slows as it arrives. At
    // Speed 2 a frame of 0.02 s gives 0.04, or 4 percent. A stall of 0.7 s would give 1.4; the
    // clamp makes it 1, so the camera lands on the marker and does not shoot past it.
    const float t = Mathf::clamp01(engine().time().deltaTime * Speed);
    Transform& cam = Cam->transform();
    const Transform& marker = EndMarker[CurrentIndex]->transform();
    cam.setPosition(Vec3::lerp(cam.position(), marker.position(), t));
    const Vec3 from = cam.eulerAngles();
    const Vec3 to = marker.eulerAngles();
    // Each axis turns the short way round: from 350 to 10 degrees is 20 degrees forward through
    // 360, where a plain blend would swing back through 340.
    cam.setEulerAngles(Vec3{Mathf::lerpAngle(from.x, to.x, t), Mathf::lerpAngle(from.y, to.y, t),
                            Mathf::lerpAngle(from.z, to.z, t)});
}

// ---- state of the vehicle on show ----

int CharacterSlectorNewCombined::coins() const {
    return Platform::storeOf(*this).getInt(ProgressKeys::coins);
}

bool CharacterSlectorNewCombined::owned(int vehicle) const {
    // Anything but the yes code counts as not owned.
    return Platform::storeOf(*this).getInt(numberedKey(ProgressKeys::gadi, vehicle)) ==
           ProgressCodes::yes;
}

bool CharacterSlectorNewCombined::wrongKind(int vehicle) const {
    // True when the vehicle's kind differs from the one the level asks for. With IsItDrone false,
    // vehicle 3 is a drone and gives true, while vehicle 4 is a tractor and gives false.
    return VehicleNumbers::isDrone(vehicle) != IsItDrone;
}

void CharacterSlectorNewCombined::showOwnershipButtons() {
    // Ownership alone decides here, so exactly one of the two buttons is on afterwards. The
    // vehicle's kind is left to UnlockCheckIndex().
    const bool have = owned(CurrentIndex);
    if (NextButtonGO) NextButtonGO->setActive(have);
    if (lockButton) lockButton->setActive(!have);
}

void CharacterSlectorNewCombined::refreshPriceTag() {
    // An owned vehicle returns before the price list is looked at, so it needs no entry there.
    if (owned(CurrentIndex)) {
        if (PriceTag) PriceTag->setActive(false);
        return;
    }
    if (PriceTag) PriceTag->setActive(true);
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(PricesInt.size())) {
        Log::warn("garage: no price for vehicle " + std::to_string(CurrentIndex));
        return;
    }
    if (PriceText) PriceText->text = std::to_string(PricesInt[CurrentIndex]);
}

void CharacterSlectorNewCombined::refreshCoins() {
    if (coinss) coinss->text = std::to_string(coins());
}

void CharacterSlectorNewCombined::chooseRewardText() {
    Platform& p = Platform::of(*this);
    // Without these services RealText keeps what it holds. The choice is made once, from start(),
    // and update() shows the result after a reward.
    if (!p.localization || !p.shaper) return;
    const TextSet set{.English = GarageTexts::rewardEnglish,
                      .French = CoinAddedFrench,
                      .Chinese = CoinAddedChinese,
                      .Portuguese = CoinAddedPortagese,
                      .Russian = CoinAddedRussian,
                      .Hindi = CoinAddedHindi,
                      .Spanish = CoinAddedSpanish,
                      .Arabic = GarageTexts::rewardArabic,
                      .japanese = GarageTexts::rewardJapanese};
    LocalizedText::choose(*p.localization, *p.shaper, set, RealText);
}

// ---- browsing ----

void CharacterSlectorNewCombined::Next() {
    if (LengthOfChar <= 0) return;
    // Steps forward and wraps: with 12 models 10 becomes 11, and 11 becomes 0 because 12 is above
    // 11. An index that was set out of range, such as 50, also returns to 0.
    CurrentIndex =
        CurrentIndex + 1 > LengthOfChar - 1 || CurrentIndex + 1 < 0 ? 0 : CurrentIndex + 1;
    // The model left behind stays active; the view changes because glideCamera() now heads for the
    // new vehicle's marker.
    if (CurrentIndex < static_cast<int>(charcter.size()) && charcter[CurrentIndex]) {
        charcter[CurrentIndex]->setActive(true);
    }
    refreshPriceTag();
    UnlockCheckIndex();
    CheckSpecsOfVehicle();
    // Tests the vehicle just reached, so it has to follow the change of CurrentIndex.
    showWrongKindNotice(Browse::Forward);
    SmokeAndVibrate();
}

void CharacterSlectorNewCombined::Previous() {
    // With no models the wrap below would give -1, which is no valid position in the lists.
    if (LengthOfChar <= 0) return;
    // The mirror of Next(): 5 becomes 4 and 0 becomes 11 with 12 models. An index past the end is
    // caught too: 20 would give 19, which is above 11, so it becomes 11.
    CurrentIndex = CurrentIndex - 1 < 0 || CurrentIndex - 1 > LengthOfChar - 1 ? LengthOfChar - 1
                                                                               : CurrentIndex - 1;
    if (CurrentIndex < static_cast<int>(charcter.size()) && charcter[CurrentIndex]) {
        charcter[CurrentIndex]->setActive(true);
    }
    UnlockCheckIndex();
    CheckSpecsOfVehicle();
    refreshPriceTag();
    showWrongKindNotice(Browse::Backward);
    SmokeAndVibrate();
}

void CharacterSlectorNewCombined::UnlockCheckIndex() {
    // Comes first because it switches one of the two buttons on; the check below must have the
    // last word to take both away.
    showOwnershipButtons();
    // A vehicle of the wrong kind can be neither played nor bought.
    if (wrongKind(CurrentIndex)) {
        if (NextButtonGO) NextButtonGO->setActive(false);
        if (lockButton) lockButton->setActive(false);
    }
}

void CharacterSlectorNewCombined::CheckSpecsOfVehicle() {
    // All cards are cleared because the previously shown index is not kept.
    for (GameObject* card : CarSpec) {
        if (card) card->setActive(false);
    }
    if (CurrentIndex >= 0 && CurrentIndex < static_cast<int>(CarSpec.size()) &&
        CarSpec[CurrentIndex]) {
        CarSpec[CurrentIndex]->setActive(true);
    } else {
        Log::warn("garage: no stats panel for vehicle " + std::to_string(CurrentIndex));
    }
}

void CharacterSlectorNewCombined::showWrongKindNotice(Browse direction) {
    // One wrong-kind notice per visit, on the first browse that lands on such a vehicle.
    if (OnceTimeToastShow || !wrongKind(CurrentIndex)) return;
    // Marks the notice as used up; browsing on to other vehicles of the wrong kind then stays
    // quiet, in both directions.
    OnceTimeToastShow = true;
    const bool forward = direction == Browse::Forward;
    // IsItDrone is the kind the level wants, so the text names the opposite one: in a drone level
    // the barred vehicle is a tractor. The direction picks between the two wordings for that kind.
    const TextSet& set = IsItDrone ? (forward ? GarageTexts::tractorNotAllowedNext()
                                              : GarageTexts::tractorNotAllowedPrevious())
                                   : (forward ? GarageTexts::droneNotAllowedNext()
                                              : GarageTexts::droneNotAllowedPrevious());
    Platform& p = Platform::of(*this);
    if (p.localization && p.shaper)
        LocalizedText::choose(*p.localization, *p.shaper, set, StringTemp);
    if (p.notices) showNotice(*p.notices, StringTemp);
}

void CharacterSlectorNewCombined::setHover(int vehicle, bool on) {
    if (vehicle < 0 || vehicle >= static_cast<int>(charcter.size()) || !charcter[vehicle]) {
        Log::warn("garage: no model for vehicle " + std::to_string(vehicle));
        return;
    }
    // A model without the hover component is passed over silently; only a missing model gives a
    // warning.
    if (auto* hover = charcter[vehicle]->getComponent<UpDownMovment>()) hover->setEnabled(on);
}

void CharacterSlectorNewCombined::SmokeAndVibrate() {
    if (VehicleNumbers::isDrone(CurrentIndex)) {
        // Drones show themselves by hovering, tractors by smoke. All odd numbers from 1 to 11 are
        // stopped first, so at most one drone is left moving.
        for (int n = 1; n < kVehicleCount; n += 2) setHover(n, false);
        // The first and the last drone stand at each other's spot in the showroom.
        const int model = CurrentIndex == 1 ? 11 : CurrentIndex == 11 ? 1 : CurrentIndex;
        // So with CurrentIndex 1 it is model 11 that hovers, and with 11 it is model 1; drone 5
        // moves its own model.
        setHover(model, true);
        return;
    }
    for (GameObject* smoke : SmokeOfTractor) {
        if (smoke) smoke->setActive(false);
    }
    // The smoke list holds tractors only, so the number is halved: tractor 6 uses element 3.
    const int tractor = VehicleNumbers::tractorSlot(CurrentIndex);
    if (tractor >= 0 && tractor < static_cast<int>(SmokeOfTractor.size()) &&
        SmokeOfTractor[tractor]) {
        SmokeOfTractor[tractor]->setActive(true);
    } else {
        Log::warn("garage: no smoke for tractor " + std::to_string(tractor));
    }
}

// ---- buying ----

void CharacterSlectorNewCombined::LockButtonPressToUnlock() {
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(PricesInt.size())) {
        // Without a price nothing can be sold.
        Log::warn("garage: no price for vehicle " + std::to_string(CurrentIndex) +
                  ", nothing bought");
    } else if (coins() < PricesInt[CurrentIndex]) {
        // Reached only when the coins fall short of the price; a balance equal to the price is
        // enough to buy. Nothing is written on this path.
        OpenShop();
    } else {
        ProgressStore& store = Platform::storeOf(*this);
        {
            // The price and the vehicle are kept together: a crash between them loses neither.
            ProgressBatch batch(store);
            // The price is added as a negative amount: 900 coins and a price of 400 leave 500. The
            // comparison above has made sure that the coins cover it. Both writes must stay inside
            // the batch's scope.
            store.setInt(ProgressKeys::coins, CoinSum::add(coins(), -PricesInt[CurrentIndex]));
            store.setInt(numberedKey(ProgressKeys::gadi, CurrentIndex), ProgressCodes::yes);
        }
        refreshCoins();
        if (lockButton) lockButton->setActive(false);
    }
    // Sold, too expensive or without a price, each outcome passes through here, so the tag and
    // buttons are redrawn from the stored ownership.
    refreshPriceTag();
    UnlockCheckIndex();
    showOwnershipButtons();
}

void CharacterSlectorNewCombined::OpenShop() {
    AdsCalls::call("garage", &AdsManager::Onbannerhidetop);
    OpenLowNumberOfCoinPanel();
}

void CharacterSlectorNewCombined::OpenLowNumberOfCoinPanel() {
    if (PanelOfLowCoins) PanelOfLowCoins->setActive(true);
    // OpenLowNumberOfCoinPanelClose() brings the top banner back, so a new way of closing the
    // panel has to do the same.
    AdsCalls::call("garage", &AdsManager::Onbannerhidetop);
}

void CharacterSlectorNewCombined::OpenLowNumberOfCoinPanelClose() {
    if (PanelOfLowCoins) PanelOfLowCoins->setActive(false);
    AdsCalls::call("garage", &AdsManager::OnShowBannerTop);
}

// ---- coins by video ----

void CharacterSlectorNewCombined::WatchRewardedVideo() {
    ShowRewardedWithFallback();
}

// The flow calls this when the primary video has earned its reward. The coins are stored and the
// label redrawn at once, so the payment does not depend on the notice.
void CharacterSlectorNewCombined::HandleUserEarnedReward() {
    Platform::storeOf(*this).setInt(ProgressKeys::coins, CoinSum::add(coins(), kVideoReward));
    refreshCoins();
    // The SDK reports from its own callback; the notice waits for the next frame.
    toast_show = true;
}

void CharacterSlectorNewCombined::FinishResultOfRewardMainMenu() {
    Platform::storeOf(*this).setInt(ProgressKeys::coins, CoinSum::add(coins(), kVideoReward));
    refreshCoins();
    // The component and its method are found by name, so renaming either shows up only as the
    // warning below. The coins are already paid by then.
    Component* daily = engine().findObjectOfType("IntegrationDailyRewards");
    if (!daily || !daily->call("IntegratingOutside")) {
        Log::warn("garage: no daily-reward component to show the reward notice");
    }
}

// Empties the whole progress store and not just the garage's keys, so coins, owned vehicles and
// the chosen level all go.
void CharacterSlectorNewCombined::DeleteALL() {
    Platform::storeOf(*this).deleteAll();
}

// ---- leaving ----

void CharacterSlectorNewCombined::NextRace() {
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    // Levels 1 and 2 never get the recommendation step. With vehicle 4 recommended and 2 on show,
    // level 7 asks first, while level 2 goes straight on; showing 4 goes straight on in any level.
    if (RecomendedIndex != CurrentIndex && level != 1 && level != 2) {
        TractorRecomandation();
        return;
    }
    CheckDroneAndTractorLevel();
}

void CharacterSlectorNewCombined::storeChosenVehicle() {
    // The key follows the level's kind, but the value is the showroom number in both cases: drone
    // 5 is stored as 5, not as its model number 3.
    Platform::storeOf(*this).setInt(IsItDrone ? ProgressKeys::droneindex : ProgressKeys::car,
                                    CurrentIndex);
}

void CharacterSlectorNewCombined::CheckDroneAndTractorLevel() {
    if (LoadingPanel) LoadingPanel->setActive(true);
    AdsCalls::call("garage", &AdsManager::OnHomeButton);
    // The choice is written before the level's load is started, so it is in the store by the time
    // the new scene opens.
    storeChosenVehicle();
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    const auto kind = LevelTable::kind(level);
    if (!kind || *kind == LevelTable::Kind::Direct) {
        Log::warn("garage: level " + std::to_string(level) +
                  " does not start from the garage; nothing is loaded");
        return;
    }
    // The scene number is used without a check of its own. It relies on LevelTable having one for
    // each level that passed the test above.
    SceneDelay4(*LevelTable::sceneNumberForLevel(level));
}

void CharacterSlectorNewCombined::SceneDelay4(int a) {
    startSequence(loadLevelAfterDelay(a));
}

Sequence CharacterSlectorNewCombined::loadLevelAfterDelay(int scene) {
    // The loading panel raised by CheckDroneAndTractorLevel() covers this wait of 10.6 seconds;
    // the load itself begins only afterwards.
    co_await waitSeconds(kLevelLoadDelay);
    // Level scenes are named by their number, so scene 7 is loaded as "7".
    engine().loadSceneAsync(std::to_string(scene));
}

// Stores nothing, so looking around and going back leaves the earlier choice of vehicle in place.
void CharacterSlectorNewCombined::back() {
    if (soundsource) soundsource->Play();
    engine().loadScene("LevelSelect");
}

}  // namespace lv
