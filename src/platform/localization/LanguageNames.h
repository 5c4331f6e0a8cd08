#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lv {

// The nine display languages, named exactly as the language list names them. Comparisons are
// exact and case-sensitive: "japanese" is lower-case, and "Japanese" is not a language of ours.
struct LanguageNames {
    static constexpr std::string_view English = "English";
    static constexpr std::string_view French = "French";
    static constexpr std::string_view Chinese = "Chinese";
    static constexpr std::string_view Portuguese = "Portuguese";
    static constexpr std::string_view Russian = "Russian";
    static constexpr std::string_view Hindi = "Hindi";
    static constexpr std::string_view Spanish = "Spanish";
    static constexpr std::string_view Arabic = "Arabic";
    static constexpr std::string_view japanese = "japanese";

    static constexpr std::size_t count = 9;

    // The order the language list gives them in (and the field order of a text set).
    static constexpr std::array<std::string_view, count> all = {
        English, French, Chinese, Portuguese, Russian, Hindi, Spanish, Arabic, japanese};

    // The order of the selection marks on the language panel.
    static constexpr std::array<std::string_view, count> markOrder = {
        English, Chinese, French, Portuguese, Russian, Hindi, Spanish, japanese, Arabic};

    static constexpr bool isKnown(std::string_view name) {
        for (std::string_view known : all) {
            if (known == name) return true;
        }
        return false;
    }

    // Index of the language's mark on the language panel; none for a name outside the nine.
    static constexpr std::optional<std::size_t> markIndex(std::string_view name) {
        for (std::size_t i = 0; i < markOrder.size(); ++i) {
            if (markOrder[i] == name) return i;
        }
        return std::nullopt;
    }
};

}  // namespace lv
