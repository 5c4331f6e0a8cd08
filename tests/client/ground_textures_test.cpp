#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "client/GroundTextures.h"

namespace lv {
namespace {

constexpr int kSize = 128;

struct Mean {
    double r = 0, g = 0, b = 0;
    double luminance() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
    double greenShare() const { return g / (r + g + b); }
};

Mean mean(const std::vector<unsigned char>& px) {
    Mean m;
    const double n = static_cast<double>(px.size() / 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        m.r += px[i] / 255.0 / n;
        m.g += px[i + 1] / 255.0 / n;
        m.b += px[i + 2] / 255.0 / n;
    }
    return m;
}

// Mean difference of neighbouring pixels across the tile's seam, and inside it.
double seam(const std::vector<unsigned char>& px, bool acrossX) {
    double sum = 0.0;
    for (int k = 0; k < kSize; ++k) {
        const int a = acrossX ? (k * kSize + kSize - 1) : ((kSize - 1) * kSize + k);
        const int b = acrossX ? (k * kSize) : k;
        for (int c = 0; c < 3; ++c) sum += std::abs(px[a * 4 + c] - px[b * 4 + c]);
    }
    return sum / (kSize * 3.0);
}
double inner(const std::vector<unsigned char>& px, bool acrossX) {
    double sum = 0.0;
    const int mid = kSize / 2;
    for (int k = 0; k < kSize; ++k) {
        const int a = acrossX ? (k * kSize + mid - 1) : ((mid - 1) * kSize + k);
        const int b = acrossX ? (k * kSize + mid) : (mid * kSize + k);
        for (int c = 0; c < 3; ++c) sum += std::abs(px[a * 4 + c] - px[b * 4 + c]);
    }
    return sum / (kSize * 3.0);
}

TEST(GroundTextures, EveryKindTilesWithoutASeam) {
    for (const char* kind :
         {"grass", "soil", "stubble", "crop", "lush", "track", "water", "road", "wood", "grain"}) {
        const auto px = GroundTextures::make(kind, kSize);
        ASSERT_EQ(px.size(), static_cast<std::size_t>(kSize * kSize * 4)) << kind;
        for (bool acrossX : {true, false}) {
            // The step over the edge is no bigger than a step inside (with some slack for the
            // finest grain, which changes from pixel to pixel anyway).
            EXPECT_LT(seam(px, acrossX), inner(px, acrossX) * 1.6 + 2.0)
                << kind << (acrossX ? " across x" : " across y");
        }
    }
    const auto noise = GroundTextures::variation(kSize);
    ASSERT_EQ(noise.size(), static_cast<std::size_t>(kSize * kSize * 4));
    EXPECT_LT(seam(noise, true), inner(noise, true) * 1.6 + 2.0);
}

TEST(GroundTextures, TheFieldsStatesReadApart) {
    const Mean grass = mean(GroundTextures::make("grass", kSize));
    const Mean soil = mean(GroundTextures::make("soil", kSize));
    const Mean stubble = mean(GroundTextures::make("stubble", kSize));
    const Mean lush = mean(GroundTextures::make("lush", kSize));
    // Turned soil is darker than the grass it was, and brown (red over green over blue).
    EXPECT_LT(soil.luminance(), grass.luminance() * 0.8);
    EXPECT_GT(soil.r, soil.g);
    EXPECT_GT(soil.g, soil.b);
    // Stubble is straw-coloured, not green.
    EXPECT_GT(stubble.r, stubble.g * 0.95);
    EXPECT_LT(stubble.greenShare(), grass.greenShare());
    // A sprayed crop is a deeper, greener green than the grass about it.
    EXPECT_GT(lush.greenShare(), grass.greenShare());
    // Grass is green but not a shouting one: its red is well over a half of its green.
    EXPECT_GT(grass.r, grass.g * 0.6);
    EXPECT_GT(grass.g, grass.r);
}

TEST(GroundTextures, TheSamePixelsEveryTime) {
    EXPECT_EQ(GroundTextures::make("grass", 32), GroundTextures::make("grass", 32));
    EXPECT_NE(GroundTextures::make("grass", 32), GroundTextures::make("soil", 32));
    // An unknown kind is the plain grain, not nothing.
    EXPECT_EQ(GroundTextures::make("marble", 32), GroundTextures::make("grain", 32));
}

}  // namespace
}  // namespace lv
