#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <variant>

#include "platform/store/SqliteProgressStore.h"
#include "platform/store/TestEnv.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, std::string>;

// The n-th write of a run with this seed: the child makes it, and the parent works out from the
// same seed which write was in flight when the kill came.
struct Write {
    std::string key;
    Value value;
};

class WritePlan {
public:
    explicit WritePlan(std::uint32_t seed) : gen_(seed) {}
    Write next() {
        // Few keys, so most writes replace a value and the file stays small enough to reopen
        // hundreds of times; texts of every size, so some rows spill over a page.
        Write w;
        w.key = "k" + std::to_string(gen_() % 48);
        if (gen_() % 3 == 0) {
            std::string text(gen_() % 3000, '\0');
            for (char& c : text) c = static_cast<char>('a' + gen_() % 26);
            w.value = std::move(text);
        } else {
            w.value = static_cast<int>(gen_());
        }
        return w;
    }

private:
    std::mt19937 gen_;
};

void apply(SqliteProgressStore& store, const Write& w) {
    if (const int* i = std::get_if<int>(&w.value)) {
        store.setInt(w.key, *i);
    } else {
        store.setString(w.key, std::get<std::string>(w.value));
    }
}

std::optional<Value> readBack(SqliteProgressStore& store, const std::string& key) {
    auto stored = store.peek(key);
    if (!stored) return std::nullopt;
    if (stored->kind() == StoredValue::Kind::Int) return Value(stored->intValue());
    return Value(stored->stringValue());
}

// The child: writes for ever, reporting each write after it returned. Checkpoints now and then,
// as scene changes do, so kills also land while the journal is folded into the file.
[[noreturn]] void writeUntilKilled(const fs::path& dir, std::uint32_t seed, int reportFd) {
    SqliteProgressStore store(dir);
    if (!store.isPersistent()) _exit(2);
    WritePlan plan(seed);
    for (std::uint32_t n = 1;; ++n) {
        apply(store, plan.next());
        if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
        if (n % 37 == 0) store.checkpoint();
    }
}

std::uint32_t drainReports(int fd, std::uint32_t last) {
    std::uint32_t n = 0;
    while (read(fd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
    return last;
}

// Waits until the writer has reported `count` writes; false if it stalls for a long time.
bool awaitReports(int fd, std::uint32_t count, std::uint32_t& last) {
    while (last < count) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20000) != 1) return false;
        std::uint32_t n = 0;
        if (read(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return false;
        last = n;
    }
    return true;
}

// Many short runs of a writer, each ended by SIGKILL at a random moment: during its open (the
// integrity check and the backup), between writes, inside a write or a checkpoint. After each
// kill the store must hold exactly the writes that had returned, plus at most the one in flight.
TEST(StoreKill, EveryReturnedWriteSurvivesSigkill) {
    constexpr int kKills = 240;
    test::ScratchDir dir;
    test::LogCapture log;
    std::mt19937 timing(20261223u);
    std::map<std::string, Value> expected;
    int writesConfirmed = 0;
    int inFlightLanded = 0;

    for (int round = 0; round < kKills; ++round) {
        const std::uint32_t seed = 1000u + static_cast<std::uint32_t>(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writeUntilKilled(dir.path(), seed, fds[1]);
        }
        close(fds[1]);
        // The moment is counted from the writer's progress, so a slow or busy machine still
        // sees kills in every phase: some at once, while the store is opening; the others after
        // a random number of writes and a random pause, landing inside or between writes.
        std::uint32_t reported = 0;
        if (timing() % 5 != 0) {
            ASSERT_TRUE(awaitReports(fds[0], timing() % 80, reported)) << "the writer stalled";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(timing() % 1500));
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        const std::uint32_t done = drainReports(fds[0], reported);
        close(fds[0]);

        WritePlan plan(seed);
        for (std::uint32_t n = 0; n < done; ++n) {
            Write w = plan.next();
            expected[w.key] = std::move(w.value);
        }
        writesConfirmed += static_cast<int>(done);
        const Write inFlight = plan.next();

        log.clear();
        SqliteProgressStore store(dir.path());
        ASSERT_TRUE(store.isPersistent()) << "round " << round;
        ASSERT_EQ(log.warningsContaining(""), 0)
            << "round " << round << ": " << log.lines().front().text;
        for (int k = 0; k < 48; ++k) {
            const std::string key = "k" + std::to_string(k);
            const std::optional<Value> actual = readBack(store, key);
            auto want = expected.find(key);
            const std::optional<Value> wanted =
                want == expected.end() ? std::nullopt : std::optional<Value>(want->second);
            if (actual == wanted) continue;
            // The write the kill interrupted may have reached the file or not, but nothing else.
            ASSERT_TRUE(key == inFlight.key && actual == inFlight.value)
                << "round " << round << ", key " << key << " after " << done << " writes";
            expected[key] = inFlight.value;
            ++inFlightLanded;
        }
    }
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
            << entry.path() << " was set aside";
    }
    // Without confirmed writes the checks above would prove nothing.
    EXPECT_GT(writesConfirmed, kKills);
    std::printf(
        "[ figures ] %d kills survived, %d writes confirmed, %d interrupted writes landed\n",
        kKills, writesConfirmed, inFlightLanded);
}

}  // namespace
}  // namespace lv
