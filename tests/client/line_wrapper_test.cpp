#include <gtest/gtest.h>

#include "client/LineWrapper.h"

namespace lv {
namespace {

using Lines = std::vector<LineWrapper::Line>;

TEST(LineWrapper, FillsLinesGreedilyInReadingOrder) {
    Lines lines;
    // 10 + 1 + 10 = 21 fits in 21; a third word does not.
    LineWrapper::wrap({10, 10, 10, 5}, 1, 21, false, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, 0u);
    EXPECT_EQ(lines[0].last, 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 21);
    EXPECT_EQ(lines[1].first, 2u);
    EXPECT_EQ(lines[1].last, 4u);
    EXPECT_FLOAT_EQ(lines[1].width, 16);
}

TEST(LineWrapper, VisualRightToLeftStartsFromTheEndOfTheString) {
    // Shaped Arabic stands reversed: the first word read is the last in the string. Its first
    // line must hold the string's last words, still in their left-to-right order.
    Lines lines;
    LineWrapper::wrap({10, 10, 10, 5}, 1, 21, true, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, 2u);  // words 2 and 3: "5" then "10" read right to left
    EXPECT_EQ(lines[0].last, 4u);
    EXPECT_FLOAT_EQ(lines[0].width, 16);
    EXPECT_EQ(lines[1].first, 0u);
    EXPECT_EQ(lines[1].last, 2u);
}

TEST(LineWrapper, OversizedWordsAndNoLimit) {
    Lines lines;
    LineWrapper::wrap({50, 5, 60}, 1, 20, false, lines);
    ASSERT_EQ(lines.size(), 3u);  // each too-wide word alone, nothing lost
    EXPECT_EQ(lines[0].last - lines[0].first, 1u);
    EXPECT_EQ(lines[1].first, 1u);
    EXPECT_EQ(lines[2].first, 2u);

    LineWrapper::wrap({50, 5, 60}, 1, 0, true, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, 0u);
    EXPECT_EQ(lines[0].last, 3u);

    LineWrapper::wrap({}, 1, 10, false, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, lines[0].last);
}

}  // namespace
}  // namespace lv
