// Progress-store latency on the desktop store: every write goes through to SQLite (WAL journal)
// before it returns; reads come from the copy kept in memory. Per-call latency percentiles come
// from timing each call; keys rotate over a set as large as the game's own.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/store/SqliteProgressStore.h"
#include "support/AllocCounter.h"
#include "support/BenchDir.h"
#include "support/FrameStats.h"

namespace {

constexpr int kKeys = 200;

std::vector<std::string> keys(const char* prefix) {
    std::vector<std::string> out;
    for (int i = 0; i < kKeys; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

struct Store {
    lv::bench::BenchDir dir;
    lv::SqliteProgressStore store{dir.path()};
    std::vector<std::string> intKeys = keys("level");
    std::vector<std::string> textKeys = keys("name");

    Store() {
        for (int i = 0; i < kKeys; ++i) {
            store.setInt(intKeys[static_cast<std::size_t>(i)], i);
            store.setString(textKeys[static_cast<std::size_t>(i)], "English");
        }
        store.checkpoint();
    }
};

template <class Fn>
void perCall(benchmark::State& state, Fn&& call) {
    Store s;
    if (!s.store.isPersistent()) {
        state.SkipWithError("the store fell back to memory");
        return;
    }
    lv::bench::FrameStats stats;
    const std::uint64_t allocs = lv::bench::allocationCount();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kKeys;
        stats.add(lv::bench::timed([&] { call(s, k, static_cast<int>(i)); }));
    }
    state.counters["p50_us"] = stats.quantile(0.5) * 1e6;
    state.counters["p99_us"] = stats.quantile(0.99) * 1e6;
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(lv::bench::allocationCount() - allocs),
                           benchmark::Counter::kAvgIterations);
}

// Every write below changes the key's value: the store skips writing a value it already holds
// (Store_SetIntUnchanged is that case).
void Store_SetInt(benchmark::State& state) {
    perCall(state, [](Store& s, std::size_t k, int v) { s.store.setInt(s.intKeys[k], v); });
}
BENCHMARK(Store_SetInt)->Unit(benchmark::kMicrosecond);

void Store_SetString(benchmark::State& state) {
    perCall(state, [](Store& s, std::size_t k, int v) {
        s.store.setString(s.textKeys[k], (v / kKeys) % 2 ? "French" : "Hindi");
    });
}
BENCHMARK(Store_SetString)->Unit(benchmark::kMicrosecond);

void Store_SetIntUnchanged(benchmark::State& state) {
    perCall(state, [](Store& s, std::size_t k, int) {
        s.store.setInt(s.intKeys[k], static_cast<int>(k));
    });
}
BENCHMARK(Store_SetIntUnchanged);

void Store_GetInt(benchmark::State& state) {
    perCall(state, [](Store& s, std::size_t k, int) {
        benchmark::DoNotOptimize(s.store.getInt(s.intKeys[k]));
    });
}
BENCHMARK(Store_GetInt);

void Store_GetString(benchmark::State& state) {
    perCall(state, [](Store& s, std::size_t k, int) {
        benchmark::DoNotOptimize(s.store.getString(s.textKeys[k]));
    });
}
BENCHMARK(Store_GetString);

// Game code passes its keys as text constants: each call builds the key string.
void Store_GetIntByLiteralKey(benchmark::State& state) {
    perCall(state, [](Store& s, std::size_t, int) {
        benchmark::DoNotOptimize(s.store.getInt("OtherThanAttachLevel"));
    });
}
BENCHMARK(Store_GetIntByLiteralKey);

void Store_HasKeyMissing(benchmark::State& state) {
    perCall(state,
            [](Store& s, std::size_t, int) { benchmark::DoNotOptimize(s.store.hasKey("absent")); });
}
BENCHMARK(Store_HasKeyMissing);

// What a scene change pays: folding 100 writes into the main file.
void Store_CheckpointAfter100Writes(benchmark::State& state) {
    Store s;
    lv::bench::FrameStats stats;
    int v = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100; ++i) s.store.setInt(s.intKeys[static_cast<std::size_t>(i)], ++v);
        state.ResumeTiming();
        stats.add(lv::bench::timed([&] { s.store.checkpoint(); }));
    }
    state.counters["p50_us"] = stats.quantile(0.5) * 1e6;
    state.counters["p99_us"] = stats.quantile(0.99) * 1e6;
}
BENCHMARK(Store_CheckpointAfter100Writes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
