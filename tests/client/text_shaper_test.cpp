#include <ft2build.h>
#include <gtest/gtest.h>

#include "client/TextShaper.h"
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>

#include "client/FontSet.h"
#include "platform/localization/ArabicShaper.h"

namespace lv {
namespace {

class TextShaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        fonts = std::make_unique<FontSet>(FontSet::defaultFiles());
        if (fonts->count() < 4) GTEST_SKIP() << "fonts-noto-core and a CJK font are not installed";
        shaper = std::make_unique<TextShaper>(*fonts);
    }
    TextBlock shape(std::string_view text, TextStyle style = {}) {
        TextBlock b;
        shaper->layout(text, style, b);
        return b;
    }
    std::uint32_t glyphOf(int face, char32_t cp) {
        return FT_Get_Char_Index(fonts->face(face), cp);
    }

    std::unique_ptr<FontSet> fonts;
    std::unique_ptr<TextShaper> shaper;
};

TEST_F(TextShaperTest, HindiVowelSignsAndConjunctsComeOutRight) {
    // "हिन्दी": the i-sign is written before the consonant it follows in the text, and the
    // virama joins न and द instead of standing on its own. Drawing code points one by one
    // gives "हनि्दी".
    const TextBlock b = shape("हिन्दी");
    ASSERT_FALSE(b.glyphs.empty());
    const int deva = fonts->faceFor(U'ह');
    for (const auto& g : b.glyphs) EXPECT_EQ(g.face, deva);
    // The sign (the font picks a width variant of it) stands before ह.
    ASSERT_GE(b.glyphs.size(), 2u);
    EXPECT_NE(b.glyphs[0].glyph, glyphOf(deva, U'ह'));
    EXPECT_EQ(b.glyphs[1].glyph, glyphOf(deva, U'ह'));
    for (const auto& g : b.glyphs) {
        EXPECT_NE(g.glyph, glyphOf(deva, U'्')) << "a bare virama was drawn";
        EXPECT_NE(g.glyph, 0u);
    }
    EXPECT_LT(b.glyphs.size(), 6u);  // six code points, fewer glyphs
    for (std::size_t i = 1; i < b.glyphs.size(); ++i) {
        EXPECT_GE(b.glyphs[i].x, b.glyphs[i - 1].x);
    }
}

TEST_F(TextShaperTest, ShapedArabicIsLaidOutLeftToRightAsItStands) {
    ArabicShaper arabic;
    const std::string visual = arabic.shape("مرحبا بكم");
    const TextBlock b = shape(visual);
    ASSERT_FALSE(b.glyphs.empty());
    for (std::size_t i = 0; i < b.glyphs.size(); ++i) {
        EXPECT_NE(b.glyphs[i].glyph, 0u) << "a presentation form has no glyph";
        // Never reordered again: clusters keep the string's order along the line.
        if (i > 0) {
            EXPECT_GT(b.glyphs[i].cluster, b.glyphs[i - 1].cluster);
            EXPECT_GE(b.glyphs[i].x, b.glyphs[i - 1].x);
        }
    }
}

TEST_F(TextShaperTest, EachScriptFindsAFaceThatHasIt) {
    const TextBlock b = shape("Play 开始 スタート Старт");
    ASSERT_FALSE(b.glyphs.empty());
    for (const auto& g : b.glyphs) EXPECT_NE(g.glyph, 0u);
    ASSERT_GT(b.glyphs.size(), 9u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.glyphs[static_cast<std::size_t>(i)].face, 0);  // Play
    for (std::size_t i = b.glyphs.size() - 5; i < b.glyphs.size(); ++i)
        EXPECT_EQ(b.glyphs[i].face, 0);  // Старт
    const auto cjk = std::count_if(b.glyphs.begin(), b.glyphs.end(),
                                   [&](const PlacedGlyph& g) { return g.face == 3; });
    EXPECT_GE(cjk, 5);  // 开始 and the katakana
}

TEST_F(TextShaperTest, WrapsToTheWidthAndBreaksOnNewlines) {
    TextStyle style;
    style.pixelSize = 20;
    style.wrapWidth = 120;
    const TextBlock wrapped = shape("the quick brown fox jumps over the lazy dog", style);
    EXPECT_GT(wrapped.lines, 2);
    EXPECT_LE(wrapped.width, 120.0f);
    const TextBlock broken = shape("one\ntwo\nthree");
    EXPECT_EQ(broken.lines, 3);
    EXPECT_GT(broken.height, 2.5f * static_cast<float>(broken.pixelSize));

    // Right alignment lines every line up on the right edge.
    style.align = TextAlign::Right;
    style.wrapWidth = 0;
    const TextBlock right = shape("a\nmuch longer line", style);
    ASSERT_EQ(right.lines, 2);
    EXPECT_GT(right.glyphs.front().x, right.width * 0.5f);
}

// Japanese and Chinese have no spaces between words: lines break between characters, but never
// before the marks that close a phrase.
TEST_F(TextShaperTest, ChineseAndJapaneseWrapBetweenCharacters) {
    TextStyle style;
    style.pixelSize = 20;
    style.wrapWidth = 150;
    for (const char* text :
         {"農場へようこそ！トラクターまで歩いて乗り込み、アクセルを長押ししよう。",
          "开到院子里挂上耕耘机，然后耕完整块田地。"}) {
        const TextBlock block = shape(text, style);
        EXPECT_GT(block.lines, 2) << text;
        EXPECT_LE(block.width, 150.0f) << text;
        // No line starts with a closing mark.
        const std::string_view all(text);
        for (std::size_t i = 1; i < block.glyphs.size(); ++i) {
            if (block.glyphs[i].y <= block.glyphs[i - 1].y) continue;
            const std::string_view rest = all.substr(block.glyphs[i].cluster);
            for (const char* mark : {"、", "。", "！", "，"})
                EXPECT_FALSE(rest.starts_with(mark)) << text << " breaks before " << mark;
        }
    }
}

TEST_F(TextShaperTest, ArabicWrapsFromTheEndOfTheVisualString) {
    ArabicShaper arabic;
    // Three words; the first word read (logically first) stands last in the visual string.
    const std::string visual = arabic.shape("واحد اثنان ثلاثة");
    TextStyle style;
    style.visualRightToLeft = true;
    const TextBlock whole = shape(visual, style);
    style.wrapWidth = whole.width * 0.7f;
    const TextBlock b = shape(visual, style);
    ASSERT_EQ(b.lines, 2);
    // The first line holds the end of the string (the reading start).
    const float firstBaseline = b.glyphs.front().y;
    std::uint32_t firstLineMin = UINT32_MAX, secondLineMax = 0;
    for (const auto& g : b.glyphs) {
        if (g.y == firstBaseline) {
            firstLineMin = std::min(firstLineMin, g.cluster);
        } else {
            secondLineMax = std::max(secondLineMax, g.cluster);
        }
    }
    ASSERT_NE(firstLineMin, UINT32_MAX);
    EXPECT_GT(firstLineMin, secondLineMax);
}

TEST_F(TextShaperTest, RasterisesCoverage) {
    TextBlock b = shape("Loamvale");
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    shaper->rasterise(b, px, w, h);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    EXPECT_EQ(px.size(), static_cast<std::size_t>(w * h));
    EXPECT_GT(*std::max_element(px.begin(), px.end()), 200);
    const auto inked = std::count_if(px.begin(), px.end(), [](std::uint8_t v) { return v > 0; });
    EXPECT_GT(inked, w * h / 20);
    EXPECT_LT(inked, w * h);

    b = shape("");
    shaper->rasterise(b, px, w, h);
    EXPECT_EQ(w * h, 0);
}

}  // namespace
}  // namespace lv
