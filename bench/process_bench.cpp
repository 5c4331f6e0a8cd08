// The game's own executable, headless: time from process start to the main menu, and resident
// memory. The runner prints "scene: NAME" after the frame in which a scene came in, so the
// main menu's line comes just before its first frame runs (one frame, some microseconds, apart).
// Children that do not answer within a minute are stopped, so that a game that no longer reaches
// the menu ends the run with an error instead of hanging it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "support/BenchDir.h"
#include "support/BenchGame.h"

extern char** environ;

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child spawn(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Child c;
    if (posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    c.out = fds[0];
    return c;
}

// Reads the child's output until a line equal to `wanted`; false at the end of its output or
// after a minute without it.
bool waitForLine(int fd, const std::string& wanted) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string line;
    char ch;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        if (read(fd, &ch, 1) != 1) return false;
        if (ch != '\n') {
            line += ch;
            continue;
        }
        if (line == wanted) return true;
        line.clear();
    }
}

// Stops the runner as Ctrl-C would (a runner that has ended already is only reaped) and returns
// its peak resident memory in KiB.
long finish(Child& c) {
    if (c.pid <= 0) return 0;  // never signal a process group or everything
    kill(c.pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(c.pid, &status, 0, &usage);
    close(c.out);
    return usage.ru_maxrss;
}

// A later launch passes from the start scene straight on to the splash and the menu; the very
// first one waits at the start scene for a tap, which the driver gives (a script that boots,
// taps, runs the splash's 1.2 s and prints the scene). The runner does not sleep between
// frames, so the splash's seconds of game time take microseconds here: the figure is the cost
// of starting, not the splash's designed length.
void startup(benchmark::State& state, bool firstLaunch) {
    lv::bench::BenchDir kept;
    const std::string script = (kept.path() / "first.lvs").string();
    std::ofstream(script) << "boot\npress #StartButton\nseconds 1.2\nscene\n";
    auto argsFor = [&](const std::filesystem::path& dir) {
        std::vector<std::string> args{LOAMVALE_BINARY, "--headless", "--data-dir", dir.string()};
        if (firstLaunch) {
            args.push_back("--script");
            args.push_back(script);
        }
        return args;
    };
    const std::string menuLine = firstLaunch ? "MainMenu" : "scene: MainMenu";
    if (!firstLaunch) {
        // A later launch finds the progress and settings a first one left: play that first one,
        // tap included, on the directory the measured launches use.
        Child c = spawn({LOAMVALE_BINARY, "--headless", "--data-dir", kept.path().string(),
                         "--script", script});
        waitForLine(c.out, "MainMenu");
        finish(c);
    }
    long rss = 0;
    for (auto _ : state) {
        std::unique_ptr<lv::bench::BenchDir> fresh;
        if (firstLaunch) fresh = std::make_unique<lv::bench::BenchDir>();
        const std::vector<std::string> args = argsFor(fresh ? fresh->path() : kept.path());
        const auto start = std::chrono::steady_clock::now();
        Child c = spawn(args);
        if (c.pid < 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        const bool reached = waitForLine(c.out, menuLine);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        rss = finish(c);
        if (!reached) {
            state.SkipWithError("the runner never reached the main menu");
            return;
        }
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(rss) / 1024.0;
}

void Process_StartToMainMenuFirstLaunch(benchmark::State& state) {
    startup(state, true);
}
BENCHMARK(Process_StartToMainMenuFirstLaunch)->UseManualTime()->Unit(benchmark::kMillisecond);

void Process_StartToMainMenuLaterLaunch(benchmark::State& state) {
    startup(state, false);
}
BENCHMARK(Process_StartToMainMenuLaterLaunch)->UseManualTime()->Unit(benchmark::kMillisecond);

// Peak resident memory of the headless runner that opens a scene and plays a minute in it.
void memoryIn(benchmark::State& state, const std::string& scene) {
    lv::bench::BenchDir dir;
    const std::string script = (dir.path() / "play.lvs").string();
    std::ofstream(script) << "open " << scene
                          << "\nseconds 2\npress #ObjectiveClose\ndrive 1 0.3\nseconds 60\n";
    long rss = 0;
    for (auto _ : state) {
        Child c = spawn(
            {LOAMVALE_BINARY, "--headless", "--data-dir", dir.path().string(), "--script", script});
        if (c.pid < 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        waitForLine(c.out, "\x01");  // to the end of its output (or a minute)
        rss = finish(c);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(rss) / 1024.0;
}

void Process_PeakMemoryMainMenu(benchmark::State& state) {
    memoryIn(state, "MainMenu");
}
BENCHMARK(Process_PeakMemoryMainMenu)->Unit(benchmark::kMillisecond)->Iterations(1);

void Process_PeakMemoryHeaviestLevel(benchmark::State& state) {
    memoryIn(state, "8");
}
BENCHMARK(Process_PeakMemoryHeaviestLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same first launch in this process, by parts: building the host (services, physics, every
// scene registered), then the start chain to the main menu's first frame at the runner's frame.
void InProcess_HostAndBootToMainMenu(benchmark::State& state) {
    double hostSeconds = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto game = std::make_unique<lv::bench::BenchGame>();
        hostSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game->host().boot();
        game->frames(1);
        // A first launch waits at the start scene for the player's tap.
        if (lv::GameObject* tap = game->engine().find("StartButton")) {
            if (auto* button = tap->getComponent<lv::Button>()) button->click();
        }
        int n = 1;
        while (game->engine().activeSceneName() != "MainMenu" && n < 100000) {
            game->frames(1);
            ++n;
        }
        game->frames(1);
        frames += n + 1;
        state.PauseTiming();
        game.reset();  // teardown is not part of the start
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["host_ms"] = hostSeconds / iterations * 1e3;
    state.counters["frames_to_menu"] = frames / iterations;
}
BENCHMARK(InProcess_HostAndBootToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
