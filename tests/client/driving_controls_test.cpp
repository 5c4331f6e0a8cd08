#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "fieldwork/CutterControllerHold.h"
#include "fieldwork/TreeCode.h"
#include "flight/HeliController.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "support/ClientFixture.h"
#include "tutorial/Tutorial.h"
#include "tutorial/WalkingCharacter.h"

namespace lv {
namespace {

// The level scenes' own on-screen controls worked with the mouse in the window, as a player
// would: pressed where they are drawn, held, dragged and let go.
class DrivingControlsTest : public test::ClientFixture {
protected:
    // A player past both tutorials (or, fresh, one who has not seen them) on `scene`.
    void openLevel(const std::string& scene, int level, bool fresh = false) {
        namespace K = ProgressKeys;
        ProgressStore& store = *host->platform().store;
        store.setInt(K::LevelReal, level);
        store.setInt(K::Level, level);
        store.setInt(K::clear, level);
        store.setInt(K::OtherThanAttach, 2);
        store.setInt(K::droneindex, fresh ? 1 : 9);
        store.setInt(K::car, fresh ? 0 : 6);
        if (!fresh) {
            store.setInt(K::TutorialPref, 2);
            store.setInt(K::TutorialPrefdRONE, 2);
        }
        ASSERT_TRUE(host->open(scene));
        // Past the level's opening: its sound, the vehicle switched on, the objective shown.
        draw(150);
    }
    GameObject* find(const char* name) {
        Scene* s = host->engine().activeScene();
        return s ? s->find(name, true) : nullptr;
    }
    void click(const char* name) {
        GameObject* o = find(name);
        Button* b = o ? o->getComponent<Button>() : nullptr;
        ASSERT_TRUE(b && b->click()) << name;
        draw(2);
    }
    // The middle of a widget as the window shows it (pixels, y down).
    Vec2 middleOf(const char* name) {
        GameObject* o = find(name);
        const RectLayout* layout = o ? o->getComponent<RectLayout>() : nullptr;
        EXPECT_TRUE(layout) << name << " has no place on screen";
        if (!layout) return {};
        const Rect r =
            layout->worldRect(Vec2{static_cast<float>(width), static_cast<float>(height)});
        return {r.x + r.width / 2, static_cast<float>(height) - (r.y + r.height / 2)};
    }
    static void mouse(Uint32 type, Vec2 p) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = static_cast<int>(p.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
        }
        SDL_PushEvent(&e);
    }
    void press(Vec2 p) {
        mouse(SDL_MOUSEMOTION, p);
        mouse(SDL_MOUSEBUTTONDOWN, p);
    }
    void release(Vec2 p) { mouse(SDL_MOUSEBUTTONUP, p); }
    VehicleService& vehicles() { return *host->platform().vehicles; }
    static void key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
};

TEST_F(DrivingControlsTest, AHeldFlightButtonFliesTheDroneAndLettingGoStopsIt) {
    openLevel("4", 25);
    click("ObjectiveClose");
    HeliController* heli = host->engine().findObjectOfType<HeliController>();
    ASSERT_TRUE(heli && heli->slidval);
    // Throttle up by dragging the slider's handle, then let it lift off and climb.
    const Vec2 slider = middleOf("ThrottleSlider");
    GameObject* sliderObject = find("ThrottleSlider");
    const float half =
        sliderObject->getComponent<RectLayout>()->worldRect({float(width), float(height)}).width /
        2;
    press({slider.x + half * 0.6f, slider.y});
    draw(3);
    release({slider.x + half * 0.6f, slider.y});
    draw(120);
    ASSERT_GT(heli->slidval->value(), 0.3f);
    ASSERT_TRUE(heli->_takeOff);

    const Vec3 before = heli->transform().position();
    const Vec3 ahead = heli->transform().forward();
    const Vec2 forward = middleOf("ForwardButton");
    press(forward);
    draw(90);
    EXPECT_TRUE(heli->forwardpressed) << "the button is held as long as the mouse is";
    const Vec3 moved = heli->transform().position() - before;
    EXPECT_GT(moved.x * ahead.x + moved.z * ahead.z, 1.0f)
        << "held forward, the drone flies forward";
    release(forward);
    draw(1);
    // Released, the button lets go at once, as a key would: no tap's burst after the hold.
    EXPECT_FALSE(heli->forwardpressed);
    EXPECT_FLOAT_EQ(heli->_input[3], 0.0f);
}

TEST_F(DrivingControlsTest, TheWalkingStickWalksThePlayerWhileDragged) {
    openLevel("1", 2, true);
    Tutorial* tutorial = host->engine().findObjectOfType<Tutorial>();
    ASSERT_TRUE(tutorial && tutorial->ThirdPErsonController);
    if (GameObject* dialog = tutorial->GotItThirdPErsonDialog;
        dialog && dialog->activeInHierarchy()) {
        click("WalkDialogGotIt");
    }
    draw(60);  // the walker is placed beside the tractor first
    WalkingCharacter* walker = tutorial->ThirdPErsonController->getComponent<WalkingCharacter>();
    ASSERT_TRUE(walker && walker->gameObject().activeInHierarchy());
    const Vec3 before = walker->transform().position();
    const Vec3 ahead = walker->transform().forward();
    const Vec2 stick = middleOf("WalkJoystick");
    press(stick);
    draw(1);
    mouse(SDL_MOUSEMOTION, {stick.x, stick.y - 80});  // pushed up: forward
    draw(60);
    EXPECT_GT(walker->joystickForward, 0.5f);
    const Vec3 moved = walker->transform().position() - before;
    EXPECT_GT(moved.x * ahead.x + moved.z * ahead.z, 1.0f)
        << "the stick pushed up walks the player forward";
    release({stick.x, stick.y - 80});
    draw(2);
    EXPECT_FLOAT_EQ(walker->joystickForward, 0.0f) << "let go, the stick recentres";
    EXPECT_FLOAT_EQ(walker->joystickTurn, 0.0f);
}

// Each control mode shows its own steering, and each works with the mouse alone.
TEST_F(DrivingControlsTest, PedalsAndTheSteeringOfEachModeDriveTheTractor) {
    openLevel("2", 28);
    click("ObjectiveClose");
    VehicleController* tractor = vehicles().activePlayerVehicle();
    ASSERT_TRUE(tractor);
    const Vec2 pedal = middleOf("Accelerate");
    press(pedal);
    draw(60);
    EXPECT_GT(tractor->forwardSpeedKmh(), 3.0f) << "the held accelerator drives";
    release(pedal);
    draw(1);
    EXPECT_FLOAT_EQ(vehicles().throttle(), 0.0f);

    struct Mode {
        ControlMode mode;
        const char* shown;
        const char* hidden;
    };
    for (const Mode& m : {Mode{ControlMode::Buttons, "SteerRight", "SteeringWheel"},
                          Mode{ControlMode::SteeringWheel, "SteeringWheel", "SteerRight"},
                          Mode{ControlMode::Tilt, "TiltMarker", "SteerRight"}}) {
        SCOPED_TRACE(controlModeName(m.mode));
        vehicles().setControlMode(m.mode);
        draw(2);
        ASSERT_TRUE(find(m.shown)->activeInHierarchy());
        EXPECT_FALSE(find(m.hidden)->activeInHierarchy());
        // Steer right: the button, the wheel's top dragged clockwise, or the pointer held to
        // the right low in the window.
        Vec2 from = middleOf(m.shown), to = from;
        if (m.mode == ControlMode::SteeringWheel) {
            from.y -= 80;
            to = {from.x + 80, from.y + 80};
        } else if (m.mode == ControlMode::Tilt) {
            from = to = {static_cast<float>(width) * 0.8f, static_cast<float>(height) * 0.7f};
        }
        press(from);
        draw(1);
        mouse(SDL_MOUSEMOTION, to);
        draw(2);
        EXPECT_GT(vehicles().steer(), 0.4f);
        release(to);
        draw(2);
        EXPECT_FLOAT_EQ(vehicles().steer(), 0.0f);
    }
}

// The tutorial teaches steering with the left and right buttons, which the wheel and tilt modes
// hide: there a turn let go past half to one side counts as a tap of that side's button, and so
// does a drive key let go; a button the game has locked takes no tap.
TEST_F(DrivingControlsTest, LettingGoOfATurnOrAKeyTapsThatSidesButton) {
    openLevel("2", 28);
    click("ObjectiveClose");
    Button* right = find("SteerRight")->getComponent<Button>();
    int taps = 0;
    right->onClick.add([&taps] { ++taps; });

    vehicles().setControlMode(ControlMode::SteeringWheel);
    draw(2);
    Vec2 top = middleOf("SteeringWheel");
    top.y -= 80;
    press(top);
    draw(1);
    mouse(SDL_MOUSEMOTION, {top.x + 80, top.y + 80});  // a quarter turn clockwise
    draw(1);
    release({top.x + 80, top.y + 80});
    draw(1);
    EXPECT_EQ(taps, 1) << "the wheel let go after a right turn";

    press(top);
    draw(1);
    mouse(SDL_MOUSEMOTION, {top.x + 20, top.y + 2});  // a small turn is no tap
    draw(1);
    release({top.x + 20, top.y + 2});
    draw(1);
    EXPECT_EQ(taps, 1);

    right->interactable = false;  // as a tutorial step locks it
    press(top);
    draw(1);
    mouse(SDL_MOUSEMOTION, {top.x + 80, top.y + 80});
    draw(1);
    release({top.x + 80, top.y + 80});
    draw(1);
    EXPECT_EQ(taps, 1) << "a locked button takes no tap";
    right->interactable = true;

    vehicles().setControlMode(ControlMode::Buttons);
    draw(2);
    key(SDL_SCANCODE_D, true);
    draw(3);
    EXPECT_EQ(taps, 1) << "a held key is no tap yet";
    key(SDL_SCANCODE_D, false);
    draw(2);
    EXPECT_EQ(taps, 2) << "the key let go";
}

// Keys work the held controls as a thumb would: in the air W climbs through the up button and
// the throttle, D turns through the right button; with the forestry arm's controls up the
// arrows turn and raise the arm instead of driving.
TEST_F(DrivingControlsTest, KeysHoldTheDronesButtonsAndTheArmsControls) {
    openLevel("4", 25);
    click("ObjectiveClose");
    HeliController* heli = host->engine().findObjectOfType<HeliController>();
    ASSERT_TRUE(heli && heli->slidval);
    key(SDL_SCANCODE_W, true);
    key(SDL_SCANCODE_D, true);
    draw(3);
    EXPECT_TRUE(heli->uppressed);
    EXPECT_TRUE(heli->rightPressed);
    EXPECT_FLOAT_EQ(heli->slidval->value(), 1.0f);
    key(SDL_SCANCODE_W, false);
    key(SDL_SCANCODE_D, false);
    draw(2);
    EXPECT_FALSE(heli->uppressed) << "let go, the button is up at once";
    EXPECT_FALSE(heli->rightPressed);
    EXPECT_FLOAT_EQ(heli->slidval->value(), 0.0f) << "the throttle back in the middle holds height";

    openLevel("10", 33);
    click("ObjectiveClose");
    TreeCode* tree = host->engine().findObjectOfType<TreeCode>();
    ASSERT_TRUE(tree);
    tree->MAchineControllerREct();
    draw(1);
    CutterControllerHold* up = find("ArmUp")->getComponent<CutterControllerHold>();
    VehicleController* machine = vehicles().activePlayerVehicle();
    ASSERT_TRUE(up && machine);
    key(SDL_SCANCODE_UP, true);
    draw(20);
    EXPECT_TRUE(up->held);
    EXPECT_FLOAT_EQ(machine->inputThrottle, 0.0f) << "the arrows work the arm, not the wheels";
    key(SDL_SCANCODE_UP, false);
    draw(2);
    EXPECT_FALSE(up->held);
}

}  // namespace
}  // namespace lv
