/*
 * Tests delayed operations and coroutine sequences, both run by the engine's scheduler as frames
 * pass. Operations are invoked by name through reflection, while a sequence is a coroutine that
 * suspends on scaled time, real time or the next frame. Each test advances EngineFixture by frames
 * or seconds and reads the order of events from a journal. The waits are chosen to fall slightly
 * before or after a due time, so that frame granularity doesn't decide the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "support/EngineFixture.h"

using lv::test::EngineFixture;
using lv::test::Probe;

namespace {

struct Timed : Probe {
    double firedAt = -1;
    void Fire() {
        firedAt = engine().time().time;
        note("Fire");
    }
    void Again() {
        note("Again");
        // Zero delay doesn't mean at once: running it in the same pass would let an operation that
        // re-adds itself keep the pass going forever.
        invoke("Ping", 0.0f);  // added during the pass: waits for the next one
    }
    // Binds the names used by invoke and call to member functions. Ping and Add are not listed
    // here; they are found through Probe, the base named in LV_REFLECT_DERIVED below.
    static void reflect(lv::TypeBuilder<Timed>& t) {
        t.op("Fire", &Timed::Fire).op("Again", &Timed::Again);
    }
    static const lv::TypeInfo& staticType();
    const lv::TypeInfo& type() const override { return staticType(); }
    std::unique_ptr<lv::Component> clone() const override { return std::make_unique<Timed>(*this); }
};
LV_REFLECT_DERIVED(Timed, Probe)

struct Sequencer : Probe {
    // The body runs as far as the first co_await inside startSequence, so "begin" is in the
    // journal before any frame has passed. The last wait counts real time and ignores timeScale.
    lv::Sequence Steps() {
        note("begin");
        co_await lv::waitSeconds(1.0f);
        note("after1s");
        co_await lv::nextFrame();
        note("nextFrame");
        co_await lv::waitRealSeconds(0.5f);
        note("afterReal");
    }
};

}  // namespace

TEST(Scheduler, InvokeRunsAfterItsDelayOfScaledTimeInDueOrder) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    Timed* t = nullptr;
    f.open([&](lv::Scene& s) {
        t = &s.createObject("t").addComponent<Timed>();
        t->journal = &journal;
        t->traceFrames = false;
        t->label = "t";
    });
    f.frames(1);
    journal.clear();
    // Queued in the opposite order to their due times, so the expected Ping before Fire can't come
    // from insertion order. At 0.45 s neither is due; at 0.45 + 0.6 = 1.05 s both are.
    t->invoke("Fire", 1.0f);
    t->invoke("Ping", 0.5f);
    EXPECT_TRUE(t->isInvoking("Fire"));
    f.seconds(0.45f);
    EXPECT_TRUE(journal.empty());
    f.seconds(0.6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"t.Ping", "t.Fire"}));
    EXPECT_FALSE(t->isInvoking("Fire"));
}

TEST(Scheduler, TimeScaleZeroHoldsInvokesAndSequences) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    Sequencer* s = nullptr;
    f.open([&](lv::Scene& sc) {
        s = &sc.createObject("s").addComponent<Sequencer>();
        s->journal = &journal;
        s->traceFrames = false;
        s->label = "s";
    });
    s->startSequence(s->Steps());
    s->invoke("Ping", 0.0f);
    EXPECT_EQ(journal.back(), "s.begin");
    // Even the zero-delay Ping is held, since no scheduler pass runs it while scaled time stands
    // still.
    f.engine.time().timeScale = 0.0f;
    f.seconds(5.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"s.awake", "s.onEnable", "s.begin"}));
    f.engine.time().timeScale = 1.0f;
    f.seconds(1.05f);
    // Entries 0 to 2 are those compared above, so these two are the first to follow the pause:
    // Ping was due at once, the sequence only after its full second.
    EXPECT_EQ(journal[3], "s.Ping");
    EXPECT_EQ(journal[4], "s.after1s");
}

TEST(Scheduler, SequenceWaitsFramesAndRealTimeThroughAPause) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    Sequencer* s = nullptr;
    f.open([&](lv::Scene& sc) {
        s = &sc.createObject("s").addComponent<Sequencer>();
        s->journal = &journal;
        s->traceFrames = false;
    });
    s->startSequence(s->Steps());
    // Stops just short of the one-second wait. The next 0.03 s carries the clock to 1.01 s and
    // spans enough frames for both the wait and the nextFrame step to finish.
    f.seconds(0.98f);
    EXPECT_EQ(journal.back(), "p.begin");
    f.seconds(0.03f);
    ASSERT_EQ(journal.back(), "p.nextFrame");
    EXPECT_EQ(journal[journal.size() - 2], "p.after1s");
    f.engine.time().timeScale = 0.0f;  // real-time waits run on in a pause
    f.seconds(0.55f);
    EXPECT_EQ(journal.back(), "p.afterReal");
    // A sequence that has run to its end must leave the scheduler, not stay behind as a finished
    // entry.
    EXPECT_EQ(f.engine.scheduler().runningSequences(), 0u);
}

TEST(Scheduler, OperationsAddedDuringAPassRunOnTheNextPass) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    Timed* t = nullptr;
    f.open([&](lv::Scene& s) {
        t = &s.createObject("t").addComponent<Timed>();
        t->journal = &journal;
        t->traceFrames = false;
        t->label = "t";
    });
    f.frames(1);
    journal.clear();
    t->invoke("Again", 0.0f);
    f.frames(1);
    // The exact comparison proves that Ping, queued by Again while this pass was running, has not
    // run yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"t.Again"}));
    f.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"t.Again", "t.Ping"}));
}

TEST(Scheduler, DeactivationStopsSequencesButNotInvokes) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    Sequencer* s = nullptr;
    f.open([&](lv::Scene& sc) {
        s = &sc.createObject("s").addComponent<Sequencer>();
        s->journal = &journal;
        s->traceFrames = false;
    });
    s->startSequence(s->Steps());
    s->invoke("Ping", 0.5f);
    // The sequence is dropped at once, without waiting for a frame. The invoke stays queued and
    // fires at 0.5 s on the inactive object; 1.5 s is also long enough for "after1s" to show up if
    // the sequence were still alive.
    s->gameObject().setActive(false);
    EXPECT_EQ(f.engine.scheduler().runningSequences(), 0u);
    f.seconds(1.5f);
    EXPECT_EQ(journal.back(), "p.Ping");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.after1s"), 0);
}

TEST(Scheduler, SceneReplacementDropsEverythingItScheduled) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    Sequencer* s = nullptr;
    f.open(
        [&](lv::Scene& sc) {
            s = &sc.createObject("s").addComponent<Sequencer>();
            s->journal = &journal;
            s->traceFrames = false;
        },
        "A");
    s->startSequence(s->Steps());
    s->invoke("Ping", 0.5f);
    f.open([](lv::Scene& sc) { sc.createObject("x"); }, "B");
    // Discards the entries from the teardown of scene A, so anything found later would come from
    // work that outlived its scene.
    journal.clear();
    EXPECT_EQ(f.engine.scheduler().pendingInvokes(), 0u);
    EXPECT_EQ(f.engine.scheduler().runningSequences(), 0u);
    f.seconds(2.0f);
    EXPECT_TRUE(journal.empty());
}

TEST(Scheduler, UnknownOperationIsSkipped) {
    EngineFixture f;
    Timed* t = nullptr;
    f.open([&](lv::Scene& s) { t = &s.createObject("t").addComponent<Timed>(); });
    t->invoke("NoSuchThing", 0.1f);
    // The name is checked when invoke is called, so an unknown one never enters the queue.
    EXPECT_EQ(f.engine.scheduler().pendingInvokes(), 0u);
    EXPECT_FALSE(t->call("NoSuchThing"));
    // The text "5" is converted to the number that Add takes, leaving the counter at 5.
    EXPECT_TRUE(t->call("Add", lv::Value{std::string("5")}));
    EXPECT_EQ(t->counter, 5);
}
