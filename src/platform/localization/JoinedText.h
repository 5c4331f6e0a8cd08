#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lv {

// Japanese and Arabic message lists travel as one text joined with "+". Pieces are kept as they
// are, empty ones included, so that the indices line up with the other languages.
class JoinedText {
public:
    static std::string join(const std::vector<std::string>& pieces);
    static std::string join(const std::optional<std::vector<std::string>>& pieces);
    static std::vector<std::string> split(const std::string& joined);
};

}  // namespace lv
