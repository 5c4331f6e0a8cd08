/*
 * Joins pieces with '+' and splits them again, with no escaping, so a piece that itself holds '+'
 * comes back as several.
 */
#include "platform/localization/JoinedText.h"

namespace lv {

std::string JoinedText::join(const std::vector<std::string>& pieces) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i) joined += '+';
        joined += pieces[i];
    }
    return joined;
}

std::string JoinedText::join(const std::optional<std::vector<std::string>>& pieces) {
    // An absent list and an empty one both give an empty string.
    return pieces ? join(*pieces) : std::string();
}

std::vector<std::string> JoinedText::split(const std::string& joined) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t plus = joined.find('+', start);
        if (plus == std::string::npos) {
            // The tail is added even when empty: "a++b" gives "a", "", "b", and an empty text
            // gives one empty piece.
            pieces.push_back(joined.substr(start));
            return pieces;
        }
        pieces.push_back(joined.substr(start, plus - start));
        start = plus + 1;
    }
}

}  // namespace lv
