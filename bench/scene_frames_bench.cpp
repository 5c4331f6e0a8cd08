// Frame cost of every scene of the game in the headless runner's setup: one frame is the host's
// frame (ad events, the engine's frame with its physics steps and scheduled work, notices), at
// the runner's fixed 1/60 s. Level scenes are played as a player starts them (LevelPlayer): the
// vehicle is driven throughout. Every other scene just runs.
//
// Each benchmark plays a fixed stretch of game time (a warm-up, then one minute), so that a
// level's own clock and fuel are not what ends it and every run sees the same stretch of play.
// LV_ALLOC_TRACE=N prints the call stacks of the first N allocations of each scene's measured
// frames.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/level/LevelSceneSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/AllocCounter.h"
#include "support/BenchGame.h"
#include "support/BulletAllocs.h"
#include "support/FrameStats.h"
#include "support/LevelPlayer.h"

namespace {

constexpr int kOpeningFrames = 120;    // 2 s: the objective panel is up
constexpr int kWarmUpFrames = 300;     // 5 s more: the scene's start-up work is behind it
constexpr int kMeasuredFrames = 3600;  // 1 min of play
constexpr int kSpeedSampleEvery = 60;

void sceneFrames(benchmark::State& state, const std::string& scene, bool level) {
    lv::bench::BenchGame game;
    if (!game.host().open(scene)) {
        state.SkipWithError("the scene does not open");
        return;
    }
    game.frames(kOpeningFrames);
    lv::bench::LevelPlayer player(game);
    if (level) player.start();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        if (level) player.beforeFrame();
        game.frames(1);
    }

    lv::bench::FrameStats stats(kMeasuredFrames);
    const std::size_t trace = lv::bench::allocationTraceLimit();
    if (trace) lv::bench::armAllocationTrace(trace);
    // Only what the frames themselves allocate counts: the player's presses between frames do not.
    std::uint64_t allocs = 0;
    std::uint64_t bulletBlocks = 0;
    std::uint64_t bulletRequests = 0;
    std::uint64_t framesAllocating = 0;
    double speedSum = 0.0;
    int speedSamples = 0;
    int frame = 0;
    for (auto _ : state) {
        if (level) {
            lv::bench::suspendAllocationTrace(true);
            player.beforeFrame();
            if (++frame % kSpeedSampleEvery == 0) {
                speedSum += player.speedKmh();
                ++speedSamples;
            }
            lv::bench::suspendAllocationTrace(false);
        }
        const std::uint64_t news = lv::bench::allocationCount();
        const std::uint64_t blocks = lv::bench::bulletAllocationCount();
        const std::uint64_t requests = lv::bench::bulletRequestCount();
        stats.add(lv::bench::timed([&] { game.host().frame(lv::bench::kFrameSeconds); }));
        const std::uint64_t n = lv::bench::allocationCount() - news;
        const std::uint64_t b = lv::bench::bulletAllocationCount() - blocks;
        allocs += n;
        bulletBlocks += b;
        bulletRequests += lv::bench::bulletRequestCount() - requests;
        if (n + b > 0) ++framesAllocating;
    }
    const double frames = static_cast<double>(state.iterations());
    if (trace) lv::bench::printAllocationSites(scene.c_str());

    stats.report(state);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
    state.counters["bullet_allocs_per_frame"] = static_cast<double>(bulletBlocks) / frames;
    state.counters["bullet_requests_per_frame"] = static_cast<double>(bulletRequests) / frames;
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
    state.counters["allocs_total"] = static_cast<double>(allocs);
    state.counters["bullet_blocks_total"] = static_cast<double>(bulletBlocks);
    state.counters["components"] =
        static_cast<double>(game.engine().activeScene()->components().size());
    if (level) state.counters["mean_kmh"] = speedSamples ? speedSum / speedSamples : 0.0;
    std::string label;
    if (level) label = player.driving() ? "driving" : "no vehicle";
    const std::string now = game.engine().activeSceneName();
    if (now != scene) label += (label.empty() ? "" : ", ") + std::string("now in ") + now;
    state.SetLabel(label);
}

}  // namespace

int main(int argc, char** argv) {
    lv::bench::countBulletAllocations();
    std::vector<std::string> names;
    {
        lv::bench::BenchGame probe;
        names = probe.engine().sceneRegistry().names();
    }
    for (const std::string& name : names) {
        const bool level = lv::LevelSceneSetup::find(name) != nullptr;
        const std::string title = (level ? "LevelFrame/" : "ScreenFrame/") + name;
        benchmark::RegisterBenchmark(
            title.c_str(), [name, level](benchmark::State& s) { sceneFrames(s, name, level); })
            ->Iterations(kMeasuredFrames)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
