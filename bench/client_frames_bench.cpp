// Frame cost of each scene in the desktop client: a hidden window on whatever GL the machine
// has (Mesa's llvmpipe here), 1280 x 720. The main menu and the garage are shown as they open;
// each of the level scenes is played as a player starts it (the opening panel and hints
// answered, the machine driven on a wide circle or the drone flown in a turn, as in the headless
// scene benchmark). Per scene it reports:
//   frame_ms_median, frame_ms_p95  wall time of a whole frame (input, the game, the 3D part, the
//                                  UI); every frame is read back, so the GL driver has finished it
//   cpu_ms_median                  CPU time of the whole process in a frame, every thread: the
//                                  driver's raster threads and the audio mixer too. Less swayed
//                                  by other programs on a shared machine than the wall time
//   client_cpu_ms_median, _p95     the client's own work in the 3D part (gathering, level of
//                                  detail, culling, sorting, filling the instance buffers),
//                                  without the GL calls
//   draw_calls, triangles          per frame (median), shadow pass included
//
//   SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 taskset -c 0,1 build/perf/bench/client_frames_bench
// LV_BENCH_FRAMES=N measures N frames a scene instead of 180.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "client/Client.h"
#include "client/SceneRenderer.h"
#include "content/level/LevelSceneSetup.h"
#include "engine/core/Engine.h"
#include "support/BenchDir.h"
#include "support/BenchGame.h"
#include "support/FrameStats.h"
#include "support/LevelPlayer.h"

namespace {

constexpr int kOpeningFrames = 120;  // 2 s: the objective panel is up
constexpr int kWarmUpFrames = 90;    // the panel answered, the machine up to speed
int measuredFrames = 180;

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void clientFrames(benchmark::State& state, const std::string& scene, bool level) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    lv::bench::BenchDir dir;
    lv::HostOptions o;
    o.dataDir = dir.path().string();
    o.headless = false;
    o.clockSeed = 1;
    o.printNotices = false;
    o.journal = false;
    lv::GameHost host(o);
    host.engine().random().seed(1);
    lv::Client client(host);
    std::string error;
    if (!client.open(true, error)) {
        state.SkipWithError(("no OpenGL: " + error).c_str());
        return;
    }
    client.keepFrames(true);
    // As played: the 3D view gives up pixels and shadows to hold the frame rate (a tier named
    // by LOAMVALE_QUALITY is measured as it is).
    client.adaptiveQuality(getenv("LOAMVALE_QUALITY") == nullptr);
    if (!host.open(scene)) {
        state.SkipWithError("the scene does not open");
        return;
    }
    for (int i = 0; i < kOpeningFrames; ++i) client.frame(lv::bench::kFrameSeconds);
    lv::bench::LevelPlayer player(host);
    if (level) player.start();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        if (level) player.beforeFrame();
        client.frame(lv::bench::kFrameSeconds);
    }
    const auto frames = static_cast<std::size_t>(measuredFrames);
    std::vector<double> wall, cpu, prepare, calls, triangles;
    for (auto* v : {&wall, &cpu, &prepare, &calls, &triangles}) v->reserve(frames);
    const lv::SceneRenderer& renderer = *client.sceneRenderer();
    double speedSum = 0.0;
    for (auto _ : state) {
        if (level) {
            player.beforeFrame();
            speedSum += player.speedKmh();
        }
        const double cpuBefore = processCpuSeconds();
        wall.push_back(lv::bench::timed([&] { client.frame(lv::bench::kFrameSeconds); }));
        cpu.push_back(processCpuSeconds() - cpuBefore);
        prepare.push_back(renderer.prepareSecondsLastFrame());
        calls.push_back(renderer.drawCallsLastFrame());
        triangles.push_back(static_cast<double>(renderer.trianglesLastFrame()));
    }
    state.counters["frame_ms_median"] = quantile(wall, 0.5) * 1e3;
    state.counters["frame_ms_p95"] = quantile(wall, 0.95) * 1e3;
    state.counters["cpu_ms_median"] = quantile(cpu, 0.5) * 1e3;
    state.counters["client_cpu_ms_median"] = quantile(prepare, 0.5) * 1e3;
    state.counters["client_cpu_ms_p95"] = quantile(prepare, 0.95) * 1e3;
    state.counters["draw_calls"] = quantile(calls, 0.5);
    state.counters["triangles"] = quantile(triangles, 0.5);
    state.counters["renderers"] = renderer.drawnLastFrame();
    state.counters["quality_step"] = static_cast<double>(client.governor().step());
    state.counters["scene_scale"] = client.governor().current().sceneScale;
    if (level) {
        state.counters["mean_kmh"] = speedSum / static_cast<double>(state.iterations());
        state.SetLabel(player.driving() ? "driving" : "no vehicle");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* n = getenv("LV_BENCH_FRAMES")) measuredFrames = std::max(1, atoi(n));
    std::vector<std::string> levels;
    {
        lv::bench::BenchGame probe;
        for (const std::string& name : probe.engine().sceneRegistry().names()) {
            if (lv::LevelSceneSetup::find(name)) levels.push_back(name);
        }
    }
    auto add = [](const std::string& scene, bool level) {
        benchmark::RegisterBenchmark(("ClientFrame/" + scene).c_str(), clientFrames, scene, level)
            ->Iterations(measuredFrames)
            ->Unit(benchmark::kMillisecond);
    };
    add("MainMenu", false);
    add("garage", false);
    for (const std::string& name : levels) add(name, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
