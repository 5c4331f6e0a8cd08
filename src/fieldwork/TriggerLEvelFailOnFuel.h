#pragma once

#include <string>

#include "ads/RewardedVideoScreen.h"
#include "engine/core/Component.h"

namespace lv {

class GameLogic;
class Image;
class Text;

// The level's fuel: the gauge's animation reports the empty tank here, the respawn panel's
// countdown reports its end, and the panel's video button runs the rewarded video whose reward
// is the continue. A running-out tank first offers fuel for a video; only a countdown that ends
// (past the scene's spare offers) or a decline fails the level.
class TriggerLEvelFailOnFuel : public Component, public RewardedVideoScreen {
    LV_COMPONENT(TriggerLEvelFailOnFuel)
public:
    TriggerLEvelFailOnFuel();
    TriggerLEvelFailOnFuel(const TriggerLEvelFailOnFuel& other);

    GameLogic* GL = nullptr;
    // Class-wide; the continue clears them through `ContinueResets`.
    static bool once1;  // the fuel-out offer has been made
    static bool once3;  // the countdown end has been handled
    int numberoftimes = 0;
    bool respawncheck = false;
    Image* FillImg = nullptr;
    Text* PercentageREspawn = nullptr;
    std::string TempString;
    bool GiveReward = false;
    bool isRewardedAd = false;

    // Countdown ends that re-offer fuel instead of failing, by scene.
    static int spareOffersOf(const std::string& sceneName);

    void LevelOverCallOfGameLogic();
    void LevelFAilAfterREspawnGameLogic();
    void FailItPleasse();
    void levelFailerAfterCompTime();
    void ShowRewardedAd();
    void RewardVideoAction();

    // The rewarded video with fallback.
    void HandleUserEarnedReward();

    void awake() override;
    void start() override;
    void update() override;

private:
    static RewardedVideoFlow::Config flowConfig();
    void grantReward();
    void failNow();

    char percentText_[16] = {};
};

}  // namespace lv
