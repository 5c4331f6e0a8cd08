/*
 * Copies the start of a text into a quoted form byte by byte, noting the full length when it was
 * cut.
 */
#include "platform/store/StoredText.h"

namespace lv {

std::string StoredText::forLog(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "'";
    const std::size_t shown = text.size() < kShownBytes ? text.size() : kShownBytes;
    for (std::size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '\'') {
            out += static_cast<char>(c);
        } else {
            // A newline (0x0a) becomes \x0a; the unsigned cast keeps bytes from 0x80 up from
            // giving a negative index.
            out += {'\\', 'x', hex[c >> 4], hex[c & 0xf]};
        }
    }
    out += '\'';
    if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace lv
