#include "garage/CharacterSlectorNewCombined.h"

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
#include "garage/GarageServices.h"
#include "garage/GarageTexts.h"
#include "platform/Platform.h"
#include "platform/localization/LocalizedText.h"
#include "platform/notices/ShowNotice.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "scenery/UpDownMovment.h"

namespace lv {

namespace {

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

bool isDrone(int vehicle) {
    return vehicle % 2 != 0;
}

}  // namespace

LV_REFLECT(CharacterSlectorNewCombined)

void CharacterSlectorNewCombined::reflect(TypeBuilder<CharacterSlectorNewCombined>& t) {
    using C = CharacterSlectorNewCombined;
    t.field("charcter", &C::charcter)
        .field("EndMarker", &C::EndMarker)
        .field("CarSpec", &C::CarSpec)
        .field("PricesInt", &C::PricesInt)
        .field("SmokeOfTractor", &C::SmokeOfTractor)
        .field("Cam", &C::Cam)
        .field("Speed", &C::Speed)
        .field("Farmercharcter", &C::Farmercharcter)
        .field("NextButtonGO", &C::NextButtonGO)
        .field("lockButton", &C::lockButton)
        .field("PriceTag", &C::PriceTag)
        .field("PriceText", &C::PriceText)
        .field("coinss", &C::coinss)
        .field("LoadingPanel", &C::LoadingPanel)
        .field("PanelOfLowCoins", &C::PanelOfLowCoins)
        .field("soundsource", &C::soundsource)
        .field("GarageCanvas", &C::GarageCanvas)
        .field("TractorObjects", &C::TractorObjects)
        .field("RecomandationTractor", &C::RecomandationTractor)
        .field("TexTOfRecomendation", &C::TexTOfRecomendation)
        .field("REcomendedIndexValue", &C::REcomendedIndexValue)
        .field("IsItDrone", &C::IsItDrone)
        .field("CurrentIndex", &C::CurrentIndex)
        .field("LengthOfChar", &C::LengthOfChar)
        .field("RecomendedIndex", &C::RecomendedIndex)
        .field("OnceTimeToastShow", &C::OnceTimeToastShow)
        .field("RealText", &C::RealText)
        .field("StringTemp", &C::StringTemp)
        .field("toast_show", &C::toast_show)
        .field("lockedIndexTractor", &C::lockedIndexTractor)
        .field("lockedIndexDrone", &C::lockedIndexDrone)
        .field("AllUnlockedTractor", &C::AllUnlockedTractor)
        .field("AllUnlockedDrone", &C::AllUnlockedDrone)
        .field("minTounlockTractor", &C::minTounlockTractor)
        .field("minTounlockDrone", &C::minTounlockDrone)
        .field("RecomendedOwned", &C::RecomendedOwned)
        .field("CoinAddedRussian", &C::CoinAddedRussian)
        .field("CoinAddedSpanish", &C::CoinAddedSpanish)
        .field("CoinAddedChinese", &C::CoinAddedChinese)
        .field("CoinAddedPortagese", &C::CoinAddedPortagese)
        .field("CoinAddedHindi", &C::CoinAddedHindi)
        .field("CoinAddedFrench", &C::CoinAddedFrench)
        // The ad object itself cannot cross the driver; its state can.
        .property(
            "rewardedAd",
            [](const C& c) {
                return std::string(!c.flow_.rewardedAd()     ? "none"
                                   : c.flow_.primaryLoaded() ? "loaded"
                                                             : "loading");
            },
            [](C&, const Value&) { return false; })
        .op("Next", &C::Next)
        .op("Previous", &C::Previous)
        .op("LockButtonPressToUnlock", &C::LockButtonPressToUnlock)
        .op("OpenLowNumberOfCoinPanelClose", &C::OpenLowNumberOfCoinPanelClose)
        .op("WatchRewardedVideo", &C::WatchRewardedVideo)
        .op("NextRace", &C::NextRace)
        .op("back", &C::back)
        .op("FinishResultOfRewardMainMenu", &C::FinishResultOfRewardMainMenu)
        .op("DeleteALL", &C::DeleteALL)
        .op("UnlockCheckIndex", &C::UnlockCheckIndex)
        .op("CheckSpecsOfVehicle", &C::CheckSpecsOfVehicle)
        .op("SmokeAndVibrate", &C::SmokeAndVibrate)
        .op("OpenShop", &C::OpenShop)
        .op("OpenLowNumberOfCoinPanel", &C::OpenLowNumberOfCoinPanel)
        .op("CheckDroneAndTractorLevel", &C::CheckDroneAndTractorLevel)
        .op("SceneDelay4", &C::SceneDelay4)
        .op("RecomendedLogic", &C::RecomendedLogic)
        .op("TractorRecomandation", &C::TractorRecomandation)
        .op("REcomendedFunYes", &C::REcomendedFunYes)
        .op("LoadingAndNextEqual", &C::LoadingAndNextEqual)
        .op("LoadingAndNext", &C::LoadingAndNext)
        .op("DelayLevelOpen", &C::DelayLevelOpen)
        .op("TractorRecomandationClose", &C::TractorRecomandationClose)
        .op("ShowRewardedWithFallback", &C::ShowRewardedWithFallback)
        .op("CreateAndLoadRewardedAd", &C::CreateAndLoadRewardedAd)
        .op("ShowPrimaryRewardedVideo", &C::ShowPrimaryRewardedVideo)
        .op("ShowFallbackRewardedVideo", &C::ShowFallbackRewardedVideo)
        .op("HandleUserEarnedReward", &C::HandleUserEarnedReward);
}

CharacterSlectorNewCombined::CharacterSlectorNewCombined()
    : CoinAddedRussian("Награда была добавлена"),
      CoinAddedSpanish(" Se ha agregado la recompensa."),
      CoinAddedChinese("奖励已添加"),
      CoinAddedPortagese("Recompensa foi adicionada"),
      CoinAddedHindi("इनाम जोड़ा गया है"),
      CoinAddedFrench("La récompense a été ajoutée"),
      flow_(garageVideo()) {}

// ---- lifecycle ----

void CharacterSlectorNewCombined::awake() {
    flow_.bind(
        *this, StringTemp,
        {.earned = [this] { HandleUserEarnedReward(); },
         .fallbackFinished =
             [this] {
                 Platform::storeOf(*this).setInt(ProgressKeys::coins, coins() + kVideoReward);
                 refreshCoins();
                 // The fallback's notice is shown at once, in English whatever the language.
                 if (Platform::of(*this).notices) {
                     showNotice(*Platform::of(*this).notices, GarageTexts::fallbackRewardNotice);
                 }
             }});
    garageAds(&AdsManager::HidingAllBanner);
}

void CharacterSlectorNewCombined::start() {
    ProgressStore& store = Platform::storeOf(*this);
    const int mode = store.getInt(ProgressKeys::OtherThanAttach);
    if (mode == 1) IsItDrone = true;
    if (mode == 2) IsItDrone = false;

    RecomendedLogic();
    chooseRewardText();
    flow_.prepare();

    for (GameObject* smoke : SmokeOfTractor) {
        if (smoke) smoke->setActive(false);
    }
    refreshCoins();
    garageAds(&AdsManager::OnbannerhidebottomLeft);

    // The first tractor and the first drone are free.
    store.setInt(numberedKey(ProgressKeys::gadi, 0), 2);
    store.setInt(numberedKey(ProgressKeys::gadi, 1), 2);

    LengthOfChar = static_cast<int>(charcter.size());
    CurrentIndex = RecomendedIndex;
    if (CurrentIndex >= 0 && CurrentIndex < LengthOfChar && charcter[CurrentIndex]) {
        charcter[CurrentIndex]->setActive(true);
    } else {
        Log::warn("garage: no model for the recommended vehicle " + std::to_string(CurrentIndex));
    }
    if (Farmercharcter) Farmercharcter->setActive(true);
    showOwnershipButtons();

    garageAds(&AdsManager::OnShowBannerTop);
    garageAds(&AdsManager::Onbannerrectanglehideleftright);

    if (store.getInt(ProgressKeys::UnlockAllCars) == 3) {
        for (int n = 0; n < kVehicleCount; n += 2)
            store.setInt(numberedKey(ProgressKeys::gadi, n), 2);
    }

    if (CurrentIndex >= 0 && CurrentIndex < static_cast<int>(CarSpec.size()) &&
        CarSpec[CurrentIndex]) {
        CarSpec[CurrentIndex]->setActive(true);
    } else {
        Log::warn("garage: no stats panel for vehicle " + std::to_string(CurrentIndex));
    }
    garageAds(&AdsManager::OnShowBannerTop);
    if (LoadingPanel) LoadingPanel->setActive(false);

    refreshPriceTag();
    SmokeAndVibrate();
    CreateAndLoadRewardedAd();
    garageEvent(*this, AnalyticsEvents::GarageSceneLoaded);
}

void CharacterSlectorNewCombined::update() {
    if (toast_show) {
        toast_show = false;
        if (Platform::of(*this).notices) showNotice(*Platform::of(*this).notices, RealText);
    }
    glideCamera();
}

void CharacterSlectorNewCombined::onDestroy() {
    if (AdsManager* ads = AdsManager::instance; ads && ads->bannerViewAdaptive)
        ads->HideAdaptiveBanner();
}

void CharacterSlectorNewCombined::glideCamera() {
    if (!Cam || CurrentIndex < 0 || CurrentIndex >= static_cast<int>(EndMarker.size()) ||
        !EndMarker[CurrentIndex]) {
        return;
    }
    const float t = Mathf::clamp01(engine().time().deltaTime * Speed);
    Transform& cam = Cam->transform();
    const Transform& marker = EndMarker[CurrentIndex]->transform();
    cam.setPosition(Vec3::lerp(cam.position(), marker.position(), t));
    const Vec3 from = cam.eulerAngles();
    const Vec3 to = marker.eulerAngles();
    cam.setEulerAngles(Vec3{Mathf::lerpAngle(from.x, to.x, t), Mathf::lerpAngle(from.y, to.y, t),
                            Mathf::lerpAngle(from.z, to.z, t)});
}

// ---- state of the vehicle on show ----

int CharacterSlectorNewCombined::coins() const {
    return Platform::storeOf(*this).getInt(ProgressKeys::coins);
}

bool CharacterSlectorNewCombined::owned(int vehicle) const {
    return Platform::storeOf(*this).getInt(numberedKey(ProgressKeys::gadi, vehicle)) == 2;
}

bool CharacterSlectorNewCombined::wrongKind(int vehicle) const {
    return isDrone(vehicle) != IsItDrone;
}

void CharacterSlectorNewCombined::showOwnershipButtons() {
    const bool have = owned(CurrentIndex);
    if (NextButtonGO) NextButtonGO->setActive(have);
    if (lockButton) lockButton->setActive(!have);
}

void CharacterSlectorNewCombined::refreshPriceTag() {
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
    CurrentIndex =
        CurrentIndex + 1 > LengthOfChar - 1 || CurrentIndex + 1 < 0 ? 0 : CurrentIndex + 1;
    if (CurrentIndex < static_cast<int>(charcter.size()) && charcter[CurrentIndex]) {
        charcter[CurrentIndex]->setActive(true);
    }
    refreshPriceTag();
    UnlockCheckIndex();
    CheckSpecsOfVehicle();
    showWrongKindNotice(Browse::Forward);
    SmokeAndVibrate();
}

void CharacterSlectorNewCombined::Previous() {
    if (LengthOfChar <= 0) return;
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
    showOwnershipButtons();
    // A vehicle of the wrong kind can be neither played nor bought.
    if (wrongKind(CurrentIndex)) {
        if (NextButtonGO) NextButtonGO->setActive(false);
        if (lockButton) lockButton->setActive(false);
    }
}

void CharacterSlectorNewCombined::CheckSpecsOfVehicle() {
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
    OnceTimeToastShow = true;
    const bool forward = direction == Browse::Forward;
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
    if (auto* hover = charcter[vehicle]->getComponent<UpDownMovment>()) hover->setEnabled(on);
}

void CharacterSlectorNewCombined::SmokeAndVibrate() {
    if (isDrone(CurrentIndex)) {
        for (int n = 1; n < kVehicleCount; n += 2) setHover(n, false);
        // The first and the last drone stand at each other's spot in the showroom.
        const int model = CurrentIndex == 1 ? 11 : CurrentIndex == 11 ? 1 : CurrentIndex;
        setHover(model, true);
        return;
    }
    for (GameObject* smoke : SmokeOfTractor) {
        if (smoke) smoke->setActive(false);
    }
    const int tractor = CurrentIndex / 2;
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
        OpenShop();
    } else {
        ProgressStore& store = Platform::storeOf(*this);
        store.setInt(ProgressKeys::coins, coins() - PricesInt[CurrentIndex]);
        store.setInt(numberedKey(ProgressKeys::gadi, CurrentIndex), 2);
        refreshCoins();
        if (lockButton) lockButton->setActive(false);
    }
    refreshPriceTag();
    UnlockCheckIndex();
    showOwnershipButtons();
}

void CharacterSlectorNewCombined::OpenShop() {
    garageAds(&AdsManager::Onbannerhidetop);
    OpenLowNumberOfCoinPanel();
}

void CharacterSlectorNewCombined::OpenLowNumberOfCoinPanel() {
    if (PanelOfLowCoins) PanelOfLowCoins->setActive(true);
    garageAds(&AdsManager::Onbannerhidetop);
}

void CharacterSlectorNewCombined::OpenLowNumberOfCoinPanelClose() {
    if (PanelOfLowCoins) PanelOfLowCoins->setActive(false);
    garageAds(&AdsManager::OnShowBannerTop);
}

// ---- coins by video ----

void CharacterSlectorNewCombined::WatchRewardedVideo() {
    ShowRewardedWithFallback();
}
void CharacterSlectorNewCombined::ShowRewardedWithFallback() {
    flow_.ShowRewardedWithFallback();
}
void CharacterSlectorNewCombined::CreateAndLoadRewardedAd() {
    flow_.CreateAndLoadRewardedAd();
}
void CharacterSlectorNewCombined::ShowPrimaryRewardedVideo() {
    flow_.ShowPrimaryRewardedVideo();
}
void CharacterSlectorNewCombined::ShowFallbackRewardedVideo() {
    flow_.ShowFallbackRewardedVideo();
}

void CharacterSlectorNewCombined::HandleUserEarnedReward() {
    Platform::storeOf(*this).setInt(ProgressKeys::coins, coins() + kVideoReward);
    refreshCoins();
    // The SDK reports from its own callback; the notice waits for the next frame.
    toast_show = true;
}

void CharacterSlectorNewCombined::FinishResultOfRewardMainMenu() {
    Platform::storeOf(*this).setInt(ProgressKeys::coins, coins() + kVideoReward);
    refreshCoins();
    Component* daily = engine().findObjectOfType("IntegrationDailyRewards");
    if (!daily || !daily->call("IntegratingOutside")) {
        Log::warn("garage: no daily-reward component to show the reward notice");
    }
}

void CharacterSlectorNewCombined::DeleteALL() {
    Platform::storeOf(*this).deleteAll();
}

// ---- leaving ----

void CharacterSlectorNewCombined::NextRace() {
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    if (RecomendedIndex != CurrentIndex && level != 1 && level != 2) {
        TractorRecomandation();
        return;
    }
    CheckDroneAndTractorLevel();
}

void CharacterSlectorNewCombined::storeChosenVehicle() {
    Platform::storeOf(*this).setInt(IsItDrone ? ProgressKeys::droneindex : ProgressKeys::car,
                                    CurrentIndex);
}

void CharacterSlectorNewCombined::CheckDroneAndTractorLevel() {
    if (LoadingPanel) LoadingPanel->setActive(true);
    garageAds(&AdsManager::OnHomeButton);
    storeChosenVehicle();
    const int level = Platform::storeOf(*this).getInt(ProgressKeys::LevelReal);
    const auto kind = LevelTable::kind(level);
    if (!kind || *kind == LevelTable::Kind::Direct) {
        Log::warn("garage: level " + std::to_string(level) +
                  " does not start from the garage; nothing is loaded");
        return;
    }
    SceneDelay4(*LevelTable::sceneNumberForLevel(level));
}

void CharacterSlectorNewCombined::SceneDelay4(int a) {
    startSequence(loadLevelAfterDelay(a));
}

Sequence CharacterSlectorNewCombined::loadLevelAfterDelay(int scene) {
    co_await waitSeconds(kLevelLoadDelay);
    engine().loadSceneAsync(std::to_string(scene));
}

void CharacterSlectorNewCombined::back() {
    if (soundsource) soundsource->Play();
    engine().loadScene("LevelSelect");
}

}  // namespace lv
