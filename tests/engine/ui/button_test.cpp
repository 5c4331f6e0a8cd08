/*
 * Checks what a button click runs and when it is refused. A shared scene wires a button under a
 * canvas and panel to a receiver elsewhere in the scene; tests then alter the button or its action
 * list, click, and read the receiver's counters. Actions are looked up by class and operation name
 * when clicked, so a bad entry shows up as a warning during the click and not when it is added.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Receiver.h"
#include "support/EngineFixture.h"

using lv::Button;
using lv::test::EngineFixture;
using lv::test::Receiver;
using lv::test::WarnCapture;

namespace {

// The fixture is the first member, so it is destroyed last; the raw pointers refer to objects its
// engine owns and are good only while those objects live.
struct ButtonScene {
    EngineFixture f;
    lv::GameObject* canvasObject = nullptr;
    lv::Canvas* canvas = nullptr;
    Button* button = nullptr;
    Receiver* receiver = nullptr;

    ButtonScene() {
        f.open([&](lv::Scene& s) {
            canvasObject = &s.createObject("MainCanvas");
            canvas = &canvasObject->addComponent<lv::Canvas>();
            auto& panel = s.createObject("Panel", canvasObject);
            button = &s.createObject("PlayButton", &panel).addComponent<Button>();
            receiver = &s.createObject("Logic").addComponent<Receiver>();
        });
        // This action is present in every test using the scene, so those that count other effects
        // either clear it or expect one extra hit.
        button->onClick.add(receiver->gameObject(), "Receiver", "Hit");
    }
};

}  // namespace

TEST(Button, ClickDoesNothingWhenItCannotBeWorked) {
    struct Case {
        const char* what;
        // Captureless lambdas convert to this plain function pointer, so a case can act only on
        // the scene passed to it.
        void (*spoil)(ButtonScene&);
    };
    const Case cases[] = {
        {"not interactable", [](ButtonScene& b) { b.button->interactable = false; }},
        {"own object inactive", [](ButtonScene& b) { b.button->gameObject().setActive(false); }},
        {"parent inactive",
         [](ButtonScene& b) { b.button->gameObject().parent()->setActive(false); }},
        {"component disabled", [](ButtonScene& b) { b.button->setEnabled(false); }},
        {"canvas hidden", [](ButtonScene& b) { b.canvas->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        // A fresh scene per case keeps one spoiled state from hiding the next.
        ButtonScene b;
        c.spoil(b);
        EXPECT_FALSE(b.button->click()) << c.what;
        EXPECT_EQ(b.receiver->hits, 0) << c.what;
    }
    // The unspoiled scene proves the refusals above came from the spoiling and not from faulty
    // wiring.
    ButtonScene ok;
    EXPECT_TRUE(ok.button->click());
    EXPECT_EQ(ok.receiver->hits, 1);
}

TEST(Button, ActionsReachOperationsByClassNameWithTheirArguments) {
    ButtonScene b;
    b.button->onClick.add(b.receiver->gameObject(), "Receiver", "Add", 5)
        .add(b.receiver->gameObject(), "Receiver", "Say", std::string("hello"));
    int plain = 0;
    b.button->onClick.add([&] { ++plain; });
    ASSERT_TRUE(b.button->click());
    // The hit comes from the constructor's action, which still runs beside the three added here.
    EXPECT_EQ(b.receiver->hits, 1);
    EXPECT_EQ(b.receiver->total, 5);
    EXPECT_EQ(b.receiver->words, std::vector<std::string>{"hello"});
    EXPECT_EQ(plain, 1);
}

TEST(Button, BrokenActionsAreLoggedAndSkippedWithoutStoppingTheRest) {
    ButtonScene b;
    lv::GameObject* doomed = nullptr;
    doomed = &b.f.engine.activeScene()->createObject("Doomed");
    doomed->addComponent<Receiver>();
    Button& button = *b.button;
    button.onClick.clear();
    button.onClick.add(*doomed, "Receiver", "Hit")
        .add(b.receiver->gameObject(), "NoSuchClass", "Hit")
        .add(b.receiver->gameObject(), "Receiver", "NoSuchOp")
        .add(b.receiver->gameObject(), "Receiver", "Add", 2);
    b.f.engine.destroy(*doomed);
    // The frame lets the destruction finish, so the first action's target is really gone when
    // clicked.
    b.f.frames(1);

    // Capturing starts after the setup, so the count of three covers the click alone: one warning
    // per broken action.
    WarnCapture warnings;
    ASSERT_TRUE(button.click());
    EXPECT_EQ(b.receiver->total, 2);
    EXPECT_EQ(warnings.lines.size(), 3u);
    EXPECT_TRUE(warnings.mentions("no target"));
    EXPECT_TRUE(warnings.mentions("NoSuchClass"));
    EXPECT_TRUE(warnings.mentions("NoSuchOp"));
}

TEST(Button, GameObjectSetActiveActionSwitchesTheTarget) {
    ButtonScene b;
    lv::GameObject& panel = *b.button->gameObject().parent();
    lv::GameObject& other = b.f.engine.activeScene()->createObject("SettingPanel");
    b.button->onClick.clear();
    b.button->onClick.add(other, "GameObject", "SetActive", false);
    ASSERT_TRUE(b.button->click());
    EXPECT_FALSE(other.activeSelf());
    EXPECT_TRUE(panel.activeSelf());
}

TEST(Button, ActionAddedDuringAClickRunsFromTheNextClick) {
    ButtonScene b;
    Button& button = *b.button;
    int late = 0;
    // The first click adds an incrementer that does not run yet, leaving 0. The second runs that
    // one and adds another, which waits in turn, so late is 1 and not 2.
    button.onClick.add([&] { button.onClick.add([&] { ++late; }); });
    button.click();
    EXPECT_EQ(late, 0);
    button.click();
    EXPECT_EQ(late, 1);
}
