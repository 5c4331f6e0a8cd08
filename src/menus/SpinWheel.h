#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "menus/RewardTextFields.h"

namespace lv {

// The prize wheel, on its turning disc: one spin picks a segment at random and turns the disc
// for 5, 10 or 15 s along a randomly chosen easing curve so that it stops on that segment, then
// grants the segment's prize with fireworks and a notice. The moment of the spin is stored
// (HELLO) for the main menu's twelve-hour lock.
class SpinWheel : public Component, public RewardTextFields {
    LV_COMPONENT(SpinWheel)
public:
    std::vector<int> prize;                       // one entry per segment; only the count matters
    std::vector<AnimationCurve> animationCurves;  // time fraction -> fraction of the turn
    GameObject* FireWorkEffect = nullptr;
    float anglePerItem = 0.0f;
    bool spinning = false;
    int randomTime = 0;
    int itemNumber = 0;

    void SpinTheWheel();
    void GiveReward();
    void CoinAdded();
    void DelayrewardEffect();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Sequence SpinTheWheel(float time, float maxAngle);
    void addCoins(int amount);
    void own(std::initializer_list<int> vehicles);
    void showChosen(const TextSet& set);
    void refreshMenu(bool timeCheck);

    float targetAngle_ = 0.0f;
    bool interrupted_ = false;  // the window closed mid-spin: the prize is still owed
};

}  // namespace lv
