/*
 * Cleans up and shapes text one line at a time. shape decodes the input, drops hidden marks and
 * swaps digits while it gathers a line, then shapeLine runs that line through FriBidi in place.
 * The result is encoded back to UTF-8 without the ligature fillers.
 */
#include "platform/localization/ArabicShaper.h"

#include <fribidi.h>

#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "platform/localization/Utf8.h"

namespace lv {

namespace {

bool isHiddenMark(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) ||
           c == 0x0640;
}

// The ligature keeps the string's length by leaving this filler where the alef was.
constexpr char32_t ligatureFiller = 0xFEFF;

constexpr FriBidiFlags shapeFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

}  // namespace

std::string ArabicShaper::shape(std::string_view utf8) const {
    const std::vector<char32_t> decoded = Utf8::decode(utf8);
    std::string out;
    // Presentation forms take three bytes in UTF-8 where the basic Arabic letters take two, so the
    // output usually outgrows the input.
    out.reserve(utf8.size() * 2);

    std::u32string line;
    auto flushLine = [&] {
        shapeLine(line);
        for (char32_t c : line) {
            if (c != ligatureFiller) Utf8::append(out, c);
        }
        line.clear();
    };
    for (char32_t c : decoded) {
        if (c == U'\n') {
            flushLine();
            out.push_back('\n');
        } else if (c >= U'0' && c <= U'9') {
            // '5' becomes U+0665. This happens before shapeLine, so the bidi types are worked out
            // from the digits that will be shown.
            line.push_back(0x0660 + (c - U'0'));
        } else if (!isHiddenMark(c)) {
            line.push_back(c);
        }
    }
    // The last line has no newline after it to trigger the flush.
    flushLine();
    return out;
}

void ArabicShaper::shapeLine(std::u32string& line) {
    if (line.empty()) return;
    if (line.size() > static_cast<std::size_t>(std::numeric_limits<FriBidiStrIndex>::max())) {
        Log::warn("arabic shaper: line too long to shape; shown unshaped");
        return;
    }
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    // FriBidi works on this copy, so an early return leaves the line in logical order, with its
    // marks already gone and its digits already swapped.
    std::vector<FriBidiChar> text(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> joining(line.size());

    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    // Fixes the base direction as right-to-left, even for a line that opens with Latin text.
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                            levels.data()) == 0) {
        Log::warn("arabic shaper: bidi levels failed; line shown unshaped");
        return;
    }
    // Joining depends on each letter's logical neighbours, so the forms are settled and written
    // into the text before reordering puts it in visual order.
    fribidi_get_joining_types(text.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(shapeFlags, levels.data(), length, joining.data(), text.data());
    if (fribidi_reorder_line(shapeFlags, types.data(), length, 0, base, levels.data(), text.data(),
                             nullptr) == 0) {
        Log::warn("arabic shaper: reordering failed; line shown unshaped");
        return;
    }
    line.assign(text.begin(), text.end());
}

}  // namespace lv
