// Frame cost of each scene in the desktop client: a hidden window on whatever GL the machine
// has (Mesa's llvmpipe here), 1280 x 720, the scene played for a stretch after its opening
// panel is closed. Per scene it reports the frame's wall time (median and 95th percentile,
// the GL driver's work included: each frame is read back, so it has finished), the client's
// own CPU work in the 3D part (gathering, culling, sorting, filling the instance buffers),
// and the draw calls and triangles of the last frame.
//
//   SDL_VIDEODRIVER=offscreen taskset -c 0,1 build/release/bench/client_frames_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "client/Client.h"
#include "client/SceneRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "support/BenchDir.h"
#include "support/FrameStats.h"

namespace {

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 180;

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void clientFrames(benchmark::State& state, const std::string& scene) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    lv::bench::BenchDir dir;
    lv::HostOptions o;
    o.dataDir = dir.path().string();
    o.headless = false;
    o.clockSeed = 1;
    lv::GameHost host(o);
    host.engine().random().seed(1);
    lv::Client client(host);
    std::string error;
    if (!client.open(true, error)) {
        state.SkipWithError(("no OpenGL: " + error).c_str());
        return;
    }
    client.keepFrames(true);
    if (!host.open(scene)) {
        state.SkipWithError("the scene does not open");
        return;
    }
    for (int i = 0; i < 10; ++i) client.frame(1.0f / 60.0f);
    if (lv::GameObject* close = host.engine().find("ObjectiveClose")) {
        if (auto* b = close->getComponent<lv::Button>()) b->click();
    }
    for (int i = 0; i < kWarmUpFrames; ++i) client.frame(1.0f / 60.0f);
    std::vector<double> frames, prepare;
    frames.reserve(kMeasuredFrames);
    prepare.reserve(kMeasuredFrames);
    const lv::SceneRenderer& renderer = *client.sceneRenderer();
    for (auto _ : state) {
        frames.push_back(lv::bench::timed([&] { client.frame(1.0f / 60.0f); }));
        prepare.push_back(renderer.prepareSecondsLastFrame());
    }
    state.counters["frame_ms_median"] = quantile(frames, 0.5) * 1e3;
    state.counters["frame_ms_p95"] = quantile(frames, 0.95) * 1e3;
    state.counters["client_cpu_ms_median"] = quantile(prepare, 0.5) * 1e3;
    state.counters["client_cpu_ms_p95"] = quantile(prepare, 0.95) * 1e3;
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    state.counters["triangles"] = static_cast<double>(renderer.trianglesLastFrame());
    state.counters["renderers"] = renderer.drawnLastFrame();
}

}  // namespace

int main(int argc, char** argv) {
    const char* scenes[] = {"MainMenu", "garage", "1",  "2",  "3",  "4",  "7",
                            "8",        "9",      "10", "11", "12", "13", "15"};
    for (const char* s : scenes) {
        benchmark::RegisterBenchmark(("ClientFrame/" + std::string(s)).c_str(), clientFrames,
                                     std::string(s))
            ->Iterations(kMeasuredFrames)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
