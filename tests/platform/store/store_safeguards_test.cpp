#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/ProgressKeys.h"
#include "platform/store/SqliteProgressStore.h"
#include "platform/store/TestEnv.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

fs::path dbOf(const fs::path& dir) {
    return dir / SqliteProgressStore::kFileName;
}

fs::path walOf(const fs::path& dir) {
    return dir / (std::string(SqliteProgressStore::kFileName) + "-wal");
}

// Runs `body` on a store of `dir` in a child that then dies without closing anything, as a
// crash leaves the files: the last writes still in the write-ahead log.
void crashAfter(const fs::path& dir, const std::function<void(SqliteProgressStore&)>& body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        SqliteProgressStore store(dir);
        body(store);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(fs::exists(walOf(dir)));
}

int countNamed(const fs::path& dir, const std::string& part) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        n += entry.path().filename().string().find(part) != std::string::npos;
    }
    return n;
}

void execRaw(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// A write-ahead log that is not this store's (another store's, or one from a copy) is set aside
// and not applied, whether the last run closed cleanly or crashed with a log of its own.
TEST(StoreJournal, ALogThatIsNotThisStoresIsSetAsideUnapplied) {
    for (bool ownCrash : {false, true}) {
        SCOPED_TRACE(ownCrash ? "after a crash of this store" : "after a clean close");
        test::ScratchDir mine, other;
        {
            SqliteProgressStore store(mine.path());
            store.setInt(ProgressKeys::coins, 111);
            store.setInt(ProgressKeys::clear, 7);
        }
        if (ownCrash) {
            crashAfter(mine.path(),
                       [](SqliteProgressStore& s) { s.setInt(ProgressKeys::Sound, 3); });
        }
        // Another store with the same layout, whose log holds other values for the same keys.
        {
            SqliteProgressStore store(other.path());
            store.setInt(ProgressKeys::coins, 1);
        }
        crashAfter(other.path(), [](SqliteProgressStore& s) {
            s.setInt(ProgressKeys::coins, 999999);
            s.setInt(ProgressKeys::clear, 40);
        });
        fs::copy_file(walOf(other.path()), walOf(mine.path()),
                      fs::copy_options::overwrite_existing);
        fs::remove(mine.path() / (std::string(SqliteProgressStore::kFileName) + "-shm"));

        test::LogCapture log;
        SqliteProgressStore store(mine.path());
        EXPECT_EQ(store.getInt(ProgressKeys::coins), 111);
        EXPECT_EQ(store.getInt(ProgressKeys::clear), 7);
        EXPECT_EQ(log.warningsContaining("is not this store's"), 1);
        EXPECT_EQ(countNamed(mine.path(), "-wal.stale-"), 1);
        EXPECT_EQ(countNamed(mine.path(), ".corrupt-"), 0);
    }
}

// The store's own log after a crash is still applied, including after several starts over of
// the log within the crashed run.
TEST(StoreJournal, ItsOwnLogAfterACrashIsApplied) {
    test::ScratchDir dir;
    { SqliteProgressStore store(dir.path()); }
    crashAfter(dir.path(), [](SqliteProgressStore& s) {
        for (int i = 1; i <= 5; ++i) {
            s.setInt(ProgressKeys::coins, i * 100);
            s.checkpoint();
        }
        s.setInt(ProgressKeys::clear, 9);
    });
    test::LogCapture log;
    SqliteProgressStore store(dir.path());
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 500);
    EXPECT_EQ(store.getInt(ProgressKeys::clear), 9);
    EXPECT_EQ(log.warningsContaining(""), 0);
}

// Two copies of the game on one data folder: the second opens it read-only and says so, so
// neither overwrites the other's progress with the values it read at its own start.
TEST(StoreLock, ASecondCopyOnTheFolderOpensItReadOnly) {
    test::ScratchDir dir;
    test::LogCapture log;
    SqliteProgressStore first(dir.path());
    first.setInt(ProgressKeys::coins, 100);
    first.setInt(ProgressKeys::clear, 5);

    // The second copy as another process, as a second launch would be.
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        test::LogCapture childLog;
        SqliteProgressStore second(dir.path());
        bool ok = second.sharedWithAnotherCopy() && second.getInt(ProgressKeys::clear) == 5 &&
                  childLog.warningsContaining("another copy of the game") == 1;
        second.setInt(ProgressKeys::coins, 7);
        second.setInt(ProgressKeys::LevelReal, 3);  // a choice of the run still works
        ok = ok && second.getInt(ProgressKeys::coins) == 100 &&
             second.getInt(ProgressKeys::LevelReal) == 3;
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    first.setInt(ProgressKeys::coins, 200);
    EXPECT_EQ(first.getInt(ProgressKeys::coins), 200);
    EXPECT_FALSE(first.sharedWithAnotherCopy());
    {
        SqliteProgressStore second(dir.path());
        EXPECT_TRUE(second.sharedWithAnotherCopy());
        EXPECT_EQ(second.getInt(ProgressKeys::coins), 200);
    }
    EXPECT_EQ(log.warningsContaining("another copy of the game"), 1);
}

TEST(StoreLock, TheFolderIsFreeAgainOnceTheFirstCopyQuits) {
    test::ScratchDir dir;
    { SqliteProgressStore first(dir.path()); }
    SqliteProgressStore again(dir.path());
    EXPECT_FALSE(again.sharedWithAnotherCopy());
    again.setInt(ProgressKeys::coins, 3);
    EXPECT_EQ(again.getInt(ProgressKeys::coins), 3);
}

// A progress.db emptied to nothing (a file system or sync tool at fault) while the backups hold
// the progress: the newest good backup comes back, and the log says so.
TEST(StoreBackups, AnEmptiedFileRestoresTheNewestGoodBackup) {
    for (bool zeroLength : {true, false}) {
        SCOPED_TRACE(zeroLength ? "zero bytes" : "a database without the store's table");
        test::ScratchDir dir;
        for (int coins : {700, 800, 900}) {
            SqliteProgressStore store(dir.path());
            store.setInt(ProgressKeys::coins, coins);
            store.setInt(ProgressKeys::clear, 9);
        }
        // The newest backup was taken at the last start, before the 900.
        if (zeroLength) {
            test::writeFile(dbOf(dir.path()), "");
        } else {
            fs::remove(dbOf(dir.path()));
            execRaw(dbOf(dir.path()), "CREATE TABLE other(x)");
        }
        test::LogCapture log;
        {
            SqliteProgressStore store(dir.path());
            EXPECT_EQ(store.getInt(ProgressKeys::coins), 800);
            EXPECT_EQ(store.getInt(ProgressKeys::clear), 9);
            EXPECT_EQ(log.warningsContaining("restored the values of the newest good backup"), 1);
        }
        SqliteProgressStore store(dir.path());
        EXPECT_EQ(store.getInt(ProgressKeys::coins), 800);
    }
}

// A run of launches that each find less progress than the newest backup (a file replaced by
// one that holds almost nothing) cannot push every good copy out of the backups.
TEST(StoreBackups, LaunchesHoldingLessNeverPushTheGoodCopiesOut) {
    test::ScratchDir dir;
    for (int coins : {700, 800, 900, 1000}) {
        SqliteProgressStore store(dir.path());
        store.setInt(ProgressKeys::coins, coins);
        store.setInt(ProgressKeys::clear, 9);
        store.setInt(numberedKey(ProgressKeys::gadi, 4), 2);
    }
    for (int launch = 0; launch < 6; ++launch) {
        fs::remove(dbOf(dir.path()));
        {
            SqliteProgressStore fresh(dir.path());
            fresh.setInt(ProgressKeys::Sound, 2);
        }
        SqliteProgressStore store(dir.path());
    }
    const fs::path newest = dir.path() / SqliteProgressStore::kBackupDir / "progress-1.db";
    ASSERT_TRUE(fs::exists(newest));
    fs::remove(dbOf(dir.path()));
    fs::copy_file(newest, dbOf(dir.path()));
    SqliteProgressStore store(dir.path());
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 900);
    EXPECT_EQ(store.getInt(ProgressKeys::clear), 9);
}

// Every key of the game's table holding a value outside its codes (or of the other type) reads
// as absent, so its default applies; the game's next write of the key repairs the row.
TEST(StoreKeyRules, AValueOutsideItsKeysCodesReadsAsTheDefaultAndIsRepaired) {
    struct Case {
        std::string key;
        std::string badValueSql;  // as the row's kind, ival, sval
        int good;
    };
    const std::string text = "2, NULL, 'x'";
    auto integer = [](long long v) { return "1, " + std::to_string(v) + ", NULL"; };
    std::vector<Case> cases{
        {ProgressKeys::coins, integer(-5), 40},
        {ProgressKeys::LevelReal, integer(-1), 3},
        {ProgressKeys::LevelReal, integer(INT_MAX), 3},
        {ProgressKeys::Level, integer(900), 3},
        {ProgressKeys::LevelScene, integer(-2), 3},
        {ProgressKeys::clear, integer(0), 4},
        {ProgressKeys::clear, integer(-3), 4},
        {ProgressKeys::clear, text, 4},
        {ProgressKeys::OtherThanAttach, integer(7), 1},
        {ProgressKeys::car, integer(3), 2},
        {ProgressKeys::car, integer(12), 2},
        {ProgressKeys::droneindex, integer(4), 5},
        {ProgressKeys::cardrone, integer(6), 1},
        {ProgressKeys::RecomendedIndex, integer(12), 1},
        {ProgressKeys::RespawnPref, integer(3), 5},
        {ProgressKeys::Sound, integer(1), 3},
        {ProgressKeys::MusicOnOff, integer(0), 2},
        {ProgressKeys::HELLO, integer(5), 0},
        {ProgressKeys::HELLO, "2, NULL, '" + std::string(200, '9') + "'", 0},
    };
    // Keys whose every integer is a code: only the other type is outside them.
    for (const char* key :
         {ProgressKeys::UnlockAllCars, ProgressKeys::UnlockAllCarsdrone, ProgressKeys::Rate_us,
          ProgressKeys::toshop, ProgressKeys::firsttime, ProgressKeys::TutorialPref,
          ProgressKeys::TutorialPrefdRONE, ProgressKeys::Respawn, ProgressKeys::CurrentIndex,
          ProgressKeys::SceneNum, ProgressKeys::Fuel, ProgressKeys::WatchAgain,
          ProgressKeys::WatchTutorialAgain, ProgressKeys::checkpoint, ProgressKeys::level}) {
        cases.push_back({key, text, 1});
    }
    for (const std::string& prefix :
         {std::string(ProgressKeys::gadi), std::string("gadidrone"),
          std::string(ProgressKeys::AttachDettach), std::string(ProgressKeys::AutoPArk),
          std::string(ProgressKeys::ProgressBooster), std::string("level")}) {
        cases.push_back({prefix + "3", text, 2});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " holding " + c.badValueSql);
        test::ScratchDir dir;
        { SqliteProgressStore store(dir.path()); }
        execRaw(dbOf(dir.path()), "INSERT INTO prefs(key, kind, ival, sval) VALUES('" + c.key +
                                      "', " + c.badValueSql + ")");
        {
            SqliteProgressStore store(dir.path());
            EXPECT_FALSE(store.hasKey(c.key));
            EXPECT_EQ(store.getInt(c.key, -77), -77);
            EXPECT_EQ(store.getString(c.key, "none"), "none");
            if (c.key == ProgressKeys::HELLO) {
                store.setString(c.key, "12/23/2026 18:05:09");
            } else {
                store.setInt(c.key, c.good);
            }
        }
        SqliteProgressStore store(dir.path());
        EXPECT_TRUE(store.hasKey(c.key));
        if (c.key != ProgressKeys::HELLO) {
            EXPECT_EQ(store.getInt(c.key, -77), c.good);
        }
    }
}

TEST(StoreKeyRules, ValuesInsideTheCodesAndUnknownKeysAreKept) {
    test::ScratchDir dir;
    {
        SqliteProgressStore store(dir.path());
        store.setInt(ProgressKeys::clear, 51);
        store.setInt(ProgressKeys::car, 10);
        store.setInt(ProgressKeys::droneindex, 11);
        store.setInt(ProgressKeys::RespawnPref, 50);
        store.setInt(numberedKey(ProgressKeys::gadi, 10), -4);
        store.setInt("somethingElse", -9);
        store.setString(ProgressKeys::HELLO, "12/23/2026 18:05:09");
    }
    test::LogCapture log;
    SqliteProgressStore store(dir.path());
    EXPECT_EQ(store.getInt(ProgressKeys::clear), 51);
    EXPECT_EQ(store.getInt(ProgressKeys::car), 10);
    EXPECT_EQ(store.getInt(ProgressKeys::droneindex), 11);
    EXPECT_EQ(store.getInt(ProgressKeys::RespawnPref), 50);
    EXPECT_EQ(store.getInt("gadi10"), -4);
    EXPECT_EQ(store.getInt("somethingElse"), -9);
    EXPECT_EQ(store.getString(ProgressKeys::HELLO), "12/23/2026 18:05:09");
    EXPECT_EQ(log.warningsContaining(""), 0);
}

}  // namespace
}  // namespace lv
