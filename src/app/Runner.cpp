/*
 * Chooses from the command line how the game is played and turns the outcome into an exit code.
 * Bad arguments and files are dealt with before a host is built, then one GameHost is handed to
 * the window, the script, the autopilot or the plain headless loop. The soak is the exception, as
 * it gets only the options. In the runners here 0 means success, 1 a run that failed and 2 input
 * that could not be used.
 */
#include "app/Runner.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/BuildVersion.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/ScriptDriver.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/LevelList.h"
#include "app/autopilot/Soak.h"
#include "platform/data/ShippedData.h"

namespace lv {

namespace {

// A signal handler may portably write little else than this type, so it only sets the flag and the
// headless loop looks at it between frames.
volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) {
    stopRequested = 1;
}

int runScript(GameHost& host, const std::string& path) {
    ScriptDriver driver(host);
    int failures = 0;
    // "-" reads the script from standard input.
    if (path == "-") {
        failures = driver.run(std::cin);
    } else {
        std::ifstream file(path);
        if (!file) {
            std::fprintf(stderr, "loamvale: cannot read script %s\n", path.c_str());
            return 2;
        }
        failures = driver.run(file);
    }
    if (failures == 0) {
        std::printf("ok\n");
        return 0;
    }
    std::printf("%d failures\n", failures);
    return 1;
}

int runHeadless(GameHost& host, std::optional<float> seconds) {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    if (!host.boot()) {
        std::fprintf(stderr, "loamvale: the start scene is not there yet\n");
        return 1;
    }
    std::string lastScene;
    const float frame = 1.0f / 60.0f;
    double elapsed = 0;
    // Without `seconds` the loop runs until a signal. Game time is counted, not real time, so 1
    // second is 60 frames however fast they run.
    while (!stopRequested && (!seconds || elapsed < *seconds)) {
        host.frame(frame);
        elapsed += frame;
        const std::string scene = host.engine().activeSceneName();
        if (scene != lastScene) {
            std::printf("scene: %s\n", scene.c_str());
            std::fflush(stdout);
            lastScene = scene;
        }
    }
    return 0;
}

int runAutoplay(GameHost& host, const std::string& levels) {
    std::string error;
    const auto list = LevelList::parse(levels, error);
    if (!list) {
        std::fprintf(stderr, "loamvale: --autoplay: %s\n", error.c_str());
        return 2;
    }
    Autopilot autopilot(host);
    return autopilot.run(*list) == 0 ? 0 : 1;
}

// The soak owns its game: it quits and launches it again over the same data folder.
int runSoak(const HostOptions& options, unsigned seed, const std::string& levels) {
    std::string error;
    const auto list = LevelList::parse(levels, error);
    if (!list) {
        std::fprintf(stderr, "loamvale: --autoplay: %s\n", error.c_str());
        return 2;
    }
    Soak soak(options, seed);
    return soak.run(*list);
}

}  // namespace

int runMain(int argc, char** argv, WindowedRun windowed) {
    CommandLine cl = CommandLine::parse(argc, argv);
    // Help comes before the errors, so it is shown even when other arguments are wrong.
    if (cl.help) {
        std::printf("%s", CommandLine::usage());
        return 0;
    }
    if (!cl.errors.empty()) {
        for (const auto& e : cl.errors) std::fprintf(stderr, "loamvale: %s\n", e.c_str());
        std::fprintf(stderr, "%s", CommandLine::usage());
        return 2;
    }
    if (cl.version) {
        std::printf("loamvale %s\n", buildVersion());
        return 0;
    }
    if (!ShippedData::located().folder) {
        std::fprintf(stderr, "loamvale: %s\n",
                     ShippedData::notFoundMessage(ShippedData::located()).c_str());
        return 1;
    }
    // The autopilot runs its own frames, so it plays without the window.
    const bool window = !cl.headless && windowed != nullptr && !cl.autoplay;
    if (cl.screenshot && !window) {
        std::fprintf(stderr, "loamvale: --screenshot needs the window, which this build has not\n");
        return 2;
    }
    HostOptions options;
    options.dataDir = cl.dataDir;
    options.headless = !window;
    // Only the plain headless run prints notices, so they do not mix with the output of a script
    // or the autopilot.
    options.printNotices = !window && !cl.script.has_value() && !cl.autoplay.has_value();
    // Scripts and the autopilot read the journal; the game as played keeps none.
    options.journal = cl.script.has_value() || cl.autoplay.has_value();
    // Scripts and the autopilot run on the game's own clock, started by the seed; the game as
    // played keeps the device's.
    options.deviceClock = !cl.script.has_value() && !cl.autoplay.has_value();
    options.clockSeed = cl.seed.value_or(0);
    // Must come before the host below is built, or two games would use the same data folder.
    if (cl.soak) return runSoak(options, cl.seed.value_or(1), *cl.autoplay);
    GameHost host(options);
    if (cl.seed) host.engine().random().seed(*cl.seed);
    // The window comes before the script, and `cl` goes along with it. The autopilot never gets
    // here with a window.
    if (window) return windowed(host, cl);
    if (cl.script) return runScript(host, *cl.script);
    if (cl.autoplay) return runAutoplay(host, *cl.autoplay);
    return runHeadless(host, cl.seconds);
}

}  // namespace lv
