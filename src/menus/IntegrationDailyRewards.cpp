/*
 * Turns the number of a claimed day into changes in the progress store. While enabled, the
 * component listens to the timer on its own object; a claim is logged and then looked up in a
 * fixed table of thirty prizes. The prize is written as one batch, and only after that are the
 * menu's coins redrawn and the notice shown. The texts are picked again before each notice so that
 * they match the current language. Other screens can ask for the notice alone, which writes
 * nothing.
 */
#include "menus/IntegrationDailyRewards.h"

#include <array>
#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "menus/MainMenuController.h"
#include "platform/Platform.h"
#include "platform/dailyrewards/DailyRewards.h"
#include "platform/notices/ShowNotice.h"
#include "platform/store/CoinSum.h"
#include "platform/store/ProgressBatch.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {

// Packs vehicle numbers into a bit mask: v({1}) is 2 and v({6, 7}) is 64 + 128 = 192. Numbers must
// lie in 0 to 31, the width of the mask; a repeated number changes nothing.
constexpr unsigned v(std::initializer_list<int> numbers) {
    unsigned bits = 0;
    for (int n : numbers) bits |= 1u << n;
    return bits;
}

// What one day grants. `vehicles` (one bit per vehicle number) are written 2, owned; day 4
// alone looks first.
struct DayPrize {
    int coins = 0;
    unsigned vehicles = 0;
    // Asks for the main menu's coin label to be redrawn after the prize is stored.
    bool refresh = false;
    // Adds one to the stored `clear` number.
    bool clearPlusOne = false;
    // Writes 3 under the `UnlockAllCarsdrone` key.
    bool allDrones = false;
};

// Days count from 1 and the array from 0, so day 30 reads index 29. Days 0 and 31 give null, which
// the caller must check. The pointer refers to a static table and stays valid after the call.
const DayPrize* prizeOfDay(int day) {
    // A row's place decides its day, so inserting or removing one shifts the prizes of all later
    // days.
    static const std::array<DayPrize, 30> table = {{
        {.coins = 250, .refresh = true},                           // 1
        {.coins = 500, .refresh = true},                           // 2
        {.coins = 700, .refresh = true},                           // 3
        {.vehicles = v({9})},                                      // 4 (only if not owned)
        {.vehicles = v({1}), .refresh = true},                     // 5
        {.coins = 250, .refresh = true},                           // 6
        {.coins = 50, .refresh = true},                            // 7
        {.coins = 50, .refresh = true},                            // 8
        {.clearPlusOne = true},                                    // 9
        {.coins = 100, .refresh = true},                           // 10
        {.coins = 300, .refresh = true},                           // 11
        {.coins = 400, .refresh = true},                           // 12
        {.coins = 350, .refresh = true},                           // 13
        {.vehicles = v({4})},                                      // 14
        {.coins = 200, .refresh = true},                           // 15
        {.coins = 100, .refresh = true},                           // 16
        {.vehicles = v({7})},                                      // 17
        {.coins = 400, .refresh = true},                           // 18
        {.coins = 250, .refresh = true},                           // 19
        {.vehicles = v({6, 7, 8, 9, 10, 11}), .allDrones = true},  // 20
        {.coins = 300},                                            // 21: the label waits
        {.vehicles = v({0, 1, 2, 3, 4, 5, 6})},                    // 22
        {.coins = 750, .refresh = true},                           // 23
        {.coins = 800, .refresh = true},                           // 24
        {.coins = 500, .refresh = true},                           // 25
        {.coins = 800, .refresh = true},                           // 26
        {.coins = 900, .refresh = true},                           // 27
        {.coins = 1000, .refresh = true},                          // 28
        {.coins = 1200, .refresh = true},                          // 29
        {.coins = 1500, .refresh = true},                          // 30
    }};
    if (day < 1 || day > static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(day - 1)];
}

constexpr int kOwned = 2;
constexpr int kDayOfTheLookingVehicle = 4;
constexpr int kLookingVehicle = 9;

}  // namespace

LV_REFLECT(IntegrationDailyRewards)

void IntegrationDailyRewards::reflect(TypeBuilder<IntegrationDailyRewards>& t) {
    reflectRewardTextFields(t);
    t.op(LV_MEMBER(IntegrationDailyRewards, OnClaimPrizeDailyRewards))
        .op(LV_MEMBER(IntegrationDailyRewards, AddDailyReward))
        .op(LV_MEMBER(IntegrationDailyRewards, IntegratingOutside));
}

// Called from awake, on enabling and again before each notice, because RealText and
// RealTextAlready hold finished strings that do not follow a language change by themselves.
void IntegrationDailyRewards::chooseTexts() {
    Platform& p = Platform::of(*this);
    chooseRealTexts(*p.localization, *p.shaper);
}

void IntegrationDailyRewards::awake() {
    chooseTexts();
}

void IntegrationDailyRewards::onEnable() {
    chooseTexts();
    DailyRewards* timer = gameObject().getComponent<DailyRewards>();
    if (!timer) {
        Log::warn(
            "IntegrationDailyRewards has no daily-rewards timer on its object; claims cannot "
            "arrive");
        return;
    }
    subscribedTo_ = timer;
    // The handler captures this, so it has to be removed before the component goes away; onDisable
    // does that with the stored subscription number.
    subscription_ = timer->addClaimHandler([this](int day) { OnClaimPrizeDailyRewards(day); });
}

void IntegrationDailyRewards::onDisable() {
    if (subscribedTo_) subscribedTo_->removeClaimHandler(subscription_);
    // A null pointer marks the component as unsubscribed, and subscription_ has a meaning only
    // while the pointer is set.
    subscribedTo_ = nullptr;
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    // The timer's entry serves only the log line. What is granted comes from the table in this
    // file, so changing a label there does not change the prize.
    const DailyRewardsTimer::Reward* entry =
        subscribedTo_ ? subscribedTo_->GetReward(day) : nullptr;
    Log::info("daily rewards: day " + std::to_string(day) + " claimed (" +
              (entry ? entry->label : "no entry") + ")");
    AddDailyReward(day);
}

void IntegrationDailyRewards::AddDailyReward(int CurrentDay) {
    const DayPrize* prize = prizeOfDay(CurrentDay);
    if (!prize) {
        Log::info("daily rewards: day " + std::to_string(CurrentDay) + " has no prize");
        return;
    }
    // The language may have changed on the menu's language panel since the window opened.
    chooseTexts();
    ProgressStore& store = Platform::storeOf(*this);
    // If vehicle 9 is already owned on day 4, the player gets the "already" text and the store is
    // left untouched. This test comes before the batch opens, so the early return has nothing to
    // undo.
    if (CurrentDay == kDayOfTheLookingVehicle &&
        store.getInt(numberedKey(ProgressKeys::gadi, kLookingVehicle)) == kOwned) {
        notice(RealTextAlready);
        return;
    }
    {
        // A prize of several parts is kept whole or not at all.
        ProgressBatch batch(store);
        if (prize->coins > 0)
            store.setInt(ProgressKeys::coins,
                         CoinSum::add(store.getInt(ProgressKeys::coins), prize->coins));
        if (prize->clearPlusOne)
            store.setInt(ProgressKeys::clear, store.getInt(ProgressKeys::clear) + 1);
        if (prize->allDrones) store.setInt(ProgressKeys::UnlockAllCarsdrone, 3);
        // Walks all 32 bits of the mask. For day 5 the mask is 2, so only bit 1 is set and only
        // vehicle 1's key is written.
        for (int vehicle = 0; vehicle < 32; ++vehicle) {
            if (prize->vehicles & (1u << vehicle))
                store.setInt(numberedKey(ProgressKeys::gadi, vehicle), kOwned);
        }
    }
    // The batch has gone out of scope by now, so the menu reads the store after the whole prize
    // has been written.
    if (prize->refresh) refreshMenuCoins();
    notice(RealText);
}

void IntegrationDailyRewards::IntegratingOutside() {
    chooseTexts();
    notice(RealText);
}

void IntegrationDailyRewards::refreshMenuCoins() {
    // With no menu in the scene there is nothing to redraw; the menu reads the stored coins itself
    // when it awakes.
    if (MainMenuController* menu = engine().findObjectOfType<MainMenuController>())
        menu->ShowCoinsText();
}

void IntegrationDailyRewards::notice(const std::string& text) {
    showNotice(*Platform::of(*this).notices, text);
}

}  // namespace lv
