/*
 * Checks the level lists given to the autopilot, from the text form read by LevelList::parse to
 * the command-line option that carries it. Accepted lists keep the order written, and refused ones
 * must come with an error message.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/autopilot/LevelList.h"

namespace lv {
namespace {

// A refused text is reported here and gives an empty list, so the caller's comparison fails too
// and an empty optional is never read.
std::vector<int> parsed(const char* text) {
    std::string error;
    auto list = LevelList::parse(text, error);
    EXPECT_TRUE(list.has_value()) << text << ": " << error;
    return list ? *list : std::vector<int>{};
}

TEST(AutopilotLevels, SingleLevelsRangesAndListsKeepTheirOrder) {
    EXPECT_EQ(parsed("3"), (std::vector<int>{3}));
    EXPECT_EQ(parsed("8-11"), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_EQ(parsed("2,4,8-9"), (std::vector<int>{2, 4, 8, 9}));
    EXPECT_EQ(parsed("9,2"), (std::vector<int>{9, 2}));
    EXPECT_EQ(parsed("1-50").size(), 50u);
}

TEST(AutopilotLevels, RefusesWhatNamesNoLevel) {
    // Levels run from 1 to 50, so 0, 51 and 1-51 are out of bounds; 5-3 runs backwards, and the
    // rest are malformed, down to a trailing space.
    for (const char* bad :
         {"", "0", "51", "1-51", "5-3", "a", "2,", ",2", "2-", "-3", "1--2", "3 "}) {
        std::string error;
        EXPECT_FALSE(LevelList::parse(bad, error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(AutopilotLevels, CommandLineTakesTheLevelsAndRefusesAScriptBeside) {
    const char* args[] = {"loamvale", "--headless", "--autoplay", "1-50", "--seed", "1"};
    // The count includes the program's name, and the cast is there because parse takes main's
    // char** form.
    CommandLine c = CommandLine::parse(6, const_cast<char**>(args));
    EXPECT_TRUE(c.errors.empty());
    ASSERT_TRUE(c.autoplay.has_value());
    EXPECT_EQ(*c.autoplay, "1-50");

    const char* both[] = {"loamvale", "--autoplay", "3", "--script", "x.lvs"};
    EXPECT_FALSE(CommandLine::parse(5, const_cast<char**>(both)).errors.empty());
    const char* none[] = {"loamvale", "--autoplay"};
    EXPECT_FALSE(CommandLine::parse(2, const_cast<char**>(none)).errors.empty());
}

}  // namespace
}  // namespace lv
