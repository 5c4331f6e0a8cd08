/*
 * Runs the SQLite progress store against real files in a scratch folder and checks both what it
 * returns and what it leaves on disk. Tests close a store by ending its scope and then open a
 * second one on the same folder, so the later reads have to come from the file. A raw SQLite
 * connection serves as an outside witness of the stored rows, and also holds the write lock when a
 * test needs writes to fail. The fixture shares one folder and one log capture across a test, so
 * warning counts cover every store that test opens unless it clears the log.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <random>

#include "platform/files/SaveSignal.h"
#include "platform/store/ProgressBatch.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/SqliteProgressStore.h"
#include "platform/store/TestEnv.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

// A second connection, as any other tool on the machine would open the file.
class RawDb {
public:
    explicit RawDb(const fs::path& file) {
        // SQLite normally hands back a handle even when opening fails, which is why the message
        // can be read from it here and the destructor still closes it.
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
    }
    ~RawDb() { sqlite3_close(db_); }
    // A copy would hold the same handle and close it a second time.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // A failing statement marks the test as failed but does not stop it, so the statements after
    // it still run.
    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
        }
        // The message is allocated by SQLite and must go back through its own free, which accepts
        // the null left by a successful call.
        sqlite3_free(error);
    }
    // Returns an empty optional when the key has no row, so a missing key can be told apart from a
    // stored 0.
    std::optional<long long> intOf(const std::string& key) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT ival FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<long long> value;
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

// The seed is fixed, so each call with the same length gives the same bytes. The corrupt-file test
// relies on this: it calls the function again to get the expected journal content instead of
// keeping a copy.
std::string randomBytes(size_t n) {
    std::mt19937 gen(1234);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(gen() & 0xff);
    return bytes;
}

class SqliteProgressStoreTest : public ::testing::Test {
protected:
    fs::path dbFile() const { return dir.path() / "progress.db"; }

    // Lists what the store moved out of the way, in name order. A journal moved along with its
    // database carries the same prefix and is listed too.
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (name.rfind("progress.db.corrupt-", 0) == 0) found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    test::ScratchDir dir;
    test::LogCapture log;
};

TEST_F(SqliteProgressStoreTest, ValuesSurviveCloseAndReopen) {
    {
        // The scope closes the store before the next block opens the file again.
        SqliteProgressStore store(dir.path());
        ASSERT_TRUE(store.isPersistent());
        store.setInt(ProgressKeys::coins, 1250);
        store.setInt(ProgressKeys::CurrentIndex, -5);
        store.setString(ProgressKeys::HELLO, "3/4/2025 9:15:00 PM");
        store.setInt(numberedKey(ProgressKeys::gadi, 10), 2);
        // Write-through: another connection sees the value while the store is still open.
        RawDb other(dbFile());
        EXPECT_EQ(other.intOf(ProgressKeys::coins), 1250);
    }
    {
        SqliteProgressStore store(dir.path());
        EXPECT_EQ(store.getInt(ProgressKeys::coins), 1250);
        EXPECT_EQ(store.getInt(ProgressKeys::CurrentIndex), -5);
        EXPECT_EQ(store.getString(ProgressKeys::HELLO), "3/4/2025 9:15:00 PM");
        EXPECT_TRUE(store.hasKey("gadi10"));
        // "gadi1" is a prefix of the stored "gadi10", so this fails if keys are matched by
        // anything less than their full text.
        EXPECT_FALSE(store.hasKey("gadi1"));
        // Still typed after the reload.
        EXPECT_EQ(store.getInt(ProgressKeys::HELLO, 8), 8);
        // Emptied just before closing, so the third store below shows that the deletion reached
        // the file and not just this object.
        store.deleteAll();
    }
    SqliteProgressStore store(dir.path());
    EXPECT_FALSE(store.hasKey(ProgressKeys::coins));
    EXPECT_FALSE(store.hasKey(ProgressKeys::HELLO));
    EXPECT_TRUE(setAside().empty());
    // The one warning is the deliberate wrong-typed read above.
    EXPECT_EQ(log.warningsContaining(""), log.warningsContaining("'HELLO'"));
}

TEST_F(SqliteProgressStoreTest, CreatesAMissingDataDirectory) {
    // Neither "a" nor "b" exists yet, so the store has to create more than one level.
    const fs::path nested = dir.path() / "a" / "b";
    {
        SqliteProgressStore store(nested);
        store.setInt(ProgressKeys::clear, 4);
    }
    EXPECT_TRUE(fs::exists(nested / "progress.db"));
    SqliteProgressStore store(nested);
    EXPECT_EQ(store.getInt(ProgressKeys::clear), 4);
}

struct CorruptCase {
    const char* name;
    // Leaves an unusable progress.db (and possibly companions) in the folder.
    std::function<void(const fs::path& dir)> damage;
};

class SqliteProgressStoreCorrupt : public SqliteProgressStoreTest,
                                   public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SqliteProgressStoreCorrupt, SetsTheFileAsideAndStartsFresh) {
    GetParam().damage(dir.path());
    // Read before the store opens, because afterwards this path holds the fresh database.
    const std::string original = test::readFile(dbFile());
    const bool hadWal = fs::exists(dir.path() / "progress.db-wal");

    {
        SqliteProgressStore store(dir.path());
        EXPECT_TRUE(store.isPersistent());
        EXPECT_FALSE(store.hasKey(ProgressKeys::coins));
        store.setInt(ProgressKeys::coins, 42);
    }
    EXPECT_EQ(log.warningsContaining("moved it aside"), 1);

    const auto aside = setAside();
    // At least one and not exactly one, because a journal set aside is found as well. The database
    // sorts first, since its name is the journal's name without the "-wal" ending.
    ASSERT_GE(aside.size(), 1u);
    // The player's old file is kept byte for byte, with its journal beside it.
    EXPECT_EQ(test::readFile(aside.front()), original);
    // The expected bytes are those written by the RandomBytes case. A new case that leaves a
    // "-wal" file has to write the same 512 bytes or this check fails.
    if (hadWal) {
        EXPECT_TRUE(fs::exists(aside.front().string() + "-wal"));
        EXPECT_EQ(test::readFile(aside.front().string() + "-wal"), randomBytes(512));
    }

    // Drops the expected warning of the first opening, so the check below judges the second
    // opening alone.
    log.clear();
    SqliteProgressStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt(ProgressKeys::coins), 42);
    EXPECT_EQ(log.warningsContaining(""), 0);
}

// The last argument names each test after its case, so names must be unique and hold only
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteProgressStoreCorrupt,
    ::testing::Values(CorruptCase{"RandomBytes",
                                  [](const fs::path& dir) {
                                      test::writeFile(dir / "progress.db", randomBytes(8192));
                                      test::writeFile(dir / "progress.db-wal", randomBytes(512));
                                  }},
                      CorruptCase{"TruncatedStore",
                                  [](const fs::path& dir) {
                                      {
                                          SqliteProgressStore store(dir);
                                          // 400 values of 200 bytes are about 80,000 bytes, so the
                                          // file spans many pages and cutting it in half loses
                                          // real content.
                                          for (int i = 0; i < 400; ++i) {
                                              store.setString("key" + std::to_string(i),
                                                              std::string(200, 'v'));
                                          }
                                      }
                                      // Leaves no backup to restore from, so the case exercises a
                                      // fresh start. Removing a folder that does not exist is not
                                      // an error.
                                      fs::remove_all(dir / "backups");
                                      const auto size = fs::file_size(dir / "progress.db");
                                      fs::resize_file(dir / "progress.db", size / 2);
                                  }},
                      CorruptCase{"OtherSchema",
                                  [](const fs::path& dir) {
                                      RawDb db(dir / "progress.db");
                                      // A valid database with a table of the right name but
                                      // without the key and ival columns, so damage has to be
                                      // noticed from the layout and not from a read error.
                                      db.exec("CREATE TABLE prefs(name TEXT, value BLOB)");
                                      db.exec("INSERT INTO prefs VALUES('coins', x'00')");
                                  }}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST_F(SqliteProgressStoreTest, KeepsOtherTablesOfTheFile) {
    {
        // A healthy file that has no prefs table yet is used in place: nothing is set aside and
        // nothing is logged.
        RawDb db(dbFile());
        db.exec("CREATE TABLE language(name TEXT)");
    }
    SqliteProgressStore store(dir.path());
    store.setInt(ProgressKeys::coins, 1);
    EXPECT_TRUE(setAside().empty());
    EXPECT_EQ(log.warningsContaining(""), 0);
}

TEST_F(SqliteProgressStoreTest, UnwritableLocationFallsBackToMemory) {
    // A plain file where the data directory should be: nothing can be created below it, even
    // for root, to whom permission bits do not apply.
    test::writeFile(dir.path() / "blocker", "x");
    SqliteProgressStore store(dir.path() / "blocker" / "loamvale");
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(log.warningsContaining("in memory"), 1);

    store.setInt(ProgressKeys::coins, 10);
    store.setString(ProgressKeys::HELLO, "now");
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 10);
    EXPECT_EQ(store.getString(ProgressKeys::HELLO), "now");
    // With no file behind the store this must stay silent, and the count below remains at the
    // single warning from opening.
    store.checkpoint();
    EXPECT_EQ(log.warningsContaining(""), 1);
}

TEST_F(SqliteProgressStoreTest, ReadOnlyDirectoryFallsBackToMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    // Read and search permission without write: the folder can be entered, but no database can be
    // created in it.
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    SqliteProgressStore store(dir.path());
    EXPECT_FALSE(store.isPersistent());
    store.setInt(ProgressKeys::coins, 3);
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 3);
    EXPECT_EQ(log.warningsContaining("in memory"), 1);
}

TEST_F(SqliteProgressStoreTest, ReadOnlyFileKeepsItsValuesAndRefusesWrites) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    {
        SqliteProgressStore store(dir.path());
        store.setInt(ProgressKeys::coins, 5);
    }
    // Changed only after the first store has closed, so the 5 is already in the file. The folder
    // itself stays writable.
    ASSERT_EQ(chmod(dbFile().c_str(), 0444), 0);
    SqliteProgressStore store(dir.path());
    store.setInt(ProgressKeys::coins, 9);
    // The second refused write adds no second warning, and the value read back is still the one on
    // disk.
    store.setInt(ProgressKeys::coins, 10);
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 5);
    EXPECT_EQ(log.warningsContaining("write failed"), 1);
    EXPECT_TRUE(setAside().empty());
}

TEST_F(SqliteProgressStoreTest, FailedWritesKeepTheOldValueAndLogOnce) {
    SqliteProgressStore store(dir.path());
    store.setInt(ProgressKeys::coins, 5);
    store.setString(ProgressKeys::HELLO, "before");
    {
        // Another connection holding the write lock makes every write of the store fail.
        RawDb other(dbFile());
        // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write and
        // leave the store free to write.
        other.exec("BEGIN IMMEDIATE");
        store.setInt(ProgressKeys::coins, 9);
        store.setString(ProgressKeys::HELLO, "after");
        store.setInt(ProgressKeys::clear, 2);
        // The fourth refused change in a row, after two overwrites and one new key. Together they
        // log one warning, and the reads below must show none of them.
        store.deleteAll();
        EXPECT_EQ(store.getInt(ProgressKeys::coins), 5);
        EXPECT_EQ(store.getString(ProgressKeys::HELLO), "before");
        EXPECT_FALSE(store.hasKey(ProgressKeys::clear));
        EXPECT_EQ(log.warningsContaining("write failed"), 1);
        // Releases the lock, so the write after this block shows that a refusal does not leave the
        // store stuck.
        other.exec("ROLLBACK");
        EXPECT_EQ(other.intOf(ProgressKeys::coins), 5);
    }
    store.setInt(ProgressKeys::coins, 7);
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 7);
    EXPECT_EQ(RawDb(dbFile()).intOf(ProgressKeys::coins), 7);
}

// The browser copies the data folder to its own storage on each save signal: every change
// that reached the file gives one, a batch one for all its writes, and nothing that did not land
// gives any (the copy would then lose nothing but still cost a write).
TEST_F(SqliteProgressStoreTest, EachCommitGivesOneSaveSignal) {
    SqliteProgressStore store(dir.path());
    // Counts by difference, because the counter is not reset between steps. Batches are created
    // inside the step, so they have ended before the second reading.
    auto signalsOf = [](const std::function<void()>& step) {
        const int before = SaveSignal::count();
        step();
        return SaveSignal::count() - before;
    };
    EXPECT_EQ(signalsOf([&] { store.setInt(ProgressKeys::coins, 5); }), 1);
    EXPECT_EQ(signalsOf([&] { store.setString(ProgressKeys::HELLO, "now"); }), 1);
    EXPECT_EQ(signalsOf([&] { store.setInt(ProgressKeys::coins, 5); }), 0) << "same value";
    EXPECT_EQ(signalsOf([&] {
                  // Three writes under two batches. The end of the inner one must not signal, and
                  // the end of the outer one gives the single signal.
                  ProgressBatch outer(store);
                  store.setInt(ProgressKeys::coins, 6);
                  {
                      ProgressBatch inner(store);
                      store.setInt(ProgressKeys::clear, 2);
                  }
                  store.setString(ProgressKeys::HELLO, "later");
              }),
              1)
        << "a batch, nested or not, lands once";
    // Also leaves coins without a value, so the 0 signals for writing 9 and 10 below come from the
    // lock and not from an unchanged value.
    EXPECT_EQ(signalsOf([&] { store.deleteAll(); }), 1);
    {
        RawDb other(dbFile());
        other.exec("BEGIN IMMEDIATE");
        EXPECT_EQ(signalsOf([&] { store.setInt(ProgressKeys::coins, 9); }), 0) << "refused";
        EXPECT_EQ(signalsOf([&] {
                      ProgressBatch batch(store);
                      store.setInt(ProgressKeys::coins, 10);
                  }),
                  0)
            << "a batch that did not land";
        other.exec("ROLLBACK");
    }
    test::writeFile(dir.path() / "blocker", "x");
    SqliteProgressStore inMemory(dir.path() / "blocker" / "loamvale");
    EXPECT_EQ(signalsOf([&] { inMemory.setInt(ProgressKeys::coins, 3); }), 0) << "nothing on disk";
}

TEST_F(SqliteProgressStoreTest, BackupsRotateKeepingTheLastThree) {
    // Run n opens the store (backing up what run n-1 left) and writes coins = n.
    for (int run = 1; run <= 5; ++run) {
        SqliteProgressStore store(dir.path());
        store.setInt(ProgressKeys::coins, run);
    }
    const fs::path backups = dir.path() / "backups";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(backups)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // Compares the full listing, so a fourth backup or a leftover temporary file would fail too.
    EXPECT_EQ(names, (std::vector<std::string>{"progress-1.db", "progress-2.db", "progress-3.db"}));
    EXPECT_EQ(RawDb(backups / "progress-1.db").intOf(ProgressKeys::coins), 4);
    EXPECT_EQ(RawDb(backups / "progress-2.db").intOf(ProgressKeys::coins), 3);
    EXPECT_EQ(RawDb(backups / "progress-3.db").intOf(ProgressKeys::coins), 2);
}

// The second opening finds a database that holds no values. A backup of it would take up one of
// the three places for nothing.
TEST_F(SqliteProgressStoreTest, EmptyStoreMakesNoBackup) {
    { SqliteProgressStore store(dir.path()); }
    { SqliteProgressStore store(dir.path()); }
    EXPECT_FALSE(fs::exists(dir.path() / "backups" / "progress-1.db"));
}

TEST_F(SqliteProgressStoreTest, CheckpointFoldsTheJournalIntoTheFile) {
    // Stays open until the end of the test, because SQLite folds the log in by itself when the
    // last connection closes, and that would hide a checkpoint that does nothing.
    SqliteProgressStore store(dir.path());
    store.setInt(ProgressKeys::coins, 77);
    store.checkpoint();
    // A copy of the main file alone, without its journal, must hold the write.
    fs::copy_file(dbFile(), dir.path() / "copy.db");
    EXPECT_EQ(RawDb(dir.path() / "copy.db").intOf(ProgressKeys::coins), 77);
}

}  // namespace
}  // namespace lv
