#include <gtest/gtest.h>

#include <vector>

#include "platform/localization/ArabicShaper.h"
#include "platform/localization/Utf8.h"

namespace lv {
namespace {

std::u32string codePoints(const std::string& utf8) {
    const std::vector<char32_t> decoded = Utf8::decode(utf8);
    return {decoded.begin(), decoded.end()};
}

std::string utf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) Utf8::append(out, c);
    return out;
}

TEST(ArabicShaper, ShapesToPresentationFormsInVisualOrder) {
    const ArabicShaper shaper;
    EXPECT_EQ(codePoints(shaper.shape("انتهى الوقت")),
              (std::u32string{0xFE96, 0xFED7, 0xFEEE, 0xFEDF, 0xFE8D, 0x0020, 0xFEF0, 0xFEEC,
                              0xFE98, 0xFEE7, 0xFE8D}));
}

TEST(ArabicShaper, DropsTashkeelAndTatweelBeforeJoining) {
    const ArabicShaper shaper;
    // Fatha, sukun, tanween, superscript alef, a Quranic mark and a tatweel between the letters:
    // none is shown and the letters still join as if they were not there.
    const std::string bare = shaper.shape("مرحبا");
    EXPECT_EQ(shaper.shape("مَرْحَبًا"), bare);
    EXPECT_EQ(shaper.shape("مر\u0670ح\u06D6ـبا"), bare);
    EXPECT_EQ(codePoints(bare), (std::u32string{0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3}));
}

TEST(ArabicShaper, WritesDigitsAsHinduNumeralsInReadingOrder) {
    const ArabicShaper shaper;
    EXPECT_EQ(shaper.shape("2025"), utf8(U"\u0662\u0660\u0662\u0665"));
    // Within right-to-left text the number still reads left to right.
    EXPECT_EQ(codePoints(shaper.shape("في 10")),
              (std::u32string{0x0661, 0x0660, 0x0020, 0xFEF2, 0xFED3}));
}

TEST(ArabicShaper, LamAlefLigatureLeavesNoFiller) {
    const ArabicShaper shaper;
    EXPECT_EQ(codePoints(shaper.shape("لا")), std::u32string{0xFEFB});
    // "سلام": seen, lam-alef (final form), meem.
    EXPECT_EQ(codePoints(shaper.shape("سلام")), (std::u32string{0xFEE1, 0xFEFC, 0xFEB3}));
}

TEST(ArabicShaper, MirrorsBracketsForLeftToRightDrawing) {
    const ArabicShaper shaper;
    // Logical "(ب)" in a right-to-left line is drawn, left to right, as "(ب)" again.
    EXPECT_EQ(codePoints(shaper.shape("(ب)")), (std::u32string{U'(', 0xFE8F, U')'}));
}

TEST(ArabicShaper, ShapesEachLineOnItsOwnKeepingLineOrder) {
    const ArabicShaper shaper;
    EXPECT_EQ(shaper.shape("لا\nانتهى الوقت\n"),
              shaper.shape("لا") + "\n" + shaper.shape("انتهى الوقت") + "\n");
    EXPECT_EQ(shaper.shape(""), "");
}

TEST(ArabicShaper, InvalidUtf8BecomesReplacementCharacters) {
    const ArabicShaper shaper;
    const std::string cases[] = {
        "\xff", "\xc3", "\x80", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"};
    for (const std::string& bad : cases) {
        const std::u32string shaped = codePoints(shaper.shape("لا" + bad));
        ASSERT_FALSE(shaped.empty()) << bad;
        EXPECT_EQ(shaped.find(0xFEFB), shaped.size() - 1) << "valid text still shaped";
        for (std::size_t i = 0; i + 1 < shaped.size(); ++i) EXPECT_EQ(shaped[i], Utf8::replacement);
    }
}

}  // namespace
}  // namespace lv
