/*
 * Works out from the clock and the last claim which day can be claimed, and keeps that claim in a
 * small JSON file. The constructor loads the state, and claim() and reset() change it and save it
 * at once. claim(), ready() and timeUntilNext() rely on availableDay(), so the day rule lives in
 * one place. File trouble is logged and does not stop the timer: it carries on with the state in
 * memory.
 */
#include "platform/dailyrewards/DailyRewardsTimer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/files/BoundedFile.h"
#include "platform/files/SaveSignal.h"

namespace lv {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr auto kDay = std::chrono::hours(24);

// The list of days and the claims are a few hundred bytes; a larger file, or one that is not a
// regular file (a FIFO would block the launch), is not one the game wrote.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// A missing file is normal on a first launch and stays silent; other failures are logged. The
// caller gets no text in either case.
std::optional<std::string> readFile(const fs::path& file) {
    BoundedFile::Result read = BoundedFile::read(file, kMaxFileBytes);
    if (read.status == BoundedFile::Status::Ok) return std::move(read.bytes);
    if (read.status != BoundedFile::Status::Missing) {
        Log::warn("daily rewards: " + file.string() + " " +
                  BoundedFile::describe(read.status, kMaxFileBytes) + "; not read");
    }
    return std::nullopt;
}

}  // namespace

DailyRewardsTimer::DailyRewardsTimer(WallClock& clock, std::vector<Reward> rewards,
                                     fs::path stateFile)
    : clock_(clock), rewards_(std::move(rewards)), file_(std::move(stateFile)) {
    // The list must not be empty: availableDay() can answer day 1 at any time, and that day needs
    // an entry.
    if (rewards_.empty()) {
        Log::warn("daily rewards: the list of days is empty; using one plain day");
        rewards_.push_back({1, "1"});
    }
    load();
}

std::vector<DailyRewardsTimer::Reward> DailyRewardsTimer::loadRewards(const fs::path& file,
                                                                      int count) {
    std::vector<Reward> out;
    if (auto text = readFile(file)) {
        // With exceptions turned off, broken text gives a discarded value, which is not an object
        // and so falls through to the plain days.
        Json json = Json::parse(*text, nullptr, false);
        if (json.is_object() && json.contains("days") && json["days"].is_array()) {
            for (const Json& entry : json["days"]) {
                if (!entry.is_object() || !entry.contains("label") || !entry["label"].is_string()) {
                    // One bad entry drops the whole list, since skipping it would shift the later
                    // days by one.
                    out.clear();
                    break;
                }
                // The number comes from the position, not from the entry's own "day": the third
                // entry is day 3 whatever it says. reward() depends on this when it uses day - 1
                // as the index.
                out.push_back(
                    {static_cast<int>(out.size()) + 1, entry["label"].get<std::string>()});
            }
        }
        if (out.empty()) Log::warn("daily rewards: the list of days is damaged; using plain days");
    } else {
        Log::warn("daily rewards: no list of days; using plain days");
    }
    if (out.empty()) {
        for (int d = 1; d <= count; ++d) out.push_back({d, std::to_string(d)});
    }
    return out;
}

const DailyRewardsTimer::Reward* DailyRewardsTimer::reward(int day) const {
    if (day < 1 || day > dayCount()) return nullptr;
    return &rewards_[static_cast<std::size_t>(day - 1)];
}

std::optional<int> DailyRewardsTimer::availableDay() const {
    // A day without a moment, or a moment without a day, counts as no claim at all.
    if (!lastClaim_ || lastDay_ <= 0) return 1;
    auto gap = clock_.now() - *lastClaim_;
    if (gap < gap.zero()) gap = -gap;
    // Dropping the fraction makes 23 h 59 min 0 days, 24 h to just under 48 h 1 day, and 48 h 2
    // days. With the clock set back 30 h, the gap of -30 h becomes 30 h and counts as 1 day.
    const auto days = std::chrono::duration_cast<std::chrono::hours>(gap).count() / 24;
    if (days == 0) return std::nullopt;
    // The >= also covers a saved day beyond the end of a list that has since become shorter.
    if (days == 1) return lastDay_ >= dayCount() ? 1 : lastDay_ + 1;
    return 1;
}

std::chrono::seconds DailyRewardsTimer::timeUntilNext() const {
    if (availableDay()) return std::chrono::seconds(0);
    // lastClaim_ is set here, because availableDay() answers day 1 when it is empty.
    auto gap = clock_.now() - *lastClaim_;
    if (gap < gap.zero()) gap = -gap;
    // Not ready means the gap is under a day; round up so the wait never reads zero too early.
    return std::chrono::ceil<std::chrono::seconds>(kDay - gap);
}

std::optional<int> DailyRewardsTimer::claim() {
    const auto day = availableDay();
    if (!day) return std::nullopt;
    // The claim is recorded and saved before anyone is told, so a listener that asks the timer
    // already sees it as made. A failed save does not undo it.
    lastDay_ = *day;
    lastClaim_ = clock_.now();
    save();
    // A listener may add or remove listeners while being told.
    const auto listeners = listeners_;
    for (const auto& [token, listener] : listeners) {
        if (listener) listener(*day);
    }
    return day;
}

DailyRewardsTimer::ListenerToken DailyRewardsTimer::addClaimListener(Listener listener) {
    const ListenerToken token = nextToken_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void DailyRewardsTimer::removeClaimListener(ListenerToken token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

// Saves the empty state too, so the next launch also starts at day 1. Listeners are not told.
void DailyRewardsTimer::reset() {
    lastDay_ = 0;
    lastClaim_.reset();
    save();
}

void DailyRewardsTimer::load() {
    if (file_.empty()) return;
    const auto text = readFile(file_);
    if (!text) return;  // no claim yet
    const Json json = Json::parse(*text, nullptr, false);
    // The checks run left to right, each making the next one legal. The upper limit on lastDay
    // ensures it fits the int it is read into below.
    const bool ok =
        json.is_object() && json.contains("lastDay") && json["lastDay"].is_number_integer() &&
        json.contains("lastClaim") && json["lastClaim"].is_number_integer() &&
        json["lastDay"].get<long long>() >= 0 && json["lastDay"].get<long long>() <= 100000;
    if (!ok) {
        Log::warn(
            "daily rewards: the saved claims cannot be read; they are set aside and the days start "
            "again");
        std::error_code ec;
        // Moving the file away keeps its contents from being overwritten by the next save. A
        // failed move is ignored and the timer still starts afresh.
        fs::rename(file_, fs::path(file_).concat(".unreadable"), ec);
        return;
    }
    lastDay_ = json["lastDay"].get<int>();
    // After a reset the file holds 0 for both values; skipping the moment keeps that 0 from being
    // taken for a claim made in 1970.
    if (lastDay_ > 0) {
        lastClaim_ = TimePoint(std::chrono::duration_cast<TimePoint::duration>(
            std::chrono::seconds(json["lastClaim"].get<long long>())));
    }
}

void DailyRewardsTimer::save() const {
    if (file_.empty()) return;
    Json json;
    json["lastDay"] = lastDay_;
    // Stored in whole seconds, so a reloaded claim can lie up to a second before the one held in
    // memory.
    json["lastClaim"] =
        lastClaim_
            ? std::chrono::duration_cast<std::chrono::seconds>(lastClaim_->time_since_epoch())
                  .count()
            : 0;
    // Written beside and then moved over, so a crash mid-write never leaves half a file.
    const fs::path temp = fs::path(file_).concat(".tmp");
    {
        // The inner block closes the stream before the rename below, so the file is complete when
        // it takes its final name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::warn(
                "daily rewards: cannot write the claims file; this claim lasts for this run only");
            return;
        }
        out << json.dump() << '\n';
        if (!out.flush()) {
            Log::warn(
                "daily rewards: writing the claims file failed; this claim lasts for this run "
                "only");
            return;
        }
    }
    std::error_code ec;
    fs::rename(temp, file_, ec);
    if (ec) {
        Log::warn(
            "daily rewards: cannot replace the claims file; this claim lasts for this run only");
        return;
    }
    // Reached only once the new file is in place; the failures above return without signalling.
    SaveSignal::landed();
}

}  // namespace lv
