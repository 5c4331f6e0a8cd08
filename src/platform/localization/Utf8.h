#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lv {

// UTF-8 <-> code points for text handed to the shaper. Decoding never fails: each byte that
// does not start a valid sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF,
// truncated sequence) becomes one U+FFFD.
class Utf8 {
public:
    static constexpr char32_t replacement = 0xFFFD;

    static std::vector<char32_t> decode(std::string_view text);
    static void append(std::string& out, char32_t codePoint);
};

}  // namespace lv
