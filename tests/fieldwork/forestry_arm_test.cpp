/*
 * Checks the control of a forestry arm: which part is selected, how far each button turns it and
 * that a separate detector object keeps up with the cutting head. The Arm fixture builds a small
 * chain of parts, wires it to the controller and runs one frame, so tests begin after start-up.
 * Buttons are then called directly, and the angles are read back from the transforms.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "fieldwork/CutterController.h"
#include "support/GameFixture.h"

namespace lv::test {
namespace {

// Compared for exact equality, so the fractions have to match the colour the controller sets.
constexpr Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
// Length of one frame: at 30 degrees a second a part turns by 0.5 degrees.
constexpr float kDt = 1.0f / 60.0f;

// Turret, arm, joint and head hang one below the other, so turning one carries those after it. The
// follower stands outside the chain and moves only if the controller moves it.
struct Arm : GameFixture {
    CutterController* cutter = nullptr;
    GameObject* turret = nullptr;
    GameObject* arm = nullptr;
    GameObject* joint = nullptr;
    GameObject* head = nullptr;
    GameObject* follower = nullptr;
    GameObject* buttons[3] = {};

    explicit Arm(int selected = 1) {
        open([&](Scene& s) {
            GameObject& m = s.createObject("Machine");
            turret = &s.createObject("Turret", &m);
            arm = &s.createObject("MainArm", turret);
            joint = &s.createObject("SecondJoint", arm);
            joint->transform().setLocalPosition(Vec3{0.0f, 0.0f, 3.0f});
            head = &s.createObject("Head", joint);
            head->transform().setLocalPosition(Vec3{0.0f, 0.0f, 2.0f});
            follower = &s.createObject("CutterHead");
            cutter = &m.addComponent<CutterController>();
            cutter->MainRotatingBody = turret;
            cutter->mainArm_default = arm;
            cutter->Secon_Arm_Joint = joint;
            cutter->Chain_Machine = head;
            cutter->Collider = follower;
            cutter->ValueOfA = selected;
            // Turret and joint turn by sped times the frame time, while the main arm moves by
            // speedx, 2 degrees, on each press. The clamps are signed degrees.
            cutter->sped = 30.0f;
            cutter->speedx = 2.0f;
            cutter->minClamp = -10.0f;
            cutter->maxClamp = 40.0f;
            for (int i = 0; i < 3; ++i) {
                buttons[i] = &s.createObject("Button" + std::to_string(i + 1));
                // Gray is neither of the colours expected later, so a white button shows that the
                // controller has written it.
                buttons[i]->addComponent<Image>().color = Color::gray();
            }
            cutter->Button1 = buttons[0];
            cutter->Button2 = buttons[1];
            cutter->Button3 = buttons[2];
        });
        frames(1);
    }
    Color colorOf(int i) const { return buttons[i]->getComponent<Image>()->color; }
};

TEST(CutterController, SelectedPartIsYellowAndOthersWhite) {
    Arm a(2);
    EXPECT_EQ(a.colorOf(0), Color::white());
    EXPECT_EQ(a.colorOf(1), kYellow);
    EXPECT_EQ(a.colorOf(2), Color::white());
    a.cutter->buttonControlBodyPart(3);
    EXPECT_EQ(a.cutter->ValueOfA, 3);
    EXPECT_EQ(a.colorOf(1), Color::white());
    EXPECT_EQ(a.colorOf(2), kYellow);
    // A part that does not exist is remembered but changes no colour.
    a.cutter->buttonControlBodyPart(4);
    EXPECT_EQ(a.cutter->ValueOfA, 4);
    EXPECT_EQ(a.colorOf(2), kYellow);
}

// A press adds or takes 2 degrees and then clamps: 39 goes to 41 and is held at 40, -9 goes to -11
// and is held at -10. The tilt must be made signed first, because -10 reads back as 350, and 352
// would be clamped to 40 instead of giving -8.
TEST(CutterController, MainArmStaysWithinItsLimits) {
    struct Case {
        float from;  // degrees of tilt, signed
        bool down;
        float expected;
    };
    for (const Case c :
         {Case{40.0f, true, 40.0f}, Case{39.0f, true, 40.0f}, Case{40.0f, false, 38.0f},
          Case{-10.0f, false, -10.0f}, Case{-9.0f, false, -10.0f}, Case{-10.0f, true, -8.0f},
          Case{5.0f, true, 7.0f}}) {
        Arm a(2);
        a.arm->transform().setLocalEulerAngles(Vec3{c.from, 0.0f, 0.0f});
        if (c.down) {
            a.cutter->DownRotation();
        } else {
            a.cutter->UpRotation();
        }
        EXPECT_NEAR(a.cutter->xRotation, c.expected, 1e-3f) << c.from << (c.down ? " down" : " up");
        const float x = a.arm->transform().localEulerAngles().x;
        // Brings the angle back to signed degrees, so 350 is compared as -10.
        EXPECT_NEAR(x > 180.0f ? x - 360.0f : x, c.expected, 1e-3f) << c.from;
    }
}

TEST(CutterController, ArmButtonsOnlyMoveTheSelectedPart) {
    {
        Arm a(3);
        // With part 3 selected, the turret buttons must leave the turret untouched.
        a.cutter->LeftRoatation();
        a.cutter->Rightoatation();
        EXPECT_EQ(a.turret->transform().localRotation(), Quat::identity());
        // The joint turns by sped x frame time x (q - 1) with q the x of its rotation (0 here).
        a.cutter->UpRotation();
        // With q = 0 the turn is 30 x 1/60 x (0 - 1) = -0.5 degrees, which reads as 359.5.
        EXPECT_NEAR(a.joint->transform().localEulerAngles().x, 360.0f - 30.0f * kDt, 1e-3f);
        EXPECT_EQ(a.arm->transform().localRotation(), Quat::identity());
    }
    {
        Arm a(1);
        a.cutter->UpRotation();
        a.cutter->DownRotation();
        EXPECT_EQ(a.arm->transform().localRotation(), Quat::identity());
        EXPECT_EQ(a.joint->transform().localRotation(), Quat::identity());
        a.cutter->LeftRoatation();
        EXPECT_NEAR(a.turret->transform().localEulerAngles().y, 360.0f - 30.0f * kDt, 1e-3f);
        a.cutter->Rightoatation();
        // The first press about undoes the left turn; the second takes the turret just past zero,
        // so it reads between 0 and 1 instead of near 360.
        a.cutter->Rightoatation();
        EXPECT_GT(a.turret->transform().localEulerAngles().y, 0.0f);
        EXPECT_LT(a.turret->transform().localEulerAngles().y, 1.0f);
        // The main-arm buttons work whatever part is selected, and square the arm's yaw and roll.
        a.arm->transform().setLocalEulerAngles(Vec3{10.0f, 20.0f, 5.0f});
        a.cutter->localeulerangleCode();
        EXPECT_NEAR(a.arm->transform().localEulerAngles().x, 12.0f, 1e-3f);
        EXPECT_NEAR(a.arm->transform().localEulerAngles().y, 0.0f, 1e-3f);
        // Two presses the other way take the tilt from 12 to 8.
        a.cutter->localeulerangleCodeq();
        a.cutter->localeulerangleCodeq();
        EXPECT_NEAR(a.arm->transform().localEulerAngles().x, 8.0f, 1e-3f);
    }
}

TEST(CutterController, DetectorFollowsTheCuttingHead) {
    Arm a(2);
    a.cutter->DownRotation();
    a.turret->transform().setLocalEulerAngles(Vec3{0.0f, 90.0f, 0.0f});
    // The follower is updated by the frame, not by the button, so it is compared only after one
    // has run. Moving both arm and turret makes position and rotation differ from the starting
    // pose.
    a.frames(1);
    EXPECT_LT(Vec3::distance(a.follower->transform().position(), a.head->transform().position()),
              1e-4f);
    EXPECT_LT(Quat::angle(a.follower->transform().rotation(), a.head->transform().rotation()),
              0.01f);
}

}  // namespace
}  // namespace lv::test
