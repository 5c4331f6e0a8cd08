// The engine's scheduling and event dispatch under load: 10,000 pending scheduled operations (and
// 10,000 waiting timed sequences) in one scene, and 1,000 trigger volumes in one scene, with the
// Bullet world stepping them. Frames are the runner's 1/60 s; allocations are counted per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/AllocCounter.h"
#include "support/BulletAllocs.h"
#include "support/FrameStats.h"

namespace lv::bench {

// A component with one operation to schedule and counters of what reached it.
class Ticker : public Component {
    LV_COMPONENT(Ticker)
public:
    std::int64_t ticks = 0;
    std::int64_t enters = 0;
    std::int64_t stays = 0;
    std::int64_t exits = 0;
    void Tick() { ++ticks; }
    void Other() {}
    void onTriggerEnter(GameObject&) override { ++enters; }
    void onTriggerStay(GameObject&) override { ++stays; }
    void onTriggerExit(GameObject&) override { ++exits; }
    Sequence waitLong() {
        co_await waitSeconds(1.0e6f);
        ++ticks;
    }
};

LV_REFLECT(Ticker)
void Ticker::reflect(TypeBuilder<Ticker>& t) {
    t.op("Tick", &Ticker::Tick).op("Other", &Ticker::Other);
}

}  // namespace lv::bench

namespace {

using lv::bench::Ticker;

constexpr int kPending = 10000;
constexpr int kOwners = 100;
constexpr int kTriggers = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// An engine with one scene of `owners` objects, each with a Ticker.
struct TickerScene {
    lv::Engine engine;
    std::vector<Ticker*> tickers;

    explicit TickerScene(int owners) {
        engine.sceneRegistry().add("Bench", [this, owners](lv::Scene& s) {
            for (int i = 0; i < owners; ++i) {
                tickers.push_back(&s.createObject("T" + std::to_string(i)).addComponent<Ticker>());
            }
        });
        engine.openScene("Bench");
        engine.frame(kFrame);
    }
};

template <class Fn>
void countAllocations(benchmark::State& state, Fn&& body) {
    const std::uint64_t before = lv::bench::allocationCount() + lv::bench::bulletAllocationCount();
    body();
    const std::uint64_t after = lv::bench::allocationCount() + lv::bench::bulletAllocationCount();
    state.counters["allocs_per_iteration"] =
        benchmark::Counter(static_cast<double>(after - before), benchmark::Counter::kAvgIterations);
}

// A frame while 10,000 operations wait for a time far ahead: what pending work costs a frame.
void Scheduler_FrameWith10kPendingInvokes(benchmark::State& state) {
    TickerScene scene(kOwners);
    for (int i = 0; i < kPending; ++i)
        scene.tickers[static_cast<std::size_t>(i % kOwners)]->invoke(
            "Tick", 1.0e6f + static_cast<float>(i));
    lv::bench::FrameStats stats;
    countAllocations(state, [&] {
        for (auto _ : state) stats.add(lv::bench::timed([&] { scene.engine.frame(kFrame); }));
    });
    stats.report(state);
    state.counters["pending"] = static_cast<double>(scene.engine.scheduler().pendingInvokes());
}
BENCHMARK(Scheduler_FrameWith10kPendingInvokes)->Unit(benchmark::kMicrosecond);

// 10,000 operations scheduled by name and all run in the next frame.
void Scheduler_Invoke10kThenRunThemInOneFrame(benchmark::State& state) {
    TickerScene scene(kOwners);
    countAllocations(state, [&] {
        for (auto _ : state) {
            for (int i = 0; i < kPending; ++i)
                scene.tickers[static_cast<std::size_t>(i % kOwners)]->invoke("Tick", 0.0f);
            scene.engine.frame(kFrame);
        }
    });
    state.SetItemsProcessed(state.iterations() * kPending);
}
BENCHMARK(Scheduler_Invoke10kThenRunThemInOneFrame)->Unit(benchmark::kMicrosecond);

// The queries game code makes every frame, against 10,000 pending operations.
void Scheduler_IsInvokingWith10kPending(benchmark::State& state) {
    TickerScene scene(kOwners);
    for (int i = 0; i < kPending; ++i)
        scene.tickers[static_cast<std::size_t>(i % kOwners)]->invoke("Tick", 1.0e6f);
    Ticker& asked = *scene.tickers.back();
    countAllocations(state, [&] {
        for (auto _ : state) benchmark::DoNotOptimize(asked.isInvoking("Other"));
    });
}
BENCHMARK(Scheduler_IsInvokingWith10kPending);

// Cancelling one component's operations (100 of the 10,000), then putting them back.
void Scheduler_CancelOneOwnerWith10kPending(benchmark::State& state) {
    TickerScene scene(kOwners);
    for (int i = 0; i < kPending; ++i)
        scene.tickers[static_cast<std::size_t>(i % kOwners)]->invoke("Tick", 1.0e6f);
    Ticker& owner = *scene.tickers.front();
    const int own = kPending / kOwners;
    countAllocations(state, [&] {
        for (auto _ : state) {
            owner.cancelInvoke("Tick");
            for (int i = 0; i < own; ++i) owner.invoke("Tick", 1.0e6f);
        }
    });
}
BENCHMARK(Scheduler_CancelOneOwnerWith10kPending)->Unit(benchmark::kMicrosecond);

// A frame while 10,000 timed sequences wait.
void Scheduler_FrameWith10kWaitingSequences(benchmark::State& state) {
    TickerScene scene(kOwners);
    for (int i = 0; i < kPending; ++i) {
        Ticker& t = *scene.tickers[static_cast<std::size_t>(i % kOwners)];
        t.startSequence(t.waitLong());
    }
    lv::bench::FrameStats stats;
    countAllocations(state, [&] {
        for (auto _ : state) stats.add(lv::bench::timed([&] { scene.engine.frame(kFrame); }));
    });
    stats.report(state);
    state.counters["sequences"] = static_cast<double>(scene.engine.scheduler().runningSequences());
}
BENCHMARK(Scheduler_FrameWith10kWaitingSequences)->Unit(benchmark::kMicrosecond);

// 1,000 trigger volumes and bodies under the Bullet world, in one scene.
struct TriggerScene {
    lv::Engine engine;
    lv::BulletPhysicsWorld world{engine};
    Ticker* moverLog = nullptr;
    lv::Rigidbody* mover = nullptr;
    std::vector<Ticker*> logs;

    // overlapping: every volume holds the one moving body (1,000 stays each step); else the
    // volumes stand in a row 2 m apart and the body runs along it (enters and exits).
    explicit TriggerScene(bool overlapping) {
        engine.sceneRegistry().add("Triggers", [this, overlapping](lv::Scene& s) {
            for (int i = 0; i < kTriggers; ++i) {
                lv::GameObject& o = s.createObject("Trigger" + std::to_string(i));
                const float x = overlapping ? 0.0f : static_cast<float>(i) * 2.0f;
                o.transform().setPosition(lv::Vec3{x, 0.0f, 0.0f});
                auto& box = o.addComponent<lv::BoxCollider>();
                box.isTrigger = true;
                box.size = overlapping ? lv::Vec3{50.0f, 50.0f, 50.0f} : lv::Vec3{1.0f, 1.0f, 1.0f};
                logs.push_back(&o.addComponent<Ticker>());
            }
            lv::GameObject& m = s.createObject("Mover");
            m.transform().setPosition(lv::Vec3{-2.0f, 0.0f, 0.0f});
            m.addComponent<lv::BoxCollider>().size = lv::Vec3{0.5f, 0.5f, 0.5f};
            mover = &m.addComponent<lv::Rigidbody>();
            mover->useGravity = false;
            moverLog = &m.addComponent<Ticker>();
        });
        engine.openScene("Triggers");
        // Slow enough to stay well inside the 50 m volumes for a long run; along the row it
        // crosses a volume every 0.2 s.
        mover->setVelocity(lv::Vec3{overlapping ? 0.01f : 10.0f, 0.0f, 0.0f});
        for (int i = 0; i < 10; ++i) engine.frame(kFrame);
    }
};

void trigger(benchmark::State& state, bool overlapping) {
    TriggerScene scene(overlapping);
    const std::int64_t stays = scene.moverLog->stays;
    const std::int64_t enters = scene.moverLog->enters + scene.moverLog->exits;
    lv::bench::FrameStats stats;
    countAllocations(state, [&] {
        for (auto _ : state) stats.add(lv::bench::timed([&] { scene.engine.frame(kFrame); }));
    });
    stats.report(state);
    const double frames = static_cast<double>(state.iterations());
    state.counters["stays_per_frame"] = static_cast<double>(scene.moverLog->stays - stays) / frames;
    state.counters["enters_exits_per_frame"] =
        static_cast<double>(scene.moverLog->enters + scene.moverLog->exits - enters) / frames;
}

void Triggers_1000VolumesHoldingOneMovingBody(benchmark::State& state) {
    trigger(state, true);
}
BENCHMARK(Triggers_1000VolumesHoldingOneMovingBody)->Unit(benchmark::kMicrosecond);

void Triggers_BodyRunningAlongARowOf1000Volumes(benchmark::State& state) {
    trigger(state, false);
}
// Along the row the body leaves the last volume after 200 s: a fixed stretch of 2 min keeps it
// in the row.
BENCHMARK(Triggers_BodyRunningAlongARowOf1000Volumes)
    ->Iterations(7200)
    ->Unit(benchmark::kMicrosecond);

// Dispatch alone: the engine telling each of 1,000 objects' components of a stay.
void Triggers_Dispatch1000Stays(benchmark::State& state) {
    TickerScene scene(kTriggers);
    lv::GameObject& other = scene.tickers.front()->gameObject();
    countAllocations(state, [&] {
        for (auto _ : state) {
            for (Ticker* t : scene.tickers) scene.engine.sendTriggerStay(t->gameObject(), other);
        }
    });
    state.SetItemsProcessed(state.iterations() * kTriggers);
}
BENCHMARK(Triggers_Dispatch1000Stays)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    lv::bench::countBulletAllocations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
