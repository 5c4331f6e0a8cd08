#pragma once

#include <string>
#include <string_view>

namespace lv {

// Turns Arabic text into what a left-to-right text renderer can draw as is: contextual
// presentation forms and the lam-alef ligatures, in visual order, with the diacritic marks
// (tashkeel) and the tatweel left out and digits written as Arabic-Indic (Hindu) numerals.
// Each line of a multi-line text is shaped on its own; the lines keep their order. Invalid UTF-8
// never fails: each bad byte becomes U+FFFD.
class ArabicShaper {
public:
    std::string shape(std::string_view utf8) const;

private:
    static void shapeLine(std::u32string& line);
};

}  // namespace lv
