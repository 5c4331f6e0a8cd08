#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "platform/notices/ToastQueue.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/SqliteProgressStore.h"
#include "platform/store/TestEnv.h"
#include "reliability/FaultyDisk.h"
#include "reliability/PressEverything.h"
#include "reliability/ReliabilityEnv.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

class StoreFullDisk : public ::testing::Test {
protected:
    // The layer must be in place before the store opens its file.
    StoreFullDisk() { test::FaultyDisk::freeSpace(); }
    ~StoreFullDisk() override { test::FaultyDisk::freeSpace(); }
    fs::path dbFile() const { return dir.path() / SqliteProgressStore::kFileName; }

    test::ScratchDir dir;
    test::LogCapture log;
};

// The disk fills in the middle of a run: every write after that is refused, the game keeps
// reading the values it had, one line says so, and nothing of the file is lost.
TEST_F(StoreFullDisk, RefusedWritesKeepTheOldValuesAndTheFile) {
    {
        SqliteProgressStore store(dir.path());
        store.setInt(ProgressKeys::coins, 1200);
        store.setInt(ProgressKeys::LevelReal, 7);
        store.setString(ProgressKeys::HELLO, "12/23/2026 18:05:09");
        store.checkpoint();
    }
    SqliteProgressStore store(dir.path());
    ASSERT_TRUE(store.isPersistent());
    const auto sizeBefore = fs::file_size(dbFile());
    log.clear();

    test::FaultyDisk::fillNow();
    const long failedBefore = test::FaultyDisk::failedWrites();

    for (int i = 0; i < 20; ++i) {
        // Rewriting what is held changes nothing on disk, and must not read as space regained.
        store.setInt(ProgressKeys::LevelReal, 7);
        store.setInt(ProgressKeys::coins, 5000 + i);
        store.setString(ProgressKeys::HELLO, "01/01/2027 00:00:00");
        store.setInt(ProgressKeys::clear, i);
        store.checkpoint();
    }
    store.deleteAll();
    // The fault must really have been hit, or this proves nothing.
    EXPECT_GT(test::FaultyDisk::failedWrites(), failedBefore);
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 1200);
    EXPECT_EQ(store.getInt(ProgressKeys::LevelReal), 7);
    EXPECT_EQ(store.getString(ProgressKeys::HELLO), "12/23/2026 18:05:09");
    EXPECT_FALSE(store.hasKey(ProgressKeys::clear));
    EXPECT_EQ(log.warningsContaining("write failed"), 1);
    EXPECT_EQ(log.warningsContaining(""), 1);
    EXPECT_GE(fs::file_size(dbFile()), sizeBefore);

    // Space comes back: writes land again, and a later spell of failures is reported anew.
    test::FaultyDisk::freeSpace();
    store.setInt(ProgressKeys::coins, 1300);
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 1300);
    test::FaultyDisk::fillNow();
    store.setInt(ProgressKeys::coins, 1);
    EXPECT_EQ(log.warningsContaining("write failed"), 2);
    test::FaultyDisk::freeSpace();

    SqliteProgressStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt(ProgressKeys::coins), 1300);
    EXPECT_EQ(reopened.getInt(ProgressKeys::LevelReal), 7);
    EXPECT_FALSE(reopened.hasKey(ProgressKeys::clear));
}

// A launch on a disk that is already full: the old progress is read, the backup is skipped,
// and the player plays on with it.
TEST_F(StoreFullDisk, LaunchOnAFullDiskReadsTheOldProgress) {
    {
        SqliteProgressStore store(dir.path());
        store.setInt(ProgressKeys::coins, 640);
        store.setInt(ProgressKeys::clear, 12);
    }
    const std::string bytes = test::readFile(dbFile());
    test::FaultyDisk::fillNow();
    {
        SqliteProgressStore store(dir.path());
        EXPECT_EQ(store.getInt(ProgressKeys::coins), 640);
        EXPECT_EQ(store.getInt(ProgressKeys::clear), 12);
        store.setInt(ProgressKeys::coins, 9);
        EXPECT_EQ(store.getInt(ProgressKeys::coins), 640);
    }
    test::FaultyDisk::freeSpace();
    EXPECT_EQ(test::readFile(dbFile()), bytes);
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos);
    }
    SqliteProgressStore store(dir.path());
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 640);
}

// Leaves the progress as a run leaves it: closed cleanly, or killed with part of it still in
// the write-ahead log (and the file in write-ahead mode).
void saveProgress(const fs::path& dir, bool crashed) {
    auto write = [&] {
        SqliteProgressStore store(dir);
        store.setInt(ProgressKeys::coins, 640);
        store.setInt(ProgressKeys::clear, 12);
        store.checkpoint();
        store.setInt(ProgressKeys::LevelReal, 4);
        if (crashed) _exit(0);
    };
    if (!crashed) return write();
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) write();
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(fs::exists(dir / (std::string(SqliteProgressStore::kFileName) + "-wal")));
}

bool anythingSetAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos ||
            name.find(".stale-") != std::string::npos)
            return true;
    }
    return false;
}

// A launch on a disk so full that not even the journal's index can grow (SQLite reports that as
// an I/O error): the old progress is read, the crashed run's log included, nothing is set aside,
// and writes are refused.
TEST_F(StoreFullDisk, NoRoomForTheJournalIndexAtLaunchSetsNothingAside) {
    for (bool crashed : {false, true}) {
        SCOPED_TRACE(crashed ? "after a crash" : "after a clean close");
        test::ScratchDir data;
        saveProgress(data.path(), crashed);
        test::FaultyDisk::fillNow();
        test::FaultyDisk::indexNeedsSpace(true);
        {
            SqliteProgressStore store(data.path());
            EXPECT_EQ(store.getInt(ProgressKeys::coins), 640);
            EXPECT_EQ(store.getInt(ProgressKeys::clear), 12);
            EXPECT_EQ(store.getInt(ProgressKeys::LevelReal), 4);
            store.setInt(ProgressKeys::coins, 9);
            EXPECT_EQ(store.getInt(ProgressKeys::coins), 640);
        }
        test::FaultyDisk::freeSpace();
        EXPECT_FALSE(anythingSetAside(data.path()));
        SqliteProgressStore store(data.path());
        EXPECT_EQ(store.getInt(ProgressKeys::coins), 640);
        EXPECT_EQ(store.getInt(ProgressKeys::LevelReal), 4);
    }
}

// When the disk refuses every write (full, a read-only mount, a read-only folder), the choices
// one screen hands to the next still work for the rest of the run, so a level can start; the
// progress itself keeps its old values, and none of it is on disk afterwards.
TEST_F(StoreFullDisk, ChoicesOfARunWorkFromMemoryWhenTheDiskRefusesThem) {
    enum class Refusal { FullDisk, ReadOnlyMount, ReadOnlyFolder };
    for (Refusal refusal : {Refusal::FullDisk, Refusal::ReadOnlyMount, Refusal::ReadOnlyFolder}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        test::ScratchDir data;
        saveProgress(data.path(), false);
        auto play = [&] {
            SqliteProgressStore store(data.path());
            ASSERT_EQ(store.getInt(ProgressKeys::clear), 12) << "the old progress was not read";
            store.setInt(ProgressKeys::LevelReal, 9);
            store.setInt(ProgressKeys::OtherThanAttach, 2);
            store.setInt(ProgressKeys::car, 4);
            store.setInt(ProgressKeys::droneindex, 3);
            store.setInt(ProgressKeys::coins, 5000);
            EXPECT_EQ(store.getInt(ProgressKeys::LevelReal), 9);
            EXPECT_EQ(store.getInt(ProgressKeys::OtherThanAttach), 2);
            EXPECT_EQ(store.getInt(ProgressKeys::car), 4);
            EXPECT_EQ(store.getInt(ProgressKeys::droneindex), 3);
            EXPECT_EQ(store.getInt(ProgressKeys::coins), 640);
        };
        if (refusal == Refusal::ReadOnlyFolder) {
            ASSERT_EQ(chmod(data.path().c_str(), 0555), 0);
            if (geteuid() == 0) {
                ASSERT_TRUE(test::runUnprivileged(data.path(), play));
            } else {
                play();
            }
            fs::permissions(data.path(), fs::perms::owner_all, fs::perm_options::add);
        } else {
            if (refusal == Refusal::FullDisk) {
                test::FaultyDisk::fillNow();
                test::FaultyDisk::indexNeedsSpace(true);
            } else {
                test::FaultyDisk::readOnlyMedium(true);
            }
            play();
            test::FaultyDisk::freeSpace();
        }
        EXPECT_FALSE(anythingSetAside(data.path()));
        SqliteProgressStore store(data.path());
        EXPECT_EQ(store.getInt(ProgressKeys::LevelReal), 4);
        EXPECT_EQ(store.getInt(ProgressKeys::coins), 640);
    }
}

// The disk fills at a random point inside a write or a checkpoint, hundreds of times. Whatever
// the store accepted (what it reads back) must be what the file holds once space is back.
TEST_F(StoreFullDisk, WhatTheStoreAcceptedIsWhatTheFileHolds) {
    std::mt19937 gen(77);
    std::map<std::string, int> accepted;
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        {
            SqliteProgressStore store(dir.path());
            ASSERT_TRUE(store.isPersistent());
            test::FaultyDisk::fillAfter(static_cast<long>(gen() % 12));
            for (int i = 0; i < 8; ++i) {
                const std::string key = "k" + std::to_string(gen() % 10);
                const int value = static_cast<int>(gen());
                store.setInt(key, value);
                if (store.getInt(key, value ^ 1) == value) {
                    accepted[key] = value;
                } else {
                    ++refused;
                }
                if (gen() % 3 == 0) store.checkpoint();
            }
            test::FaultyDisk::freeSpace();
        }
        SqliteProgressStore store(dir.path());
        for (const auto& [key, value] : accepted) {
            ASSERT_EQ(store.getInt(key, value ^ 1), value) << "round " << round << ", key " << key;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(log.warningsContaining("moved it aside"), 0);
}

// The whole game on a disk that filled up after launch: every screen opens and answers its
// buttons, the failure is told once, and the progress from before is there next time.
TEST_F(StoreFullDisk, TheGameGoesOnAndKeepsTheProgress) {
    {
        HostOptions options;
        options.dataDir = dir.path().string();
        GameHost host(options);
        ProgressStore& store = *host.platform().store;
        store.setInt(ProgressKeys::coins, 777);
        store.setInt(ProgressKeys::LevelReal, 3);
        // The host logs to its file; this test listens instead from here on.
        test::LogCapture gameLog;
        test::FaultyDisk::fillNow();
        for (const std::string& scene : host.engine().sceneRegistry().names()) {
            SCOPED_TRACE("scene " + scene);
            ASSERT_TRUE(host.open(scene));
            test::pressEverything(host, 2, 20);
        }
        EXPECT_EQ(store.getInt(ProgressKeys::coins), 777);
        EXPECT_EQ(gameLog.warningsContaining("write failed"), 1);
        test::FaultyDisk::freeSpace();
    }
    SqliteProgressStore store(dir.path());
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 777);
    EXPECT_EQ(store.getInt(ProgressKeys::LevelReal), 3);
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos);
    }
}

// A data directory the player cannot write to (a read-only home, a copied folder): the progress
// it holds is still the player's, and the file is never shortened or moved.
TEST(StoreReadOnlyDirectory, OldProgressStaysAndIsNeverDamaged) {
    test::ScratchDir dir;
    const fs::path file = dir.path() / SqliteProgressStore::kFileName;
    {
        SqliteProgressStore store(dir.path());
        store.setInt(ProgressKeys::coins, 850);
        store.setInt(ProgressKeys::LevelReal, 4);
    }
    fs::remove_all(dir.path() / SqliteProgressStore::kBackupDir);
    const std::string bytes = test::readFile(file);
    ASSERT_FALSE(bytes.empty());

    auto scenario = [&] {
        ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
        test::LogCapture log;
        SqliteProgressStore store(dir.path());
        // The progress on disk is the player's: this run must start from it.
        EXPECT_EQ(store.getInt(ProgressKeys::LevelReal), 4) << "the old progress was not read";
        // The game goes on; what cannot be kept is refused, and said once, not per write.
        store.setInt(ProgressKeys::coins, 900);
        store.setInt(ProgressKeys::coins, 901);
        store.checkpoint();
        EXPECT_EQ(store.getInt(ProgressKeys::coins), 850);
        EXPECT_EQ(log.warningsContaining("moved it aside"), 0);
        EXPECT_EQ(log.warningsContaining("read-only"), 1);
        EXPECT_LE(log.warningsContaining(""), 2);
    };
    if (geteuid() == 0) {
        ASSERT_TRUE(test::runUnprivileged(dir.path(), scenario));
    } else {
        scenario();
    }
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(test::readFile(file), bytes);
    SqliteProgressStore store(dir.path());
    EXPECT_EQ(store.getInt(ProgressKeys::coins), 850);
}

// A second copy of the game on the same data folder tells the player on screen (and on the
// terminal), plays on, and leaves the first copy's progress alone.
TEST(StoreSecondCopy, TheSecondGameOnAFolderSaysSoAndKeepsNothing) {
    test::ScratchDir dir;
    HostOptions options;
    options.dataDir = dir.path().string();
    GameHost first(options);
    first.platform().store->setInt(ProgressKeys::coins, 300);
    {
        GameHost second(options);
        second.frame(0.1f);
        const std::vector<std::string> shown = second.notices().drainShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("Another copy of the game"), std::string::npos) << shown[0];
        EXPECT_EQ(second.platform().store->getInt(ProgressKeys::coins), 300);
        second.platform().store->setInt(ProgressKeys::coins, 5);
        ASSERT_TRUE(second.open("MainMenu"));
        second.frame(0.1f);
    }
    EXPECT_TRUE(first.notices().drainShown().empty());
    EXPECT_EQ(first.platform().store->getInt(ProgressKeys::coins), 300);
    SqliteProgressStore reread(dir.path());
    EXPECT_EQ(reread.getInt(ProgressKeys::coins), 300);
}

}  // namespace
}  // namespace lv
