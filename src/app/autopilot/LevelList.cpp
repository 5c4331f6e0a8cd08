/*
 * Reads a comma-separated list of levels and ranges into single level numbers, keeping order and
 * repeats. Each part is split at its dash, converted, checked against the bounds and then
 * expanded, so "2,4,8-9" becomes 2, 4, 8, 9. The first bad part ends the parse with a message in
 * `error` and no partial list.
 */
#include "app/autopilot/LevelList.h"

#include <charconv>

namespace lv {

namespace {

bool number(std::string_view s, int& out) {
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text has to be consumed, so "3x" or "3 " is refused rather than read as 3.
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::optional<std::vector<int>> LevelList::parse(std::string_view text, std::string& error) {
    std::vector<int> levels;
    if (text.empty()) {
        error = "no levels given";
        return std::nullopt;
    }
    std::size_t start = 0;
    // The bound includes the end of the text so that a trailing comma yields an empty part, which
    // number() then refuses.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::size_t dash = part.find('-');
        int from = 0, to = 0;
        // A single level becomes a range of one; the comma expression copies it into `to` and
        // keeps the condition true. The split is at the first dash, so "1-2-3" leaves "2-3" on the
        // right and fails.
        const bool ok = dash == std::string_view::npos ? number(part, from) && (to = from, true)
                                                       : number(part.substr(0, dash), from) &&
                                                             number(part.substr(dash + 1), to);
        if (!ok) {
            error = "\"" + std::string(part) + "\" is not a level or a range of levels";
            return std::nullopt;
        }
        if (from < first || to > last || from > to) {
            error = "levels run from " + std::to_string(first) + " to " + std::to_string(last) +
                    ", not \"" + std::string(part) + "\"";
            return std::nullopt;
        }
        for (int n = from; n <= to; ++n) levels.push_back(n);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return levels;
}

}  // namespace lv
