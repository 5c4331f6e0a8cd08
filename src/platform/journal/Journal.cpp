/*
 * Keeps a list of strings per channel together with a read position that takeNew moves forward.
 * record appends and trims, all and count look at what is still held, and takeNew hands out copies
 * past the position without removing anything.
 */
#include "platform/journal/Journal.h"

#include <algorithm>

namespace lv {

void Journal::record(std::string_view channel, std::string_view entry) {
    if (!recording_) return;
    auto it = channels_.find(channel);
    if (it == channels_.end()) it = channels_.emplace(std::string(channel), Channel{}).first;
    Channel& c = it->second;
    // A long soak would otherwise grow without end; the oldest half goes.
    if (c.entries.size() >= maxPerChannel) {
        // With 20000 entries held, 10000 go before the new one is added. The read position moves
        // with them: 15000 becomes 5000, while 4000 becomes 0 and the dropped entries not yet
        // taken are lost to takeNew.
        const std::size_t drop = maxPerChannel / 2;
        c.entries.erase(c.entries.begin(), c.entries.begin() + static_cast<std::ptrdiff_t>(drop));
        c.taken = c.taken > drop ? c.taken - drop : 0;
    }
    c.entries.emplace_back(entry);
}

const std::vector<std::string>& Journal::all(std::string_view channel) const {
    // Returned by reference for an unknown channel, so it has to outlive the call.
    static const std::vector<std::string> empty;
    auto it = channels_.find(channel);
    return it == channels_.end() ? empty : it->second.entries;
}

std::vector<std::string> Journal::takeNew(std::string_view channel) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return {};
    Channel& c = it->second;
    std::vector<std::string> out(c.entries.begin() + static_cast<std::ptrdiff_t>(c.taken),
                                 c.entries.end());
    c.taken = c.entries.size();
    return out;
}

std::size_t Journal::count(std::string_view channel, std::string_view entry) const {
    const auto& list = all(channel);
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), entry));
}

void Journal::clear() {
    channels_.clear();
}

}  // namespace lv
