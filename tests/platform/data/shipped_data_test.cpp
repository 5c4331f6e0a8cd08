/*
 * Checks how the program finds its data folder. candidates() turns the environment variable, the
 * program's path and the configured prefix into an ordered list, find() walks such a list until a
 * folder holds settings.json, and notFoundMessage() puts a failed search into words. Because
 * candidates() takes its inputs as arguments, its cases need neither a changed environment nor an
 * installed program. The last test runs the whole lookup for the test program itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/data/ShippedData.h"
#include "support/TempDir.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

TEST(ShippedDataTest, LooksAtTheVariableThenBesideTheProgramThenTheConfiguredPrefix) {
    // A null env means the variable is unset, an empty one that it is set to nothing; neither adds
    // a place. The order of expected matters, as the search stops at the first match.
    struct Case {
        const char* name;
        const char* env;
        fs::path executable;
        fs::path configured;
        std::vector<fs::path> expected;
    };
    const Case cases[] = {
        {"all four",
         "/opt/mine",
         "/usr/bin/loamvale",
         "/usr/local/share/loamvale",
         {"/opt/mine", "/usr/bin/data", "/usr/share/loamvale", "/usr/local/share/loamvale"}},
        {"an empty variable adds no place",
         "",
         "/home/me/build/loamvale",
         "/usr/local/share/loamvale",
         {"/home/me/build/data", "/home/me/share/loamvale", "/usr/local/share/loamvale"}},
        {"no variable, no known program",
         nullptr,
         "",
         "/usr/local/share/loamvale",
         {"/usr/local/share/loamvale"}},
        {"the configured prefix is where the program is: looked at once",
         nullptr,
         "/usr/bin/loamvale",
         "/usr/share/loamvale",
         {"/usr/bin/data", "/usr/share/loamvale"}},
        {"no configured prefix",
         nullptr,
         "/x/bin/loamvale",
         "",
         {"/x/bin/data", "/x/share/loamvale"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShippedData::candidates(c.env, c.executable, c.configured), c.expected) << c.name;
    }
}

TEST(ShippedDataTest, TheFirstPlaceHoldingTheSettingsWins) {
    test::TempDir dir;
    const fs::path empty = dir.path() / "empty";
    const fs::path noSettings = dir.path() / "no-settings";
    const fs::path first = dir.path() / "first";
    const fs::path second = dir.path() / "second";
    for (const auto& folder : {empty, noSettings, first, second}) fs::create_directories(folder);
    // Another data file is not enough to make a folder count.
    std::ofstream(noSettings / "terms.json") << "{}";
    // A folder named settings.json is not the file.
    fs::create_directories(noSettings / "settings.json" / "x");
    std::ofstream(first / "settings.json") << "{}";
    std::ofstream(second / "settings.json") << "{}";
    const fs::path missing = dir.path() / "missing";

    // Both first and second qualify, so order decides. The list of tried places ends with the
    // winner, which is why second is absent from it.
    const auto found = ShippedData::find({missing, empty, noSettings, first, second});
    ASSERT_TRUE(found.folder.has_value());
    EXPECT_EQ(*found.folder, first);
    EXPECT_EQ(found.tried, (std::vector<fs::path>{missing, empty, noSettings, first}));

    const auto none = ShippedData::find({missing, empty, noSettings});
    EXPECT_FALSE(none.folder.has_value());
    EXPECT_EQ(none.tried, (std::vector<fs::path>{missing, empty, noSettings}));
}

TEST(ShippedDataTest, TheMessageForNoDataNamesEveryPlaceAndTheVariable) {
    // Neither path is meant to exist, so the message must list both, one to a line and indented by
    // two spaces.
    const auto none = ShippedData::find({"/nowhere/a", "/nowhere/b"});
    const std::string message = ShippedData::notFoundMessage(none);
    EXPECT_NE(message.find("\n  /nowhere/a\n  /nowhere/b\n"), std::string::npos) << message;
    EXPECT_NE(message.find(ShippedData::kEnvironmentVariable), std::string::npos) << message;
}

TEST(ShippedDataTest, ATestProgramFindsItsSourceTreesDataThroughTheBuildTree) {
    const auto& lookup = ShippedData::located();
    ASSERT_TRUE(lookup.folder.has_value()) << ShippedData::notFoundMessage(lookup);
    // equivalent() compares the folders on disk and not their spelling, so a path that arrives
    // through a link or ".." still matches.
    EXPECT_TRUE(fs::equivalent(*lookup.folder, fs::path(LOAMVALE_SOURCE_DIR) / "data"))
        << *lookup.folder;
    EXPECT_EQ(ShippedData::folder(), *lookup.folder);
}

}  // namespace
}  // namespace lv
