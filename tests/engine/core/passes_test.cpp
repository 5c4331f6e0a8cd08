/*
 * Checks the order in which a frame calls its hooks and which components take part in them. Small
 * component classes override selected hooks and write to one journal, which is then compared entry
 * by entry. Within a pass the scene's order decides, not the order of waking, and starts are
 * handed out both before and after the fixed step. The last test follows searches by class through
 * activation, destruction and scene changes, which depend on the same set of live components.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "support/EngineFixture.h"

using lv::test::EngineFixture;
using lv::test::Probe;
using Journal = std::vector<std::string>;

namespace {

// Takes part in the animation pass only.
class AnimateOnly : public lv::Component {
    LV_COMPONENT(AnimateOnly)
public:
    Journal* journal = nullptr;
    // There is no null check, so the journal must be set before the first frame runs.
    void animate() override { journal->push_back("a.animate"); }
};
LV_REFLECT(AnimateOnly)
void AnimateOnly::reflect(lv::TypeBuilder<AnimateOnly>&) {}

// Takes part in the after-update pass only, through a private override.
class LateOnly : public lv::Component {
    LV_COMPONENT(LateOnly)
public:
    Journal* journal = nullptr;

private:
    // The hook is private here, so the engine has to reach it through the base class.
    void lateUpdate() override { journal->push_back("l.lateUpdate"); }
};
LV_REFLECT(LateOnly)
void LateOnly::reflect(lv::TypeBuilder<LateOnly>&) {}

// Declared without LV_COMPONENT, adding a hook its base does not override.
struct AnimatedProbe : Probe {
    void animate() override { note("animate"); }
};

// Adds a component during its first update.
struct Spawner : Probe {
    bool spawned = false;
    void update() override {
        // The base call keeps this component's own "update" entry in the journal.
        Probe::update();
        if (spawned) return;
        // Set before the new object is created, so that one object is spawned and not one per
        // frame.
        spawned = true;
        auto& p = scene().createObject("spawned").addComponent<Probe>();
        // The scene is already running, so the new probe has woken by this line with its journal
        // still null. That is why no "new.awake" is expected.
        p.journal = journal;
        p.label = "new";
    }
};

// Switches objects on from its start.
struct Waker : Probe {
    std::vector<lv::GameObject*> wake;
    void start() override {
        Probe::start();
        for (lv::GameObject* o : wake) o->setActive(true);
    }
};

// Activity is set before the component is added, so an inactive probe does not wake early. The
// label names both the object and its entries, and the journal is kept by address and must outlive
// the scene.
Probe& probe(lv::Scene& s, const char* label, Journal& journal, bool active = true) {
    auto& o = s.createObject(label);
    o.setActive(active);
    auto& p = o.addComponent<Probe>();
    p.journal = &journal;
    p.label = label;
    return p;
}

}  // namespace

TEST(Passes, EachClassIsCalledInTheHooksItOverridesInTheScenesOrder) {
    Journal journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    f.open([&](lv::Scene& s) {
        s.createObject("a").addComponent<AnimateOnly>().journal = &journal;
        probe(s, "p", journal);
        s.createObject("l").addComponent<LateOnly>().journal = &journal;
        auto& ap = s.createObject("ap").addComponent<AnimatedProbe>();
        ap.journal = &journal;
        ap.label = "ap";
    });
    journal.clear();
    f.frames(1, 0.02f);
    // Each pass finishes for all components before the next begins. AnimatedProbe appears in
    // "animate" as well as in the hooks it inherits, while the two single-hook classes appear once
    // each.
    EXPECT_EQ(journal, (Journal{"p.start", "ap.start", "p.fixedUpdate", "ap.fixedUpdate",
                                "p.update", "ap.update", "a.animate", "ap.animate", "p.lateUpdate",
                                "l.lateUpdate", "ap.lateUpdate"}));
}

TEST(Passes, ComponentAddedDuringUpdateStartsAndRunsFromTheNextFrame) {
    Journal journal;
    EngineFixture f;
    f.open([&](lv::Scene& s) {
        auto& sp = s.createObject("s").addComponent<Spawner>();
        sp.journal = &journal;
        sp.label = "s";
    });
    journal.clear();
    f.frames(1, 0.01f);
    // A frame of 0.01 seconds is half a fixed step, so no fixedUpdate is due yet. The new object
    // exists already but has had neither a start nor a late update in this frame.
    EXPECT_EQ(journal, (Journal{"s.start", "s.update", "s.lateUpdate"}));
    ASSERT_NE(f.engine.find("spawned"), nullptr);
    journal.clear();
    f.frames(1, 0.01f);
    // The second half step completes 0.02 seconds and brings the fixed update. The newcomer's
    // start comes first, ahead of all other work in the frame.
    EXPECT_EQ(journal, (Journal{"new.start", "s.fixedUpdate", "new.fixedUpdate", "s.update",
                                "new.update", "s.lateUpdate", "new.lateUpdate"}));
}

TEST(Passes, StartsFollowTheScenesOrderNotTheOrderOfWaking) {
    Journal journal;
    EngineFixture f;
    lv::GameObject* first = nullptr;
    f.open([&](lv::Scene& s) {
        first = &probe(s, "a", journal, false).gameObject();
        lv::GameObject& before = probe(s, "e", journal, false).gameObject();
        auto& w = s.createObject("w").addComponent<Waker>();
        w.journal = &journal;
        w.label = "w";
        probe(s, "y", journal);
        lv::GameObject& after = probe(s, "z", journal, false).gameObject();
        // Woken by w's start: e comes before w in the scene, z after it.
        w.wake = {&before, &after};
    });
    first->setActive(true);  // wakes after w and y, but comes first in the scene
    // The wake-up entries are dropped here, so the list below begins with the first start.
    journal.clear();
    // The fixed step between the frame's two start passes shows which pass started what.
    f.frames(1, 0.02f);
    // The first start pass goes forward through the scene: z lies ahead of w and is still picked
    // up, while e lies behind it and has to wait. The second pass, after the fixed step, starts e,
    // which therefore has no fixedUpdate in this frame but does get its update.
    EXPECT_EQ(journal, (Journal{"a.start",       "w.start",       "e.awake",       "e.onEnable",
                                "z.awake",       "z.onEnable",    "y.start",       "z.start",
                                "a.fixedUpdate", "w.fixedUpdate", "y.fixedUpdate", "z.fixedUpdate",
                                "e.start",       "a.update",      "e.update",      "w.update",
                                "y.update",      "z.update",      "a.lateUpdate",  "e.lateUpdate",
                                "w.lateUpdate",  "y.lateUpdate",  "z.lateUpdate"}));
}

TEST(Passes, StartsOnceHoweverOftenSwitchedAndNeverWhenGoneFirst) {
    Journal journal;
    EngineFixture f;
    Probe* p = nullptr;
    Probe* q = nullptr;
    f.open([&](lv::Scene& s) {
        p = &probe(s, "p", journal);
        q = &probe(s, "q", journal);
    });
    // The switching ends with the probe enabled and happens before any frame, so several enables
    // fall into the wait for a single start.
    for (bool on : {false, true, false, true}) p->setEnabled(on);
    // q woke and waits for its start, switched off; then its object goes.
    q->gameObject().setActive(false);
    f.engine.destroy(q->gameObject());
    f.frames(1, 0.01f);
    // What the first frame wrote is discarded. The two frames after it must show no further start
    // from p and nothing at all from q.
    journal.clear();
    f.frames(2, 0.01f);
    EXPECT_EQ(journal,
              (Journal{"p.fixedUpdate", "p.update", "p.lateUpdate", "p.update", "p.lateUpdate"}));
}

TEST(Passes, FindByClassFollowsActivationAdditionsDestroysAndScenes) {
    Journal journal;
    EngineFixture f;
    lv::GameObject* one = nullptr;
    lv::GameObject* two = nullptr;
    // Returns a word instead of dereferencing null, so a search that finds nothing fails as a
    // readable comparison.
    auto label = [&](bool includeInactive = false) {
        Probe* p = f.engine.findObjectOfType<Probe>(includeInactive);
        return p ? p->label : std::string("none");
    };
    // Joins the labels in the order found, each followed by a space, which is why the expected
    // strings end in one.
    auto labels = [&] {
        std::vector<Probe*> all;
        f.engine.findObjectsOfType<Probe>(all);
        std::string out;
        for (Probe* p : all) out += p->label + " ";
        return out;
    };
    f.open(
        [&](lv::Scene& s) {
            one = &probe(s, "one", journal, false).gameObject();
            two = &probe(s, "two", journal).gameObject();
            // A derived class must be found both under its own type and as a Probe, as "three" is
            // further down.
            auto& three = s.createObject("three").addComponent<AnimatedProbe>();
            three.label = "three";
        },
        "First");
    EXPECT_EQ(label(), "two");
    EXPECT_EQ(label(true), "one");
    ASSERT_NE(f.engine.findObjectOfType<AnimatedProbe>(), nullptr);
    EXPECT_EQ(f.engine.findObjectOfType<AnimatedProbe>()->label, "three");
    // Once active, "one" is found ahead of "two" because it comes first in the scene.
    one->setActive(true);
    EXPECT_EQ(label(), "one");
    f.engine.destroy(*one);
    EXPECT_EQ(label(), "one") << "gone only at the end of the frame";
    f.frames(1);
    EXPECT_EQ(label(), "two");
    two->getComponent<Probe>()->setEnabled(false);
    EXPECT_EQ(label(), "two") << "a disabled component on an active object is found";
    // Added to the open scene outside its builder; the search must notice it without a frame in
    // between.
    lv::GameObject& four = f.engine.activeScene()->createObject("four");
    four.addComponent<Probe>().label = "four";
    two->setActive(false);
    EXPECT_EQ(label(), "three");
    EXPECT_EQ(labels(), "three four ");
    f.engine.dontDestroyOnLoad(four);
    EXPECT_EQ(label(), "four") << "the kept objects are looked at first";
    // The new scene replaces "two" and "three", while "four" was set aside and stays ahead of the
    // newcomer.
    f.open([&](lv::Scene& s) { s.createObject("five").addComponent<Probe>().label = "five"; },
           "Second");
    EXPECT_EQ(labels(), "four five ");
    EXPECT_EQ(f.engine.findObjectOfType<AnimatedProbe>(), nullptr);
    // Asking the scene itself leaves out the kept objects, so it finds "five" where the engine
    // would give "four".
    EXPECT_EQ(f.engine.activeScene()->findObjectOfType<Probe>()->label, "five");
}
