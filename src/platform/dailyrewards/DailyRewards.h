#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "platform/dailyrewards/DailyRewardsTimer.h"

namespace lv {

// The daily-rewards timer as a component on a scene object: while it is active it passes every
// claim of the timer service on to the handlers registered with it (the game's reward
// integration on the same object). While it is inactive, claims reach nobody here.
class DailyRewards : public Component {
    LV_COMPONENT(DailyRewards)
public:
    using ClaimHandler = std::function<void(int day)>;
    using HandlerToken = std::uint64_t;

    DailyRewards() = default;
    // A copy starts with no handlers and no subscription of its own.
    DailyRewards(const DailyRewards& other) : Component(other) {}

    HandlerToken addClaimHandler(ClaimHandler handler);
    void removeClaimHandler(HandlerToken token);

    // The timer's entry for a day, or nullptr (also when the platform has no timer).
    const DailyRewardsTimer::Reward* GetReward(int day) const;
    bool isReady() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    DailyRewardsTimer* timer() const;
    void unsubscribe();

    std::vector<std::pair<HandlerToken, ClaimHandler>> handlers_;
    HandlerToken nextToken_ = 1;
    DailyRewardsTimer* subscribedTo_ = nullptr;
    DailyRewardsTimer::ListenerToken subscription_ = 0;
};

}  // namespace lv
