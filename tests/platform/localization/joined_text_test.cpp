/*
 * Checks that joining pieces with a plus sign and splitting them again returns the same list,
 * empty pieces included.
 */
#include <gtest/gtest.h>

#include "platform/localization/JoinedText.h"

TEST(JoinedText, EmptyPiecesKeepTheirPlaceBothWays) {
    const std::vector<std::string> pieces{"一", "", "三", ""};
    EXPECT_EQ(lv::JoinedText::join(pieces), "一++三+");
    EXPECT_EQ(lv::JoinedText::split("一++三+"), pieces);
    EXPECT_EQ(lv::JoinedText::split(""), std::vector<std::string>{""});
    EXPECT_EQ(lv::JoinedText::join(std::nullopt), "");
}
