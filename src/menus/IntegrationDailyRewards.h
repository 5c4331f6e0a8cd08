#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "menus/RewardTextFields.h"

namespace lv {

class DailyRewards;

// Sits on the daily-reward window next to the timer: turns each claimed day into its prize in
// the progress store and confirms it with a notice. It also shows the reward-added notice for
// other screens (the main menu's free coins).
class IntegrationDailyRewards : public Component, public RewardTextFields {
    LV_COMPONENT(IntegrationDailyRewards)
public:
    IntegrationDailyRewards() = default;
    // A copy starts unsubscribed.
    IntegrationDailyRewards(const IntegrationDailyRewards& other)
        : Component(other), RewardTextFields(other) {}

    void OnClaimPrizeDailyRewards(int day);
    void AddDailyReward(int CurrentDay);
    void IntegratingOutside();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void chooseTexts();
    void refreshMenuCoins();
    void notice(const std::string& text);

    DailyRewards* subscribedTo_ = nullptr;
    std::uint64_t subscription_ = 0;
};

}  // namespace lv
