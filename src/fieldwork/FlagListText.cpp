/*
 * Converts between a row of bools and comma-separated text, in both directions.
 */
#include "fieldwork/FlagListText.h"

#include <vector>

namespace lv {

std::string FlagListText::format(std::span<const bool> flags) {
    std::string text;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (i) text += ',';
        text += flags[i] ? "true" : "false";
    }
    return text;
}

bool FlagListText::parse(const Value& value, std::span<bool> flags) {
    std::string text;
    if (!valueToString(value, text)) return false;
    // Words are collected here first, so a bad word or a wrong count leaves the caller's flags
    // untouched.
    std::vector<bool> read;
    std::string word;
    auto take = [&]() {
        // In "true, false" the comma ends the first word and the space then finds nothing to take,
        // so empty words are skipped.
        if (word.empty()) return true;
        bool b = false;
        if (!valueToBool(Value(word), b)) return false;
        read.push_back(b);
        word.clear();
        return true;
    };
    for (char c : text) {
        if (c == ',' || c == ' ') {
            if (!take()) return false;
        } else {
            word += c;
        }
    }
    if (!take() || read.size() != flags.size()) return false;
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = read[i];
    return true;
}

}  // namespace lv
