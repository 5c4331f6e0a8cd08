#pragma once

#include <string>

#include "ads/RewardedVideoScreen.h"
#include "engine/core/Component.h"
#include "menus/RewardTextFields.h"

namespace lv {

// The clear screen's doubling button: for a watched rewarded video it pays the level's coins
// (50 per level number) once more, has the level controller redraw the figures, and confirms
// with the reward-added notice in the next frame. Every watched video pays again.
class DoubleCoinReward : public Component, public RewardedVideoScreen, public RewardTextFields {
    LV_COMPONENT(DoubleCoinReward)
public:
    DoubleCoinReward();

    std::string TempString;
    bool toast_show = false;

    void TaskOnClick();
    void HandleUserEarnedReward();
    void HandleShowResult(ShowResult result);

    void awake() override;
    void update() override;

private:
    void reward();
};

}  // namespace lv
