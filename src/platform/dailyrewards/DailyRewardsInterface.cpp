/*
 * Draws the timer's state on the reward window and passes the claim button's press to the timer.
 * awake() writes the fixed labels once, Refresh() redraws everything that depends on the claimable
 * day, and update() rewrites only the countdown unless that day has changed. The shown... members
 * remember what was last drawn, which is how update() notices a change. The timer holds the real
 * state; without one the window stays as it is.
 */
#include "platform/dailyrewards/DailyRewardsInterface.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/dailyrewards/DailyRewardsTimer.h"

namespace lv {

namespace {

// Looked up anew on every call rather than kept; null when there is no platform or the platform
// has no timer.
DailyRewardsTimer* timerOf(const Component& c) {
    Platform* p = Platform::find(c.engine());
    return p ? p->dailyRewards : nullptr;
}

// Checks the count before asking for the child, so a card with fewer children is left without that
// label.
Text* childText(GameObject& card, std::size_t i) {
    return card.childCount() > i ? card.child(i)->getComponent<Text>() : nullptr;
}

}  // namespace

LV_REFLECT(DailyRewardsInterface)

void DailyRewardsInterface::reflect(TypeBuilder<DailyRewardsInterface>& t) {
    t.field(LV_MEMBER(DailyRewardsInterface, DailyReward1))
        .field(LV_MEMBER(DailyRewardsInterface, DailyReward2))
        .field(LV_MEMBER(DailyRewardsInterface, DailyRewardImage1))
        .field(LV_MEMBER(DailyRewardsInterface, DailyRewardImage2))
        .field(LV_MEMBER(DailyRewardsInterface, cards))
        .field(LV_MEMBER(DailyRewardsInterface, claimButton))
        .field(LV_MEMBER(DailyRewardsInterface, timeLabel))
        .field(LV_MEMBER(DailyRewardsInterface, cardSprite))
        .field(LV_MEMBER(DailyRewardsInterface, cardReadySprite))
        .field(LV_MEMBER(DailyRewardsInterface, cardClaimedSprite))
        .property(
            "ready", [](const DailyRewardsInterface& d) { return d.isReady(); },
            [](DailyRewardsInterface&, const Value&) { return false; })
        .op(LV_MEMBER(DailyRewardsInterface, CheckItButtonGrey))
        .op(LV_MEMBER(DailyRewardsInterface, ClaimPrize))
        .op(LV_MEMBER(DailyRewardsInterface, Refresh));
}

bool DailyRewardsInterface::isReady() const {
    DailyRewardsTimer* t = timerOf(*this);
    return t && t->ready();
}

// Does not ask the timer: the caller decides when the buttons should look not ready. Either image
// may be unset.
void DailyRewardsInterface::CheckItButtonGrey() {
    if (DailyReward1) DailyReward1->sprite = DailyRewardImage1;
    if (DailyReward2) DailyReward2->sprite = DailyRewardImage2;
}

void DailyRewardsInterface::ClaimPrize() {
    DailyRewardsTimer* t = timerOf(*this);
    if (!t) {
        Log::warn("daily rewards: no timer; the claim is ignored");
        return;
    }
    if (!t->claim()) Log::info("daily rewards: nothing to claim yet");
    // Runs after a refused claim too, so the window catches up with the timer in both cases.
    Refresh();
}

void DailyRewardsInterface::awake() {
    DailyRewardsTimer* t = timerOf(*this);
    if (!t) return;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        // Cards are matched to days by position: cards[0] is day 1. An unset card is skipped but
        // still uses up its day.
        const int day = static_cast<int>(i) + 1;
        if (Text* dayLabel = childText(cards[i]->gameObject(), 0))
            dayLabel->text = std::to_string(day);
        if (Text* reward = childText(cards[i]->gameObject(), 1)) {
            const DailyRewardsTimer::Reward* r = t->reward(day);
            // A window with more cards than the list has days gets an empty reward label on the
            // surplus cards.
            reward->text = r ? r->label : std::string();
            // A prize in words ("Drone", "+1 Level") follows the language; a sum of coins
            // reads the same in all of them.
            const bool words = r && std::any_of(r->label.begin(), r->label.end(), [](char c) {
                                   return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                               });
            // One letter is enough to make the label its own term: "+1 Level" is stored as the
            // term, while "250" leaves the term empty.
            reward->term = words ? r->label : std::string();
        }
    }
    Refresh();
}

void DailyRewardsInterface::Refresh() {
    DailyRewardsTimer* t = timerOf(*this);
    if (!t) return;
    const auto available = t->availableDay();
    const int last = t->lastClaimedDay();
    // Days before the ready one (or up to the last claimed one, while waiting) are done.
    const int doneUpTo = available ? *available - 1 : last;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        const int day = static_cast<int>(i) + 1;
        const bool claimed = day <= doneUpTo;
        const bool ready = available && *available == day;
        cards[i]->sprite = claimed ? cardClaimedSprite : ready ? cardReadySprite : cardSprite;
        GameObject& card = cards[i]->gameObject();
        if (card.childCount() > 2) card.child(2)->setActive(claimed);
    }
    if (claimButton) claimButton->interactable = available.has_value();
    // These must be set before update() is called below: update() compares them with the timer and
    // would otherwise call Refresh() again. 0 stands for no day ready.
    shownDay_ = available.value_or(0);
    shownReady_ = available.has_value();
    // No real wait is negative, so -1 forces the time label to be rewritten.
    shownSeconds_ = -1;
    update();
}

void DailyRewardsInterface::update() {
    DailyRewardsTimer* t = timerOf(*this);
    if (!t) return;
    const auto available = t->availableDay();
    // Comparing the day as well as the ready flag catches a clock change that turns one ready day
    // into another.
    if (available.has_value() != shownReady_ || available.value_or(0) != shownDay_) {
        Refresh();  // the wait ended (or the clock moved) while the window was up
        return;
    }
    if (!timeLabel) return;
    if (available) {
        // Nothing to wait for: the claim button says it all.
        if (!timeLabel->text.empty()) timeLabel->text.clear();
        return;
    }
    const long long left = t->timeUntilNext().count();
    // The label is rewritten only when the whole second changes, not on every call.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    char text[64];
    // 5000 seconds give 5000 / 3600 = 1, 83 % 60 = 23 and 5000 % 60 = 20, shown as 01:23:20. Right
    // after a claim it can read 24:00:00.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", left / 3600, left / 60 % 60,
                  left % 60);
    timeLabel->text.assign(text);
}

}  // namespace lv
