#pragma once

#include <string>
#include <string_view>

namespace lv {

// Stored texts are the player's and may be anything (megabytes, NUL bytes, escape codes): the
// log only ever gets a short prefix with everything unprintable escaped, and the length.
class StoredText {
public:
    static constexpr std::size_t kShownBytes = 32;
    // "'12/23/2026 18:0'... (10485760 bytes)", or the whole text quoted when it is short.
    static std::string forLog(std::string_view text);
};

}  // namespace lv
