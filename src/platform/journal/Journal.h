#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lv {

// What the platform services did, by channel ("notices", "events", "adcalls", "opened"), in
// order. The automation driver and the tests read it; nothing in the game does, so the game as
// played keeps none (each entry is a string of its own, made while playing).
class Journal {
public:
    static constexpr std::size_t maxPerChannel = 20000;

    void setRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }

    void record(std::string_view channel, std::string_view entry);
    const std::vector<std::string>& all(std::string_view channel) const;
    // Entries since the previous call for this channel.
    std::vector<std::string> takeNew(std::string_view channel);
    std::size_t count(std::string_view channel, std::string_view entry) const;
    void clear();

private:
    struct Channel {
        std::vector<std::string> entries;
        std::size_t taken = 0;
    };
    std::map<std::string, Channel, std::less<>> channels_;
    bool recording_ = true;
};

}  // namespace lv
