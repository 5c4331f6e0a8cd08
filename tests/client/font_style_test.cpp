/*
 * Measures how much ink bold and italic text lays down, first through the shaper alone and then in
 * labels drawn by the client. The shaper tests lay out and rasterise a string, add up its coverage
 * and compare the sums as ratios, so no reference image is needed. Both of them skip when too few
 * fonts load. The label test adds up pixels from a drawn frame instead, then changes the style and
 * draws again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>

#include "client/FontSet.h"
#include "client/TextShaper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "support/ClientFixture.h"

namespace lv {
namespace {

struct Ink {
    long total = 0;
    int width = 0;
};

Ink inkOf(TextShaper& shaper, std::string_view text, bool bold, bool italic) {
    TextStyle style;
    style.pixelSize = 32;
    style.bold = bold;
    style.italic = italic;
    TextBlock block;
    shaper.layout(text, style, block);
    std::vector<std::uint8_t> coverage;
    Ink ink;
    int h = 0;
    shaper.rasterise(block, coverage, ink.width, h);
    // accumulate adds in the type of its start value, so 0L keeps the sum in long, like the field
    // it fills.
    ink.total = std::accumulate(coverage.begin(), coverage.end(), 0L);
    return ink;
}

struct Script {
    const char* name;
    const char* text;
};
const Script kScripts[] = {
    {"Latin", "Harvest time"},
    {"Devanagari", "फसल का समय"},
    {"Arabic", "وقت الحصاد"},
    {"Japanese", "収穫の時間"},
};

TEST(FontStyle, BoldHasMoreInkThanRegularInEveryScriptWithOrWithoutItsOwnFace) {
    FontSet fonts(FontSet::defaultFiles());
    // Faces up to index 3 are asked about below, so at least four must have loaded.
    if (fonts.count() < 4) GTEST_SKIP() << "fonts-noto-core and a CJK font are not installed";
    TextShaper shaper(fonts);
    // Latin, Arabic and Devanagari have bold faces installed; the CJK face is thickened by hand.
    EXPECT_FALSE(fonts.syntheticBold(0, FontSet::variantOf(true, false)));
    EXPECT_FALSE(fonts.syntheticBold(2, FontSet::variantOf(true, false)));
    EXPECT_TRUE(fonts.syntheticBold(3, FontSet::variantOf(true, false)));
    EXPECT_TRUE(fonts.syntheticItalic(2, FontSet::variantOf(false, true)));
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.name);
        const Ink regular = inkOf(shaper, s.text, false, false);
        const Ink bold = inkOf(shaper, s.text, true, false);
        ASSERT_GT(regular.total, 0);
        // Multiplying before dividing keeps the percentage in whole numbers: a regular total of
        // 1000 gives a bound of 1150, where 115 / 100 worked out first would give 1.
        EXPECT_GT(bold.total, regular.total * 115 / 100);
        EXPECT_GE(bold.width, regular.width);
        // Slanting moves the ink without adding much of it.
        const Ink italic = inkOf(shaper, s.text, false, true);
        EXPECT_NEAR(static_cast<double>(italic.total), static_cast<double>(regular.total),
                    regular.total * 0.15);
        // Compared with the italic rather than the regular, so the slant is in both sums and only
        // the weight differs.
        const Ink both = inkOf(shaper, s.text, true, true);
        EXPECT_GT(both.total, italic.total * 115 / 100);
    }
}

TEST(FontStyle, AFaceWithoutItsBoldFileIsThickenedAndWidened) {
    const auto files = FontSet::defaultFiles();
    // Only the regular file is named and the other three slots stay empty, so bold has to be made
    // from the regular strokes.
    FontSet only({{files[0].regular, {}, {}, {}}});
    FontSet real({files[0]});
    if (only.count() < 1) GTEST_SKIP() << "fonts-noto-core is not installed";
    ASSERT_TRUE(only.syntheticBold(0, FontSet::variantOf(true, false)));
    TextShaper fake(only), own(real);
    const Ink regular = inkOf(fake, "Harvest time", false, false);
    const Ink thick = inkOf(fake, "Harvest time", true, false);
    const Ink proper = inkOf(own, "Harvest time", true, false);
    EXPECT_GT(thick.total, regular.total * 115 / 100);
    EXPECT_GT(thick.width, regular.width);  // the advances grew with the strokes
    // Close to what the real bold face gives.
    EXPECT_NEAR(static_cast<double>(thick.total), static_cast<double>(proper.total),
                proper.total * 0.35);
}

using ClientFontStyleTest = test::ClientFixture;

TEST_F(ClientFontStyleTest, LabelsAskingForBoldAreDrawnBold) {
    Text* bold = nullptr;
    auto px = show([&](Scene& s) {
        camera(s);
        GameObject& ui = canvas(s);
        auto label = [&](const char* name, float y) {
            Text& t = widget(s, ui, name, {100, y}, {900, 80}).addComponent<Text>();
            t.text = "Loamvale harvest fair";
            t.fontSize = 40;
            t.color = Color::white();
            return &t;
        };
        label("Regular", 400);
        bold = label("Bold", 200);
        bold->fontStyle = FontStyle::Bold;
    });
    // Sums one colour channel over a label's box, x 100 to 999 and 80 high, as the label was
    // placed. Layout y runs upward and image rows downward, so the box's upper edge, y + 80, gives
    // the first row.
    auto ink = [&](const test::Pixels& p, int y) {
        long sum = 0;
        for (int row = flip(y + 80); row < flip(y); ++row)
            for (int x = 100; x < 1000; ++x) sum += p.at(x, row)[1];
        return sum;
    };
    const long plain = ink(px, 400), heavy = ink(px, 200);
    ASSERT_GT(plain, 0);
    EXPECT_GT(heavy, plain * 115 / 100);
    // Same text, same style: same ink, so the difference is the style and not the place.
    bold->fontStyle = FontStyle::Normal;
    px = draw();
    EXPECT_NEAR(static_cast<double>(ink(px, 200)), static_cast<double>(ink(px, 400)), plain * 0.02);
}

}  // namespace
}  // namespace lv
