#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "garage/CharacterSlectorNewCombined.h"
#include "level/GameLogic.h"
#include "menus/IntegrationDailyRewards.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/SqliteProgressStore.h"
#include "platform/store/TestEnv.h"
#include "reliability/FaultyDisk.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

constexpr int kVehicles = 12;

// One step of the game that changes several keys at once, from the scene it happens in.
struct Step {
    const char* name;
    const char* scene;
    std::function<void(ProgressStore&)> before;  // the progress the step starts from
    std::function<void(GameHost&)> take;
};

const std::vector<Step>& steps() {
    static const std::vector<Step> all{
        {"a purchase", "CarSelection",
         [](ProgressStore& s) {
             s.setInt(ProgressKeys::coins, 60000);
             s.setInt(ProgressKeys::clear, 12);
         },
         [](GameHost& host) {
             auto* garage = host.engine().findObjectOfType<CharacterSlectorNewCombined>();
             ASSERT_NE(garage, nullptr);
             garage->CurrentIndex = 4;
             garage->LockButtonPressToUnlock();
         }},
        {"a level clear", "13",
         [](ProgressStore& s) {
             s.setInt(ProgressKeys::coins, 100);
             s.setInt(ProgressKeys::LevelReal, 12);
             s.setInt(ProgressKeys::Level, 12);
             s.setInt(ProgressKeys::clear, 12);
         },
         [](GameHost& host) {
             auto* level = host.engine().findObjectOfType<GameLogic>();
             ASSERT_NE(level, nullptr);
             level->ClearCanvasShow();
         }},
        {"a daily prize of vehicles", "MainMenu",
         [](ProgressStore& s) {
             s.setInt(ProgressKeys::coins, 300);
             s.setInt(ProgressKeys::clear, 3);
         },
         [](GameHost& host) {
             auto* rewards = host.engine().findObjectOfType<IntegrationDailyRewards>();
             ASSERT_NE(rewards, nullptr);
             rewards->AddDailyReward(20);
         }},
        {"a daily prize of a level", "MainMenu",
         [](ProgressStore& s) {
             s.setInt(ProgressKeys::coins, 300);
             s.setInt(ProgressKeys::clear, 3);
         },
         [](GameHost& host) {
             auto* rewards = host.engine().findObjectOfType<IntegrationDailyRewards>();
             ASSERT_NE(rewards, nullptr);
             rewards->AddDailyReward(9);
         }},
    };
    return all;
}

// The keys a step may change, as the store holds them after a relaunch.
using Snapshot = std::map<std::string, int>;

Snapshot snapshot(SqliteProgressStore& store) {
    Snapshot s;
    for (const char* key : {ProgressKeys::coins, ProgressKeys::clear,
                            ProgressKeys::UnlockAllCarsdrone, ProgressKeys::UnlockAllCars}) {
        s[key] = store.getInt(key);
    }
    for (int v = 0; v < kVehicles; ++v) {
        const std::string key = numberedKey(ProgressKeys::gadi, v);
        s[key] = store.getInt(key);
    }
    return s;
}

long long wealth(const Snapshot& s, const std::vector<int>& prices) {
    long long total = s.at(ProgressKeys::coins);
    for (int v = 0; v < kVehicles && v < static_cast<int>(prices.size()); ++v) {
        if (s.at(numberedKey(ProgressKeys::gadi, v)) == 2) total += prices[v];
    }
    return total;
}

std::string describe(const Snapshot& s) {
    std::string text;
    for (const auto& [key, value] : s) {
        if (value != 0) text += key + "=" + std::to_string(value) + " ";
    }
    return text;
}

bool integrityHolds(const fs::path& file) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            ok = text != nullptr && std::string(text) == "ok";
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return ok;
}

// The game in a child, from a launch to the end of the step and a clean quit; with `killAt`,
// the child kills itself just before that write or sync of the step. The exit status says how
// the child ended: killed, finished (0), or a failure of its own.
int runChild(const fs::path& dir, const Step& step, long killAt, long* operations) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        close(fds[0]);
        {
            HostOptions options;
            options.dataDir = dir.string();
            GameHost host(options);
            if (!host.open(step.scene)) _exit(4);
            host.frame(1.0f / 60);
            // Everything up to here is the launch; the step starts now.
            host.platform().store->checkpoint();
            test::FaultyDisk::killBeforeWriteOrSync(killAt);
            step.take(host);
            host.frame(1.0f / 60);
            if (::testing::Test::HasFailure()) _exit(5);
        }
        const long counted = test::FaultyDisk::writesAndSyncs();
        if (write(fds[1], &counted, sizeof counted) != static_cast<ssize_t>(sizeof counted))
            _exit(6);
        _exit(0);
    }
    close(fds[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    long counted = 0;
    if (read(fds[0], &counted, sizeof counted) == static_cast<ssize_t>(sizeof counted) &&
        operations) {
        *operations = counted;
    }
    close(fds[0]);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return SIGKILL;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

std::vector<int> vehiclePrices(const fs::path& dir) {
    HostOptions options;
    options.dataDir = dir.string();
    GameHost host(options);
    if (!host.open("CarSelection")) return {};
    auto* garage = host.engine().findObjectOfType<CharacterSlectorNewCombined>();
    return garage ? garage->PricesInt : std::vector<int>{};
}

// Each step is taken again and again, the game killed just before its first write or sync, then
// its second, and so on through the clean quit after it. After every kill the game is launched
// again: the store must pass its integrity check, hold the step whole or not at all, and the
// player's wealth (coins plus the prices of the vehicles owned) and `clear` never go back.
TEST(StepKill, AStepOfSeveralKeysIsKeptWholeOrNotAtAllAtEveryKill) {
    test::FaultyDisk::freeSpace();
    test::ScratchDir scratch;
    const std::vector<int> prices = vehiclePrices(scratch.path() / "prices");
    ASSERT_GE(prices.size(), static_cast<size_t>(kVehicles));
    const auto started = std::chrono::steady_clock::now();
    int kills = 0;

    for (const Step& step : steps()) {
        SCOPED_TRACE(step.name);
        const fs::path start = scratch.path() / "start";
        const fs::path data = scratch.path() / "data";
        fs::remove_all(start);
        {
            // The launch before the step: the scene's own first writes are made here, once.
            HostOptions options;
            options.dataDir = start.string();
            GameHost host(options);
            step.before(*host.platform().store);
            ASSERT_TRUE(host.open(step.scene));
            host.frame(1.0f / 60);
        }
        Snapshot before, after;
        {
            SqliteProgressStore store(start);
            before = snapshot(store);
        }
        // The step without a kill: what it changes, and how many writes and syncs it makes.
        copyFolder(start, data);
        long operations = 0;
        ASSERT_EQ(runChild(data, step, 0, &operations), 0);
        {
            SqliteProgressStore store(data);
            after = snapshot(store);
        }
        ASSERT_NE(before, after) << "the step changed nothing";
        ASSERT_GE(wealth(after, prices), wealth(before, prices));
        ASSERT_GT(operations, 2);

        for (long n = 1;; ++n) {
            copyFolder(start, data);
            const int ended = runChild(data, step, n, nullptr);
            if (ended == 0) break;  // the step and the quit finished before the n-th write
            ASSERT_EQ(ended, SIGKILL) << "kill at " << n;
            ASSERT_LE(n, operations) << "the child went on past its last write";
            ++kills;
            Snapshot now;
            {
                // The relaunch: the store recovers its log and runs its own integrity check.
                SqliteProgressStore store(data);
                ASSERT_TRUE(store.isPersistent());
                now = snapshot(store);
            }
            ASSERT_TRUE(integrityHolds(data / SqliteProgressStore::kFileName)) << "kill at " << n;
            EXPECT_TRUE(now == before || now == after)
                << "kill at " << n << " of " << operations << ": " << describe(now) << "\nbefore "
                << describe(before) << "\nafter  " << describe(after);
            EXPECT_GE(wealth(now, prices), wealth(before, prices)) << "kill at " << n;
            EXPECT_GE(now.at(ProgressKeys::clear), before.at(ProgressKeys::clear))
                << "kill at " << n;
            for (const auto& entry : fs::directory_iterator(data)) {
                EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
                    << "kill at " << n;
            }
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("[ figures ] %d kills over %zu steps, %.1f s\n", kills, steps().size(), seconds);
}

}  // namespace
}  // namespace lv
