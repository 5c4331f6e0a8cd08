/*
 * Converts UTF-8 bytes to code points and back. decode makes one pass, reading a sequence length
 * from each lead byte and checking the whole sequence before accepting it; append encodes a single
 * code point onto a string. Both fall back to `replacement` for values they refuse.
 */
#include "platform/localization/Utf8.h"

namespace lv {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::vector<char32_t> Utf8::decode(std::string_view text) {
    std::vector<char32_t> out;
    // Each code point uses up at least one byte, so this reserve is enough.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length of the sequence, the lead's payload bits, and the smallest value that needs
        // that many bytes (anything below is an overlong form).
        std::size_t length = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            minimum = 0x10000;
        }

        // A stray continuation byte or a lead of 0xF8 and above leaves length at 0. The bounds
        // test must come before the loop, which reads text[i + k].
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = isContinuation(byte);
            // Each step adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            value = (value << 6) | (byte & 0x3F);
        }
        // C0 80, for instance, yields 0, which is below the two-byte minimum of 0x80.
        valid =
            valid && value >= minimum && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        if (valid) {
            out.push_back(value);
            i += length;
        } else {
            out.push_back(replacement);
            // Only one byte is skipped, so good text after a broken lead survives: E2 41 gives
            // U+FFFD, then 'A'.
            ++i;
        }
    }
    return out;
}

void Utf8::append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c <= 0x10FFFF) {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        append(out, replacement);
    }
}

}  // namespace lv
