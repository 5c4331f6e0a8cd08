/*
 * Tests when a requested scene load takes effect and what survives it. Scenes are built by
 * lambdas, either registered by name for loading or opened directly through EngineFixture, and the
 * tests then step whole frames. Probe components write their callbacks into a shared journal, so
 * the order of its entries shows what the engine did. Objects marked to be kept leave the loaded
 * scene for the engine's kept scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "support/EngineFixture.h"

using lv::test::EngineFixture;
using lv::test::Probe;

namespace {

// Requests a load from inside update. The override doesn't call Probe::update, so a Loader leaves
// no update entry in the journal.
struct Loader : Probe {
    std::string target;
    bool async = false;
    void update() override {
        if (target.empty()) return;
        if (async) {
            engine().loadSceneAsync(target);
        } else {
            engine().loadScene(target);
        }
        // Makes the request one-shot: after an asynchronous request this component lives on for
        // another frame and would otherwise ask again.
        target.clear();
    }
};

// Keeps its own object across loads as it wakes, as the splash's ad manager does.
struct KeepsItself : Probe {
    void awake() override {
        Probe::awake();
        engine().dontDestroyOnLoad(gameObject());
    }
};

}  // namespace

TEST(SceneLoad, ImmediateLoadReplacesTheSceneAtTheEndOfTheFrame) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    Loader* loader = nullptr;
    f.engine.sceneRegistry().add("Next", [&](lv::Scene& s) {
        auto& p = s.createObject("n").addComponent<Probe>();
        p.journal = &journal;
        p.label = "next";
    });
    f.open([&](lv::Scene& s) {
        loader = &s.createObject("l").addComponent<Loader>();
        loader->journal = &journal;
        loader->label = "old";
    });
    // Gets the start-up entries out of the way, so that after the clear the journal covers the
    // loading frame alone.
    f.frames(1);
    journal.clear();
    loader->target = "Next";
    f.frames(1);
    EXPECT_EQ(f.engine.activeSceneName(), "Next");
    // The old scene finished its frame, then went, then the new one woke.
    std::erase(journal, "old.fixedUpdate");
    // The new object is awake and enabled but has no start entry yet: start waits for a later
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"old.lateUpdate", "old.onDisable", "old.onDestroy",
                                                 "next.awake", "next.onEnable"}));
}

TEST(SceneLoad, AsynchronousLoadKeepsTheOldSceneRunningOneMoreFrame) {
    EngineFixture f;
    Loader* loader = nullptr;
    f.engine.sceneRegistry().add("Next", [](lv::Scene& s) { s.createObject("n"); });
    f.open([&](lv::Scene& s) { loader = &s.createObject("l").addComponent<Loader>(); });
    loader->target = "Next";
    loader->async = true;
    f.frames(1);
    EXPECT_EQ(f.engine.activeSceneName(), "Test");
    EXPECT_TRUE(f.engine.loadPending());
    f.frames(1);
    EXPECT_EQ(f.engine.activeSceneName(), "Next");
}

TEST(SceneLoad, UnknownSceneIsIgnoredAndKeptObjectsSurvive) {
    std::vector<std::string> journal;
    EngineFixture f;
    lv::GameObject* keeper = nullptr;
    f.open([&](lv::Scene& s) {
        keeper = &s.createObject("keeper");
        auto& p = keeper->addComponent<Probe>();
        p.journal = &journal;
        s.createObject("keeperChild", keeper);
    });
    f.engine.dontDestroyOnLoad(*keeper);
    f.engine.loadScene("Nowhere");
    f.frames(1);
    EXPECT_EQ(f.engine.activeSceneName(), "Test");
    f.open([](lv::Scene& s) { s.createObject("x"); }, "Other");
    // The child was never marked itself; it survives because its parent was. The journal prefix
    // "p" below is the label the probe has when none is set.
    EXPECT_EQ(f.engine.find("keeperChild"), keeper->child(0));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.onDestroy"), 0);
}

TEST(SceneLoad, ARootKeepingItselfAsItWakesLetsEveryLaterRootWake) {
    std::vector<std::string> journal;
    EngineFixture f;
    f.open([&](lv::Scene& s) {
        auto& keeper = s.createObject("keeper").addComponent<KeepsItself>();
        keeper.journal = &journal;
        keeper.label = "keeper";
        for (const char* name : {"first", "second"}) {
            auto& p = s.createObject(name).addComponent<Probe>();
            p.journal = &journal;
            p.label = name;
        }
    });
    f.frames(1);
    // A count of 0 would mean a root was skipped when the keeper left the list being woken, and 2
    // that one was woken twice.
    for (const char* seen : {"keeper.awake", "first.awake", "second.awake", "keeper.start",
                             "first.start", "second.start", "first.update"}) {
        EXPECT_EQ(std::count(journal.begin(), journal.end(), seen), 1) << seen;
    }
    EXPECT_EQ(&f.engine.find("keeper")->scene(), &f.engine.keptScene());
}
