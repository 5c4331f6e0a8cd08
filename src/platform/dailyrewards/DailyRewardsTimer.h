#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dailyrewards/WallClock.h"

namespace lv {

// The daily-rewards timer: a numbered list of days, one claim a day. It keeps the moment of the
// last claim and the last claimed day itself (in its own file of the data directory), says which
// day is ready, and tells its listeners the day number of every claim. What a day is worth to the
// game is the game's business; the timer's own list only names each day for its window.
//
// Availability: before any claim, day 1. Otherwise the whole days since the last claim (the gap in
// hours divided by 24, fraction dropped; a clock set back counts like the same gap forward):
// 0 -> nothing, 1 -> the day after the last claimed one (day 1 after the last day of the list),
// 2 or more -> the list starts again at day 1.
class DailyRewardsTimer {
public:
    using TimePoint = WallClock::TimePoint;
    using Listener = std::function<void(int day)>;
    using ListenerToken = std::uint64_t;

    static constexpr char kFileName[] = "dailyrewards.json";

    struct Reward {
        int day = 0;
        std::string label;  // what the window's card shows for the day
    };

    // `stateFile` empty keeps the state in memory only (tests, or a data directory that cannot be
    // written). An unreadable state file is set aside and the timer starts afresh.
    DailyRewardsTimer(WallClock& clock, std::vector<Reward> rewards,
                      std::filesystem::path stateFile = {});

    // Reads the window's list ({"days": [{"day": 1, "label": "250"}, ...]}); a missing or damaged
    // file is logged and gives `count` plain days.
    static std::vector<Reward> loadRewards(const std::filesystem::path& file, int count = 30);

    WallClock& clock() const { return clock_; }
    int dayCount() const { return static_cast<int>(rewards_.size()); }
    // The list's entry for a day, or nullptr for a day outside the list.
    const Reward* reward(int day) const;

    // The day that can be claimed now, or none while waiting.
    std::optional<int> availableDay() const;
    bool ready() const { return availableDay().has_value(); }
    // Until the next day can be claimed; zero when one is ready.
    std::chrono::seconds timeUntilNext() const;
    // 0 before the first claim.
    int lastClaimedDay() const { return lastDay_; }
    std::optional<TimePoint> lastClaim() const { return lastClaim_; }

    // Claims the ready day: records it, tells the listeners, returns its number. Nothing when no
    // day is ready.
    std::optional<int> claim();

    ListenerToken addClaimListener(Listener listener);
    void removeClaimListener(ListenerToken token);

    // Forgets every claim (QA and tests).
    void reset();

private:
    void load();
    void save() const;

    WallClock& clock_;
    std::vector<Reward> rewards_;
    std::filesystem::path file_;
    int lastDay_ = 0;
    std::optional<TimePoint> lastClaim_;
    std::vector<std::pair<ListenerToken, Listener>> listeners_;
    ListenerToken nextToken_ = 1;
};

}  // namespace lv
