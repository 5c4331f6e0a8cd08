#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/dailyrewards/DailyRewardsTimer.h"
#include "platform/dailyrewards/ManualWallClock.h"
#include "platform/files/BoundedFile.h"
#include "platform/localization/FileLocalization.h"
#include "platform/settings/Settings.h"
#include "platform/store/TestEnv.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Runs `body` in a child with a memory cap and a deadline: true when it finished cleanly in
// time. A reader that blocks on a FIFO or reads /dev/zero for ever fails here instead of hanging
// the suite.
bool finishesInTime(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // AddressSanitizer reserves terabytes of address space for its shadow, so under it the
        // deadline alone stands guard.
        if (!kAddressSanitizer) {
            rlimit memory{512L << 20, 512L << 20};
            setrlimit(RLIMIT_AS, &memory);
        }
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const fs::path kTerms = fs::path(LOAMVALE_SOURCE_DIR) / "data" / "localization" / "terms.json";
const fs::path kDefaults = fs::path(LOAMVALE_SOURCE_DIR) / "data" / "settings.json";

struct Reader {
    const char* file;
    // Reads the data folder the way the launch does, and checks it went on with the defaults.
    std::function<void(const fs::path& dir)> launch;
};

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all{
        {Settings::kFileName,
         [](const fs::path& dir) {
             const Settings settings = Settings::load(dir, kDefaults);
             EXPECT_EQ(settings.getString("window.width", "?"),
                       Settings::load(fs::path(), kDefaults).getString("window.width", "?"));
         }},
        {FileLocalization::fileName,
         [](const fs::path& dir) {
             EXPECT_EQ(FileLocalization(dir, kTerms, "fr_FR.UTF-8").currentLanguage(), "French");
         }},
        {DailyRewardsTimer::kFileName,
         [](const fs::path& dir) {
             ManualWallClock clock;
             DailyRewardsTimer timer(clock, {{1, "1"}, {2, "2"}},
                                     dir / DailyRewardsTimer::kFileName);
             EXPECT_EQ(timer.availableDay(), 1);
         }},
    };
    return all;
}

// A FIFO, a device or a directory in place of a file the launch reads: it is refused at once
// with a log line, and the launch goes on with the defaults.
TEST(HostileFiles, NoFileTheLaunchReadsCanBlockItOrExhaustTheMemory) {
    enum class Kind { Fifo, DevZero, Directory, Huge };
    for (const Reader& reader : readers()) {
        for (Kind kind : {Kind::Fifo, Kind::DevZero, Kind::Directory, Kind::Huge}) {
            SCOPED_TRACE(std::string(reader.file) + " as kind " +
                         std::to_string(static_cast<int>(kind)));
            test::ScratchDir dir;
            const fs::path file = dir.path() / reader.file;
            switch (kind) {
                case Kind::Fifo:
                    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
                    break;
                case Kind::DevZero:
                    fs::create_symlink("/dev/zero", file);
                    break;
                case Kind::Directory:
                    fs::create_directory(file);
                    break;
                case Kind::Huge:
                    test::writeFile(file, std::string(8 << 20, ' '));
                    break;
            }
            EXPECT_TRUE(finishesInTime([&] {
                test::LogCapture log;
                reader.launch(dir.path());
                EXPECT_GE(log.warningsContaining(reader.file), 1);
            }));
        }
    }
}

TEST(BoundedFile, ReadsARegularFileUpToItsBoundAndRefusesTheRest) {
    test::ScratchDir dir;
    const fs::path file = dir.path() / "f";
    test::writeFile(file, "12345");
    EXPECT_EQ(BoundedFile::read(file, 5).status, BoundedFile::Status::Ok);
    EXPECT_EQ(BoundedFile::read(file, 5).bytes, "12345");
    EXPECT_EQ(BoundedFile::read(file, 4).status, BoundedFile::Status::TooLarge);
    EXPECT_EQ(BoundedFile::read(dir.path() / "absent", 4).status, BoundedFile::Status::Missing);
    EXPECT_EQ(BoundedFile::read("/dev/null", 4).status, BoundedFile::Status::NotRegular);
}

// The parser recurses once per bracket: a settings file nested deeper than the limit, or larger
// than it, is refused before parsing, with a log line, and the defaults stay.
TEST(HostileFiles, SettingsNestedTooDeepOrTooLargeAreRefusedBeforeParsing) {
    const int deep = Settings::kMaxNesting + 1;
    const std::string tooDeep = std::string(deep, '[') + std::string(deep, ']');
    const std::string bracketBomb = "{\"a\":" + std::string(130000, '[');
    const std::string tooLarge = "{\"window\": {\"width\": 800}, \"pad\": \"" +
                                 std::string(Settings::kMaxFileBytes, 'x') + "\"}";
    for (const std::string& text : {tooDeep, bracketBomb, tooLarge}) {
        test::ScratchDir dir;
        test::writeFile(dir.path() / Settings::kFileName, text);
        EXPECT_TRUE(finishesInTime([&] {
            test::LogCapture log;
            const Settings settings = Settings::load(dir.path(), kDefaults);
            EXPECT_EQ(log.warningsContaining(Settings::kFileName), 1);
            EXPECT_NE(settings.getString("window.width", "?"), "800");
        }));
    }
    // Deep enough for any real file, brackets in strings and comments not counted.
    const int fine = Settings::kMaxNesting - 1;
    test::ScratchDir dir;
    test::writeFile(dir.path() / Settings::kFileName,
                    "// [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\n{\"window\": {\"width\": 800}, "
                    "\"s\": \"" +
                        std::string(100, '[') + "\", \"deep\": " + std::string(fine - 1, '[') +
                        std::string(fine - 1, ']') + "}");
    test::LogCapture log;
    const Settings settings = Settings::load(dir.path(), kDefaults);
    EXPECT_EQ(log.warningsContaining(""), 0);
    EXPECT_EQ(settings.getString("window.width", "?"), "800");
}

}  // namespace
}  // namespace lv
