// Rules every progress store follows, run against the desktop store and the test fake alike.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/store/MemoryProgressStore.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/SqliteProgressStore.h"
#include "platform/store/TestEnv.h"

namespace lv {
namespace {

using Factory = std::function<std::unique_ptr<ProgressStore>(const std::filesystem::path&)>;

struct StoreKind {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Gets the test's scratch folder; a store that keeps nothing on disk ignores it.
    Factory make;
};

class ProgressStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    // Each test gets a new store in an empty folder, so no test sees values written by another.
    void SetUp() override { store = GetParam().make(dir.path()); }

    // The order matters: members are destroyed in reverse, so the store goes first, while its
    // folder still exists and the log is still captured.
    test::ScratchDir dir;
    test::LogCapture log;
    std::unique_ptr<ProgressStore> store;
};

TEST_P(ProgressStoreContract, FreshStoreYieldsDefaults) {
    EXPECT_EQ(store->getInt(ProgressKeys::coins), 0);
    EXPECT_EQ(store->getInt(ProgressKeys::clear, 1), 1);
    EXPECT_EQ(store->getString(ProgressKeys::HELLO), "");
    // The default belongs to the call and not to the key: the same missing key gave an empty
    // string one line earlier.
    EXPECT_EQ(store->getString(ProgressKeys::HELLO, "unlocked"), "unlocked");
    // Runs after the reads on purpose, as reading with a default must not create the key.
    EXPECT_FALSE(store->hasKey(ProgressKeys::coins));
    // A missing key is an ordinary state and stays silent, unlike a value of the wrong type.
    EXPECT_TRUE(log.lines().empty());
}

TEST_P(ProgressStoreContract, HasKeySeesBothTypesAndDeleteAllClearsThem) {
    store->setInt(ProgressKeys::coins, 300);
    store->setString(ProgressKeys::HELLO, "1/2/2025 10:00:00 AM");
    EXPECT_TRUE(store->hasKey(ProgressKeys::coins));
    EXPECT_TRUE(store->hasKey(ProgressKeys::HELLO));
    // The default differs from the stored 300, so a read that wrongly fell back would return 7 and
    // fail.
    EXPECT_EQ(store->getInt(ProgressKeys::coins, 7), 300);
    EXPECT_EQ(store->getString(ProgressKeys::HELLO, "x"), "1/2/2025 10:00:00 AM");

    store->deleteAll();
    EXPECT_FALSE(store->hasKey(ProgressKeys::coins));
    EXPECT_FALSE(store->hasKey(ProgressKeys::HELLO));
    EXPECT_EQ(store->getInt(ProgressKeys::coins), 0);
}

TEST_P(ProgressStoreContract, OtherTypeReadsYieldTheDefaultAndLogOnce) {
    store->setString(ProgressKeys::HELLO, "text");
    store->setInt(ProgressKeys::coins, 50);

    EXPECT_EQ(store->getInt(ProgressKeys::HELLO), 0);
    EXPECT_EQ(store->getInt(ProgressKeys::HELLO, 9), 9);
    EXPECT_EQ(store->getString(ProgressKeys::coins), "");
    EXPECT_EQ(store->getString(ProgressKeys::coins, "def"), "def");
    // Each key was misread twice, yet one warning is expected, so a store has to remember which
    // keys it has already reported.
    EXPECT_EQ(log.warningsContaining("'HELLO'"), 1);
    EXPECT_EQ(log.warningsContaining("'coins'"), 1);
    // The stored values themselves are untouched by a wrong-typed read.
    EXPECT_EQ(store->getString(ProgressKeys::HELLO), "text");
    EXPECT_EQ(store->getInt(ProgressKeys::coins), 50);
}

TEST_P(ProgressStoreContract, WritingTheOtherTypeReplacesTheValue) {
    store->setString(ProgressKeys::HELLO, "text");
    store->setInt(ProgressKeys::HELLO, 4);
    EXPECT_EQ(store->getInt(ProgressKeys::HELLO), 4);
    // A key holds one value, whatever its type. The number has displaced "text", so a text read
    // yields the default.
    EXPECT_EQ(store->getString(ProgressKeys::HELLO, "none"), "none");

    store->setString(ProgressKeys::HELLO, "again");
    EXPECT_EQ(store->getString(ProgressKeys::HELLO), "again");
    // The same in the other direction: the 4 written earlier must not come back once text has
    // replaced it.
    EXPECT_EQ(store->getInt(ProgressKeys::HELLO, -1), -1);
}

TEST_P(ProgressStoreContract, NumberedKeysOfVehicleOneAndTenAreDistinct) {
    store->setInt(numberedKey(ProgressKeys::gadi, 10), 2);
    EXPECT_EQ(store->getInt(numberedKey(ProgressKeys::gadi, 10)), 2);
    // "gadi10" begins with "gadi1", so a store that matched keys by prefix would wrongly report
    // this one.
    EXPECT_FALSE(store->hasKey(numberedKey(ProgressKeys::gadi, 1)));
    EXPECT_TRUE(store->hasKey("gadi10"));
}

TEST_P(ProgressStoreContract, KeysAndTextsAreTakenLiterally) {
    // Quotes and SQL-looking keys must be stored as given, never interpreted.
    const std::string key = "x'); DELETE FROM prefs; --";
    // Serves as the witness: this value must survive a key that reads like a DELETE statement.
    store->setInt(ProgressKeys::coins, 1);
    // The length of 3 is needed, because without it the string would end at the zero byte and hold
    // only "a".
    store->setString(key, std::string("a\0b", 3));
    EXPECT_EQ(store->getString(key), std::string("a\0b", 3));
    EXPECT_EQ(store->getInt(ProgressKeys::coins), 1);
    // Differs from the stored key only in its capital X, so keys must be compared with regard to
    // case.
    EXPECT_FALSE(store->hasKey("X'); DELETE FROM prefs; --"));
}

// Runs each TEST_P above once per store listed here, so another store is held to the same rules by
// adding an entry.
INSTANTIATE_TEST_SUITE_P(
    Stores, ProgressStoreContract,
    ::testing::Values(StoreKind{"Memory",
                                [](const std::filesystem::path&) -> std::unique_ptr<ProgressStore> {
                                    return std::make_unique<MemoryProgressStore>();
                                }},
                      StoreKind{
                          "Sqlite",
                          [](const std::filesystem::path& dir) -> std::unique_ptr<ProgressStore> {
                              return std::make_unique<SqliteProgressStore>(dir);
                          }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(ProgressKeys, NumberedKeyAppendsPlainDigits) {
    struct Case {
        const char* prefix;
        int n;
        const char* key;
    };
    // Digits are neither padded nor set apart from the prefix. Zero is written out, and a negative
    // number keeps its sign, so "level" with -3 gives "level-3".
    for (const Case& c :
         {Case{"gadi", 7, "gadi7"}, Case{"gadi", 10, "gadi10"}, Case{"gadi", 0, "gadi0"},
          Case{"AttachDettach", 12, "AttachDettach12"}, Case{"level", -3, "level-3"}}) {
        EXPECT_EQ(numberedKey(c.prefix, c.n), c.key);
    }
}

}  // namespace
}  // namespace lv
