/*
 * Checks the tutorial in its tractor and drone forms, and the texts both draw from. Each case sets
 * the store and language, builds a scene through TutorialFixture, then calls the tutorial's button
 * handlers and reads hints, usable controls, time scale and stored progress. Store values have to
 * be in place before build(), because the tutorial has already started when it returns. Fixtures
 * are made anew for each table row, so taught-once flags do not carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/RigidbodyConstraints.h"
#include "flight/HeliController.h"
#include "platform/store/ProgressKeys.h"
#include "tutorial/TutorialFixture.h"

using lv::Tutorial;
using lv::test::TutorialFixture;

namespace {

bool frozen(const lv::Rigidbody& body) {
    // Compares with the whole mask, so a body held along one axis only does not count as frozen.
    return (body.constraints & lv::RigidbodyConstraints::FreezePosition) ==
           lv::RigidbodyConstraints::FreezePosition;
}

void setSpeedKmh(lv::Rigidbody& body, float kmh) {
    // Velocity is in metres per second: 5.2 km/h becomes about 1.44.
    body.setVelocity(lv::Vec3{0, 0, kmh / 3.6f});
}

}  // namespace

TEST(TractorTutorial, AFreshStoreLocksPauseAndFreezesTheTractorUntilTheWalkEnds) {
    TutorialFixture f;
    f.build([](Tutorial& t) { t.firstLEvel = true; });
    EXPECT_TRUE(f.tutorial->IsItTutorial);
    EXPECT_EQ(f.hint(), "hint 0");
    // This counts unscaled time, so the wait would end even if the tutorial stopped the game
    // clock.
    f.seconds(1.0f);
    EXPECT_FALSE(f.pause->interactable) << "no panel is up, yet the walk keeps pause locked";
    EXPECT_TRUE(f.settings->interactable);
    EXPECT_TRUE(frozen(*f.body));
    // Rotation stays free: only the position is held.
    EXPECT_EQ(f.body->constraints & lv::RigidbodyConstraints::FreezeRotation, 0);

    f.tutorial->TurningOnVehicleandTurnOffThirdPErson();
    f.frames(1);
    EXPECT_FALSE(frozen(*f.body));
    EXPECT_TRUE(f.pause->interactable);
}

TEST(TractorTutorial, ADoneTutorialLeavesPauseAndTheTractorAlone) {
    TutorialFixture f;
    // With 1 stored, the same level flag as in the test above no longer starts the tutorial.
    f.store.setInt(lv::ProgressKeys::TutorialPref, 1);
    f.build([](Tutorial& t) { t.firstLEvel = true; });
    f.seconds(1.0f);
    EXPECT_FALSE(f.tutorial->IsItTutorial);
    EXPECT_TRUE(f.pause->interactable);
    EXPECT_FALSE(frozen(*f.body));
    EXPECT_EQ(f.hint(), "") << "the hint label stays as the scene left it";
}

TEST(TractorTutorial, DrivingStepsTeachOnceAndOnlyAbove5Kmh) {
    struct Case {
        const char* op;
        std::size_t flag;
        std::string hint;
        std::vector<bool> usable;  // controls 0-4 after the step
    };
    // In each row the new hint's number is also the control left usable beside control 0: "hint 4"
    // goes with controls 0 and 4.
    const Case cases[] = {
        {"RAceButtonClicked", 0, "hint 1", {true, true, false, false, false}},
        {"BrakeButtonClicked", 1, "hint 4", {true, false, false, false, true}},
        {"LeftButtonClickedRace", 2, "hint 2", {true, false, true, false, false}},
        {"RightButtonClickedRace", 3, "hint 3", {true, false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        TutorialFixture f;
        // Six controls: the five that driving steps switch, and the attach button at index 5.
        f.build([](Tutorial& t) { t.firstLEvel = true; }, 6);
        // 4.99 must teach nothing and 5.2 must teach. Neither sits on 5 itself, where the division
        // by 3.6 could round either way.
        setSpeedKmh(*f.body, 5.0f - 0.01f);
        f.tutorial->call(c.op);
        EXPECT_FALSE(f.tutorial->onetime[c.flag]);
        EXPECT_EQ(f.hint(), "hint 0");
        EXPECT_EQ(f.usable(), std::vector<bool>(6, true));

        setSpeedKmh(*f.body, 5.2f);
        f.tutorial->call(c.op);
        EXPECT_TRUE(f.tutorial->onetime[c.flag]);
        EXPECT_EQ(f.hint(), c.hint);
        std::vector<bool> expected = c.usable;
        expected.push_back(true);  // the attach button is not the driving steps' business
        EXPECT_EQ(f.usable(), expected);

        // Taught once: a later press changes nothing.
        f.tutorial->TutorialText->text = "later";
        // Switches everything back on, so a second lesson would show up as controls going off
        // again.
        for (lv::Button* b : f.controls) b->interactable = true;
        f.tutorial->call(c.op);
        EXPECT_EQ(f.hint(), "later");
        EXPECT_EQ(f.usable(), std::vector<bool>(6, true));
    }
}

TEST(TractorTutorial, TheCameraStepNeedsNoSpeedAndAfterTheTutorialNothingTeaches) {
    TutorialFixture f;
    f.build([](Tutorial& t) { t.firstLEvel = true; }, 6);
    // Starts from all off, so the controls the step turns on can be told from those it leaves
    // alone: 0 to 4 come on, 5 stays off.
    for (lv::Button* b : f.controls) b->interactable = false;
    f.tutorial->CameraButtonClicked();
    EXPECT_EQ(f.hint(), "hint 5");
    EXPECT_EQ(f.usable(), (std::vector<bool>{true, true, true, true, true, false}));

    f.tutorial->IsItTutorial = false;
    // Well above the limit of 5, so only the cleared IsItTutorial can be what stops the lesson.
    setSpeedKmh(*f.body, 20.0f);
    f.tutorial->RAceButtonClicked();
    EXPECT_FALSE(f.tutorial->onetime[0]);
}

namespace {

struct DroneTutorial : TutorialFixture {
    lv::HeliController* heli = nullptr;

    void buildDrone() {
        // Has to come before build(), as the tutorial reads its progress when it starts.
        store.setInt(lv::ProgressKeys::TutorialPref, 4);
        build([this](Tutorial& t) {
            t.fourthLEvel = true;
            // Created while the scene is being built, so the tutorial already has its helicopter
            // when it starts.
            lv::GameObject& o = t.scene().createObject("Helicopter");
            heli = &o.addComponent<lv::HeliController>();
            heli->setEnabled(false);  // only its flags are read here
            t.HelicoptertcontrollerScreipt = heli;
        });
    }
    // Sets the flight state directly, with no flying; call it after buildDrone(), since heli is
    // null before.
    void at(bool takenOff, float height) {
        heli->_takeOff = takenOff;
        heli->transform().setPosition(lv::Vec3{0, height, 0});
    }
};

}  // namespace

TEST(DroneTutorial, FlightStepsWaitForTakeOffAndForAHeightOf6) {
    struct Case {
        const char* op;
        std::size_t flag;
        bool takenOff;
        float height;
        bool teaches;
    };
    // Up needs only take-off, so 0.5 is high enough. The others also need a height of at least 6:
    // left teaches at 6.0 but not at 5.9, and not at 10 while still on the ground.
    const Case cases[] = {
        {"UpButtonClicked", 0, false, 10.0f, false},
        {"UpButtonClicked", 0, true, 0.5f, true},  // any height once off the ground
        {"LeftButtonClicked", 1, false, 10.0f, false},
        {"LeftButtonClicked", 1, true, 5.9f, false},
        {"LeftButtonClicked", 1, true, 6.0f, true},
        {"RightButtonClicked", 2, true, 5.0f, false},
        {"BottomButtonClicked", 3, true, 5.0f, false},
        {"ForwardButtonClicked", 4, true, 7.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " at " + std::to_string(c.height));
        DroneTutorial f;
        f.buildDrone();
        f.at(c.takenOff, c.height);
        f.tutorial->call(c.op);
        EXPECT_EQ(f.tutorial->onetime[c.flag], c.teaches);
        if (c.teaches) {
            EXPECT_NE(f.hint(), "hint 6");
        } else {
            // "hint 6" is what the drone tutorial shows at the start, so it still stands when
            // nothing was taught.
            EXPECT_EQ(f.hint(), "hint 6");
        }
    }
}

TEST(DroneTutorial, RepeatedLeftPressesInTheAirTeachOnce) {
    DroneTutorial f;
    f.buildDrone();
    f.at(true, 8.0f);
    f.tutorial->LeftButtonClicked();
    EXPECT_EQ(f.hint(), "hint 2");
    // The left lesson leaves controls 0, 2, 6 and 7 usable and switches the other four off.
    EXPECT_EQ(f.usable(), (std::vector<bool>{true, false, true, false, false, false, true, true}));
    f.tutorial->TutorialText->text = "later";
    // A repeated lesson would switch this control off again, so its staying on shows that the
    // second press did nothing.
    f.controls[1]->interactable = true;
    f.tutorial->LeftButtonClicked();
    EXPECT_EQ(f.hint(), "later");
    EXPECT_TRUE(f.controls[1]->interactable);
}

TEST(DroneTutorial, TheFirstPauseRecordsTheTutorialAsSeen) {
    DroneTutorial f;
    f.buildDrone();
    EXPECT_TRUE(f.tutorial->IsItTutorialforDrone);
    EXPECT_FALSE(f.pause->interactable);
    EXPECT_FALSE(f.store.hasKey(lv::ProgressKeys::TutorialPrefdRONE));
    // The panel comes up within this time and sets the time scale to 0. The wait still ends
    // because it counts unscaled time.
    f.seconds(1.1f);
    EXPECT_EQ(f.engine.time().timeScale, 0.0f);
    EXPECT_TRUE(f.tutorial->tutorialImg->gameObject().activeSelf());
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::TutorialPrefdRONE), 2);
    EXPECT_TRUE(f.tutorial->IsItTutorialforDrone) << "it runs on in this visit";
    f.seconds(2.0f);
    EXPECT_EQ(f.store.getInt(lv::ProgressKeys::TutorialPrefdRONE), 2) << "recorded once";

    // The store is in memory and belongs to its fixture, so the second visit has to be given the
    // recorded 2 by hand.
    DroneTutorial again;
    again.store.setInt(lv::ProgressKeys::TutorialPrefdRONE, 2);
    again.buildDrone();
    // Longer than the 1.1 seconds that brought up the panel in the first visit, so a pause would
    // have shown by now.
    again.seconds(1.5f);
    EXPECT_FALSE(again.tutorial->IsItTutorialforDrone);
    EXPECT_EQ(again.engine.time().timeScale, 1.0f);
    EXPECT_FALSE(again.tutorial->tutorialImg->gameObject().activeSelf());
    EXPECT_EQ(again.store.getInt(lv::ProgressKeys::TutorialPrefdRONE), 2);
}

TEST(TutorialTexts, ArabicIsShapedOnceAndBothListsReadFromIt) {
    const std::string first = "اضغط زر التثبيت";
    const std::string second = "انتهى الحقل";
    TutorialFixture f;
    f.localization.setCurrentLanguage("Arabic");
    f.build([&](Tutorial& t) {
        t.firstLEvel = true;
        // The text is split at each "+", and the one at the end yields an empty last entry: two
        // phrases give three entries. The Japanese text below has none at the end and gives two.
        t.ArrabicComma = first + "+" + second + "+";
        t.JapneseComma = "一+二";
    });
    // Shaped with the same shaper the platform hands out, so the lists must match entry for entry.
    const std::vector<std::string> shaped{f.shaper.shape(first), f.shaper.shape(second), ""};
    ASSERT_NE(shaped[0], first) << "the shaper must change Arabic for this check to mean anything";
    EXPECT_EQ(f.tutorial->MsgToShowArabic, shaped);
    EXPECT_EQ(f.tutorial->TutorialMsg, shaped);
    EXPECT_EQ(f.tutorial->TutorialStrings, shaped);
    EXPECT_EQ(f.tutorial->TutorialTextLatest->text, shaped[0]);
    EXPECT_EQ(f.hint(), shaped[0]);
    // Japanese is split into its own list even though Arabic is the current language.
    EXPECT_EQ(f.tutorial->MsgToShowJapnese, (std::vector<std::string>{"一", "二"}));
}

TEST(TutorialTexts, OtherLanguagesShareOneListAndUnknownOnesKeepEnglish) {
    struct Case {
        const char* language;
        std::vector<std::string> expectedHints;
    };
    // Names are matched by case, so "japanese" finds its list and "Japanese" does not. An empty
    // list here means that the English texts are expected to stay.
    const Case cases[] = {
        {"French", {"fr 0", "fr 1"}},
        {"japanese", {"ja 0", "ja 1"}},
        {"Japanese", {}},  // not one of the nine: English stays
        {"English", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TutorialFixture f;
        f.localization.setCurrentLanguage(c.language);
        std::vector<std::string> english;
        f.build([&](Tutorial& t) {
            t.TutorialStringFrench = {"fr 0", "fr 1"};
            t.JapneseComma = "ja 0+ja 1";
            // Copied before the tutorial starts and may replace the list, so it holds "hint 0" to
            // "hint 10".
            english = t.TutorialMsg;
        });
        const auto& want = c.expectedHints.empty() ? english : c.expectedHints;
        EXPECT_EQ(f.tutorial->TutorialMsg, want);
        // Left out for English, where the panel list keeps its own "panel" texts and differs from
        // the hints.
        if (!c.expectedHints.empty()) {
            EXPECT_EQ(f.tutorial->TutorialStrings, want);
        }
    }
}

TEST(TractorTutorial, PanelStepsFlipMoveAndEndOnTheObjective) {
    TutorialFixture f;
    lv::GameObject* objective = nullptr;
    f.build([&](Tutorial& t) {
        t.firstLEvel = true;
        t.LengthOfInitialTutorial = 3;
        // Steps are counted by got-it clicks: the second click shows the flipped picture, and the
        // sixth hides the objective.
        t.forflipindex = {2};
        t.TurnOfObjectiveIndex = {6};
        t.NormalImg = "normal";
        t.FlipImg = "flipped";
        t.alltutPos = {{0, 0, 0}, {10, 20, 0}, {30, 40, 0}, {50, 60, 0}};
        t.NormalTutorialImageChar = &t.scene().createObject("Normal");
        t.FlippedTutorialImageChar = &t.scene().createObject("Flipped");
        objective = &t.scene().createObject("Objective");
        // Starts hidden, so finding it active later proves that the last panel step showed it.
        objective->setActive(false);
        t.ObjectivePanel = objective;
    });
    lv::Tutorial& t = *f.tutorial;
    t.gotItMessageClick();
    EXPECT_EQ(t.TutorialTextLatest->text, "panel 1");
    EXPECT_EQ(t.tutorialImg->sprite, "normal");
    // The first click moves on to step 1, so text and position both come from index 1, not 0.
    EXPECT_EQ(t.tutorialImg->transform().localPosition(), (lv::Vec3{10, 20, 0}));
    EXPECT_EQ(f.engine.time().timeScale, 0.0f);
    t.gotItMessageClick();
    EXPECT_EQ(t.tutorialImg->sprite, "flipped");
    EXPECT_TRUE(t.FlippedTutorialImageChar->activeSelf());
    EXPECT_FALSE(t.NormalTutorialImageChar->activeSelf());
    // With the length raised to 4, the third click shows an ordinary step and the fourth closes
    // the panel, shows the objective and lets time run again.
    t.LengthOfInitialTutorial = 4;  // one more step, after the flipped one
    t.gotItMessageClick();
    EXPECT_EQ(t.tutorialImg->sprite, "normal");
    EXPECT_FALSE(t.FlippedTutorialImageChar->activeSelf());
    EXPECT_TRUE(t.NormalTutorialImageChar->activeSelf());
    t.gotItMessageClick();
    EXPECT_FALSE(t.tutorialImg->gameObject().activeSelf());
    EXPECT_TRUE(objective->activeSelf());
    EXPECT_EQ(f.engine.time().timeScale, 1.0f);
    EXPECT_EQ(t.tutorialImg->sprite, "normal");
    // A later got-it listed as objective-free hides the objective again.
    t.gotItMessageClick();
    EXPECT_TRUE(objective->activeSelf());
    t.gotItMessageClick();
    EXPECT_FALSE(objective->activeSelf());
}
