/*
 * Bridges the platform's timer and the handlers registered on one component. Enabling adds a
 * single listener to the timer, and a claim then runs through that listener to the handlers in the
 * order they were added. Disabling or destroying ends the subscription but keeps the handlers, so
 * enabling again resumes delivery.
 */
#include "platform/dailyrewards/DailyRewards.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "platform/Platform.h"

namespace lv {

LV_REFLECT(DailyRewards)

void DailyRewards::reflect(TypeBuilder<DailyRewards>& t) {
    t.property(
        "ready", [](const DailyRewards& d) { return d.isReady(); },
        [](DailyRewards&, const Value&) { return false; });
}

DailyRewardsTimer* DailyRewards::timer() const {
    Platform* p = Platform::find(engine());
    return p ? p->dailyRewards : nullptr;
}

// Tokens count up from 1 and are not reused, so a stale token removes nothing.
DailyRewards::HandlerToken DailyRewards::addClaimHandler(ClaimHandler handler) {
    const HandlerToken token = nextToken_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}

void DailyRewards::removeClaimHandler(HandlerToken token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
}

const DailyRewardsTimer::Reward* DailyRewards::GetReward(int day) const {
    DailyRewardsTimer* t = timer();
    return t ? t->reward(day) : nullptr;
}

bool DailyRewards::isReady() const {
    DailyRewardsTimer* t = timer();
    return t && t->ready();
}

void DailyRewards::onEnable() {
    DailyRewardsTimer* t = timer();
    if (!t) {
        Log::warn("daily rewards: the platform has no timer; claims cannot reach this screen");
        return;
    }
    // Dropping an earlier subscription first keeps a repeated enable from delivering a claim
    // twice.
    unsubscribe();
    subscribedTo_ = t;
    subscription_ = t->addClaimListener([this](int day) {
        // A handler may remove itself (or others) while being told.
        const auto handlers = handlers_;
        for (const auto& [token, handler] : handlers) {
            if (handler) handler(day);
        }
    });
}

void DailyRewards::onDisable() {
    unsubscribe();
}

void DailyRewards::onDestroy() {
    unsubscribe();
}

// Removal goes to the timer that was subscribed to, not to a fresh lookup; clearing the pointer
// makes a second call do nothing.
void DailyRewards::unsubscribe() {
    if (subscribedTo_) subscribedTo_->removeClaimListener(subscription_);
    subscribedTo_ = nullptr;
    subscription_ = 0;
}

}  // namespace lv
