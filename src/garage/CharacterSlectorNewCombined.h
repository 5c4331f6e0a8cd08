#pragma once

#include <string>
#include <vector>

#include "ads/RewardedVideoScreen.h"
#include "engine/core/Component.h"

namespace lv {

class AudioSource;
class Canvas;
class Text;

// The garage of "CarSelection": a showroom of twelve vehicles. Vehicle numbers are positions in
// the showroom; even numbers are tractors, odd numbers drones, and the number is also the suffix
// of the ownership key. The level chosen on the map decides which kind may be bought or played.
// Play stores the vehicle and opens the level scene behind a loading panel; a vehicle other than
// the recommended one first gets the recommendation step.
class CharacterSlectorNewCombined : public Component, public RewardedVideoScreen {
    LV_COMPONENT(CharacterSlectorNewCombined)
public:
    CharacterSlectorNewCombined();

    // Set in the scene; per-vehicle lists are indexed by vehicle number.
    std::vector<GameObject*> charcter;
    std::vector<GameObject*> EndMarker;  // camera poses
    std::vector<GameObject*> CarSpec;
    std::vector<int> PricesInt;
    std::vector<GameObject*> SmokeOfTractor;  // tractor n uses element n / 2
    GameObject* Cam = nullptr;
    float Speed = 2.0f;
    GameObject* Farmercharcter = nullptr;
    GameObject* NextButtonGO = nullptr;
    GameObject* lockButton = nullptr;
    GameObject* PriceTag = nullptr;
    Text* PriceText = nullptr;
    Text* coinss = nullptr;
    GameObject* LoadingPanel = nullptr;
    GameObject* PanelOfLowCoins = nullptr;
    AudioSource* soundsource = nullptr;
    // The garage's own canvas, switched off while the recommendation panel is up.
    Canvas* GarageCanvas = nullptr;

    // The recommendation panel.
    GameObject* TractorObjects = nullptr;
    std::vector<GameObject*> RecomandationTractor;
    Text* TexTOfRecomendation = nullptr;
    std::vector<int> REcomendedIndexValue;  // by level number, 0 to 50

    // Set by the code.
    bool IsItDrone = false;
    int CurrentIndex = 0;
    int LengthOfChar = 0;
    int RecomendedIndex = 0;
    bool OnceTimeToastShow = false;
    std::string RealText;
    std::string StringTemp;
    bool toast_show = false;
    std::vector<int> lockedIndexTractor;
    std::vector<int> lockedIndexDrone;
    bool AllUnlockedTractor = false;
    bool AllUnlockedDrone = false;
    int minTounlockTractor = 0;
    int minTounlockDrone = 0;
    bool RecomendedOwned = false;

    // The reward text in the languages that are not literals of the choosing code.
    std::string CoinAddedRussian;
    std::string CoinAddedSpanish;
    std::string CoinAddedChinese;
    std::string CoinAddedPortagese;
    std::string CoinAddedHindi;
    std::string CoinAddedFrench;

    // Controls.
    void Next();
    void Previous();
    void LockButtonPressToUnlock();
    void OpenLowNumberOfCoinPanelClose();
    void WatchRewardedVideo();
    void NextRace();
    void back();
    void FinishResultOfRewardMainMenu();
    void DeleteALL();

    void UnlockCheckIndex();
    void CheckSpecsOfVehicle();
    void SmokeAndVibrate();
    void OpenShop();
    void OpenLowNumberOfCoinPanel();
    void CheckDroneAndTractorLevel();
    // Starts the timed sequence that opens level scene `a` after the loading delay.
    void SceneDelay4(int a);

    // Recommendation.
    void RecomendedLogic();
    void TractorRecomandation();
    void REcomendedFunYes();
    void LoadingAndNextEqual();
    void LoadingAndNext();
    void DelayLevelOpen();
    void TractorRecomandationClose();

    // The rewarded video with fallback, garage copy.
    void HandleUserEarnedReward();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    static constexpr int kVehicleCount = 12;
    static constexpr int kVideoReward = 250;
    static constexpr float kLevelLoadDelay = 10.6f;
    static constexpr float kRecommendationLoadDelay = 10.5f;

private:
    enum class Browse { Forward, Backward };

    Sequence loadLevelAfterDelay(int scene);
    bool owned(int vehicle) const;
    bool wrongKind(int vehicle) const;
    void showOwnershipButtons();
    void refreshPriceTag();
    void refreshCoins();
    void showWrongKindNotice(Browse direction);
    void storeChosenVehicle();
    void chooseRewardText();
    void setHover(int vehicle, bool on);
    void glideCamera();
    int coins() const;
};

}  // namespace lv
