/*
 * Checks when components wake, start, stop and disappear, and how objects are found, copied and
 * ordered. Probes write their callbacks into a shared journal, and tests clear it between steps so
 * that each comparison covers one step. Waking and enabling happen while a scene opens or an
 * object is activated; starting waits for a frame, and destruction for the end of one.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "support/EngineFixture.h"

using lv::test::EngineFixture;
using lv::test::Probe;

namespace {

// Keeps the entries that begin with the prefix, in their original order. Searching backwards from
// position 0 can match at the very beginning alone, so this is a starts-with test. Callers include
// the dot, so "a." does not also pick up a label such as "ab".
std::vector<std::string> only(const std::vector<std::string>& journal, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& j : journal) {
        if (j.rfind(prefix, 0) == 0) out.push_back(j);
    }
    return out;
}

}  // namespace

TEST(Lifecycle, SceneWakesEveryObjectThenStartsBeforeTheFirstUpdate) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    f.open([&](lv::Scene& s) {
        auto& a = s.createObject("a").addComponent<Probe>();
        a.journal = &journal;
        a.label = "a";
        // Built inside the builder: nothing wakes until the whole scene exists.
        EXPECT_TRUE(journal.empty());
        auto& b = s.createObject("b").addComponent<Probe>();
        b.journal = &journal;
        b.label = "b";
    });
    // Each object is woken and enabled as a pair before the next one's turn, in order of creation.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.awake", "a.onEnable", "b.awake", "b.onEnable"}));
    journal.clear();
    // Frames of 0.02 seconds bring one fixed step each, so the second frame repeats the first
    // without the start.
    f.frames(2, 0.02f);
    EXPECT_EQ(only(journal, "a."),
              (std::vector<std::string>{"a.start", "a.fixedUpdate", "a.update", "a.lateUpdate",
                                        "a.fixedUpdate", "a.update", "a.lateUpdate"}));
}

TEST(Lifecycle, InactiveObjectsWakeOnlyWhenFirstActivated) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    lv::GameObject* parent = nullptr;
    f.open([&](lv::Scene& s) {
        parent = &s.createObject("parent");
        // The parent is switched off before the child exists, so the child is inactive through its
        // parent although its own flag was not touched.
        parent->setActive(false);
        auto& child = s.createObject("child", parent);
        auto& p = child.addComponent<Probe>();
        p.journal = &journal;
    });
    f.frames(3);
    EXPECT_TRUE(journal.empty());
    // Waking happens inside this call; the entries are there before any frame has run.
    parent->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake", "p.onEnable"}));
    journal.clear();
    // Switching off and on again repeats the enable and disable calls but not awake, which belongs
    // to the first activation.
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.onDisable", "p.onEnable"}));
}

TEST(Lifecycle, DisabledComponentWakesButDoesNotStartOrUpdate) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    Probe* p = nullptr;
    f.open([&](lv::Scene& s) {
        p = &s.createObject("o").addComponent<Probe>();
        p->journal = &journal;
        // The object itself is active, so the component still wakes, but being disabled it gets
        // neither onEnable nor a start.
        p->setEnabled(false);
    });
    f.frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake"}));
    journal.clear();
    // Enabling reports at once, while the start that was held back comes with the next frame,
    // which makes it the second entry.
    p->setEnabled(true);
    f.frames(1);
    EXPECT_EQ(only(journal, "p.")[0], "p.onEnable");
    EXPECT_EQ(only(journal, "p.")[1], "p.start");
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    std::vector<std::string> journal;  // outlives the engine, which reports its teardown
    EngineFixture f;
    lv::GameObject* victim = nullptr;
    // Asks for the destruction from within its own update. It does not call the base update and
    // has no journal, so the entries come from the victim alone.
    struct Killer : Probe {
        lv::GameObject* target = nullptr;
        void update() override {
            if (target) {
                engine().destroy(*target);
                // Still whole until the frame ends.
                EXPECT_FALSE(target->destroyed());
                // Cleared so that a later update does not ask again with a pointer to an object
                // that no longer exists.
                target = nullptr;
            }
        }
    };
    f.open([&](lv::Scene& s) {
        victim = &s.createObject("victim");
        auto& p = victim->addComponent<Probe>();
        p.journal = &journal;
        s.createObject("child", victim);
        s.createObject("killer").addComponent<Killer>().target = victim;
    });
    // Taken while the object still exists. Afterwards the raw pointer dangles, whereas the handle
    // can be asked and answers null.
    lv::ObjectHandle handle = victim->handle();
    f.frames(1);
    EXPECT_EQ(f.engine.resolve(handle), nullptr);
    // A destroyed object takes its children with it.
    EXPECT_EQ(f.engine.activeScene()->find("child", true), nullptr);
    // The victim may still finish the frame's callbacks, but nothing from it may follow onDestroy.
    EXPECT_EQ(journal.back(), "p.onDestroy");
}

TEST(Lifecycle, SingleInstanceIsFoundByClassAcrossOpenAndKeptScenes) {
    EngineFixture f;
    lv::GameObject* keeper = nullptr;
    f.open(
        [&](lv::Scene& s) {
            keeper = &s.createObject("keeper");
            keeper->addComponent<Probe>().label = "kept";
        },
        "First");
    // Opening "Second" below replaces the first scene; the keeper survives because it was set
    // aside here.
    f.engine.dontDestroyOnLoad(*keeper);
    f.open([](lv::Scene& s) { s.createObject("other"); }, "Second");
    ASSERT_NE(f.engine.findObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(f.engine.findObjectOfType<Probe>()->label, "kept");
    // Looking up by the type's name must give the very same component as looking up by class.
    EXPECT_EQ(f.engine.findObjectOfType("Probe"), f.engine.findObjectOfType<Probe>());
    EXPECT_EQ(f.engine.activeSceneName(), "Second");
}

TEST(Lifecycle, InstantiateCopiesTheSubtreeAndRemapsInnerReferences) {
    EngineFixture f;
    lv::GameObject* original = nullptr;
    lv::GameObject* outsider = nullptr;
    f.open([&](lv::Scene& s) {
        outsider = &s.createObject("outsider");
        original = &s.createObject("prefab");
        auto& inner = s.createObject("inner", original);
        auto& p = original->addComponent<Probe>();
        p.counter = 7;
        p.buddy = &inner;
        // One reference points inside the subtree being copied and one outside it, so the two
        // cases of the remapping can be told apart.
        p.friends = {&inner, outsider};
    });
    lv::GameObject& copy = f.engine.instantiate(*original, lv::Vec3{1, 2, 3}, lv::Quat::identity());
    auto* p = copy.getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->counter, 7);
    // The copy must refer to its own inner object. Keeping the pointer to the original's child
    // would tie the two together.
    EXPECT_EQ(p->buddy, copy.child(0));
    EXPECT_EQ(p->friends[0], copy.child(0));
    // The outsider was not copied, so the reference to it stays as it was.
    EXPECT_EQ(p->friends[1], outsider);
    EXPECT_EQ(copy.transform().position(), (lv::Vec3{1, 2, 3}));
    EXPECT_EQ(copy.child(0)->name(), "inner");
}

TEST(Lifecycle, SiblingIndexAndChildByIndexFollowTheOrder) {
    EngineFixture f;
    f.open([](lv::Scene& s) {
        auto& root = s.createObject("root");
        for (const char* n : {"a", "b", "c"}) s.createObject(n, &root);
    });
    lv::GameObject* root = f.engine.find("root");
    ASSERT_NE(root, nullptr);
    // Moving c to the front turns a, b, c into c, a, b, which pushes b from index 1 to 2.
    root->child(2)->setSiblingIndex(0);
    EXPECT_EQ(root->child(0)->name(), "c");
    EXPECT_EQ(root->findChild("b")->siblingIndex(), 2);
    // Three children have the indices 0 to 2; one past the end gives null instead of failing.
    EXPECT_EQ(root->child(3), nullptr);
}
