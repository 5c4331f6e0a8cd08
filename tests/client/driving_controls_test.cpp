#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameHost.h"
#include "client/AdsView.h"
#include "client/FontSet.h"
#include "client/LabelCache.h"
#include "client/PlayerInput.h"
#include "client/TapTargets.h"
#include "client/TextShaper.h"
#include "client/VehicleControls.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "fieldwork/CutterControllerHold.h"
#include "fieldwork/TreeCode.h"
#include "flight/HeliController.h"
#include "garage/MapScroll.h"
#include "garage/levenew.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "support/ClientFixture.h"
#include "support/TempDir.h"
#include "tutorial/Tutorial.h"
#include "tutorial/WalkingCharacter.h"

namespace lv {
namespace {

// The level scenes' own on-screen controls worked by pointers, as a player would: pressed
// where the layout puts them, held, dragged and let go. The input bridge is tried against the
// widget layout without drawing, so a test costs the game's frames and nothing more.
class DrivingControlsTest : public ::testing::Test {
protected:
    static constexpr int width = 1280, height = 720;

    DrivingControlsTest() {
        HostOptions o;
        o.dataDir = dir.path().string();
        host = std::make_unique<GameHost>(o);
        input = std::make_unique<PlayerInput>(*host, taps, controls, ads);
        input->setScreen(screen());
    }
    static Vec2 screen() { return {static_cast<float>(width), static_cast<float>(height)}; }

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
    // The client's frame without its drawing: the input between frames, the game's frame, and
    // where the widgets are now.
    void draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            input->beforeFrame();
            host->frame(1.0f / 60.0f);
            taps.collect(host->engine(), screen());
            VehicleService* v = host->platform().vehicles;
            input->setControlsShown((v && v->activePlayerVehicle()) ||
                                    host->engine().findObjectOfType<HeliController>());
        }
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
        const Rect r = layout->worldRect(screen());
        return {r.x + r.width / 2, static_cast<float>(height) - (r.y + r.height / 2)};
    }
    // The mouse is pointer 0; fingers have ids of their own.
    void press(Vec2 p, int pointer = PlayerInput::kMouse) { input->pointerDown(pointer, p); }
    void move(Vec2 p, int pointer = PlayerInput::kMouse) { input->pointerMove(pointer, p); }
    void release(Vec2 p, int pointer = PlayerInput::kMouse) { input->pointerUp(pointer, p); }
    VehicleService& vehicles() { return *host->platform().vehicles; }
    void key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.type = e.type;
        e.key.keysym.scancode = code;
        input->handle(e, {});
    }

    test::TempDir dir;
    std::unique_ptr<GameHost> host;
    TapTargets taps;
    VehicleControls controls;
    FontSet fonts{{}};
    TextShaper shaper{fonts};
    LabelCache labels{shaper};
    AdsView ads{labels};
    std::unique_ptr<PlayerInput> input;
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
    move({stick.x, stick.y - 80});  // pushed up: forward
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
            // low and right of the middle, below the level's panels and left of the pedals
            from = to = {static_cast<float>(width) * 0.7f, static_cast<float>(height) * 0.88f};
        }
        press(from);
        draw(1);
        move(to);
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
    move({top.x + 80, top.y + 80});  // a quarter turn clockwise
    draw(1);
    release({top.x + 80, top.y + 80});
    draw(1);
    EXPECT_EQ(taps, 1) << "the wheel let go after a right turn";

    press(top);
    draw(1);
    move({top.x + 20, top.y + 2});  // a small turn is no tap
    draw(1);
    release({top.x + 20, top.y + 2});
    draw(1);
    EXPECT_EQ(taps, 1);

    right->interactable = false;  // as a tutorial step locks it
    press(top);
    draw(1);
    move({top.x + 80, top.y + 80});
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

// Each finger holds a control of its own: a thumb on the accelerator while the other turns
// the wheel; a finger that lands on a wheel already held takes nothing from it; free fingers on
// open ground reach the game as touches with their own ids.
TEST_F(DrivingControlsTest, TwoFingersAccelerateAndSteerAtOnce) {
    openLevel("2", 28);
    click("ObjectiveClose");
    VehicleController* tractor = vehicles().activePlayerVehicle();
    ASSERT_TRUE(tractor);
    vehicles().setControlMode(ControlMode::SteeringWheel);
    draw(2);
    const Vec3 heading = tractor->transform().forward();
    const Vec2 pedal = middleOf("Accelerate");
    Vec2 top = middleOf("SteeringWheel");
    top.y -= 80;
    press(pedal, 1);
    press(top, 2);
    move({top.x + 80, top.y + 80}, 2);  // a quarter turn clockwise
    draw(90);
    EXPECT_FLOAT_EQ(vehicles().throttle(), 1.0f);
    EXPECT_GT(vehicles().steer(), 0.4f);
    EXPECT_GT(tractor->forwardSpeedKmh(), 3.0f);
    const Vec3 now = tractor->transform().forward();
    EXPECT_LT(now.x * heading.x + now.z * heading.z, 0.99f) << "driven with the wheel turned";

    press(top, 3);  // a third finger on the held wheel
    move({top.x - 80, top.y + 80}, 3);
    draw(1);
    EXPECT_GT(vehicles().steer(), 0.4f) << "the wheel stays with the finger that holds it";
    release({top.x - 80, top.y + 80}, 3);

    release(pedal, 1);
    draw(1);
    EXPECT_FLOAT_EQ(vehicles().throttle(), 0.0f) << "the pedal let go";
    EXPECT_GT(vehicles().steer(), 0.4f) << "while the other finger still steers";
    release({top.x + 80, top.y + 80}, 2);
    draw(1);
    EXPECT_FLOAT_EQ(vehicles().steer(), 0.0f);

    // Above the controls, in the sky: open ground.
    press({640, 60}, 4);
    press({700, 80}, 5);
    draw(1);
    const Input& in = host->engine().input();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.getTouch(0).fingerId + in.getTouch(1).fingerId, 9);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    move({600, 60}, 4);
    draw(1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in.getTouch(0).position.x, 600.0f);
    release({600, 60}, 4);
    release({700, 80}, 5);
    draw(1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    draw(1);
    EXPECT_EQ(in.touchCount(), 0);
}

// The one test that goes through the window: two fingers as SDL reports them from a touch
// screen, held at once on the drawn controls, and the wheel drawn turned under the second.
class DrivingControlsOnScreenTest : public test::ClientFixture {
protected:
    static void finger(Uint32 type, SDL_FingerID id, Vec2 p, Vec2 screen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = p.x / screen.x;
        e.tfinger.y = p.y / screen.y;
        SDL_PushEvent(&e);
    }
    Vec2 middleOf(const char* name) {
        GameObject* o = host->engine().activeScene()->find(name, true);
        const RectLayout* layout = o ? o->getComponent<RectLayout>() : nullptr;
        if (!layout) return {};
        const Rect r = layout->worldRect({float(width), float(height)});
        return {r.x + r.width / 2, static_cast<float>(height) - (r.y + r.height / 2)};
    }
    float luminance(Vec2 p) const {
        const std::size_t i = (static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(p.x)) *
                              4;
        return 0.3f * rgba[i] + 0.59f * rgba[i + 1] + 0.11f * rgba[i + 2];
    }
    float radiusOf(const char* name) {
        GameObject* o = host->engine().activeScene()->find(name, true);
        const Rect r = o->getComponent<RectLayout>()->worldRect({float(width), float(height)});
        return std::min(r.width, r.height) * 0.5f;
    }
};

TEST_F(DrivingControlsOnScreenTest, TouchScreenFingersHoldThrottleWhileTheWheelTurns) {
    namespace K = ProgressKeys;
    ProgressStore& store = *host->platform().store;
    for (auto [key, value] : {std::pair{K::LevelReal, 28},
                              {K::Level, 28},
                              {K::clear, 28},
                              {K::OtherThanAttach, 2},
                              {K::droneindex, 9},
                              {K::car, 6},
                              {K::TutorialPref, 2},
                              {K::TutorialPrefdRONE, 2}}) {
        store.setInt(key, value);
    }
    ASSERT_TRUE(host->open("2"));
    draw(150);
    GameObject* close = host->engine().activeScene()->find("ObjectiveClose", true);
    ASSERT_TRUE(close && close->getComponent<Button>()->click());
    VehicleService& vehicles = *host->platform().vehicles;
    vehicles.setControlMode(ControlMode::SteeringWheel);
    draw(2);
    const Vec2 screen{float(width), float(height)};
    const Vec2 pedal = middleOf("Accelerate"), wheel = middleOf("SteeringWheel");
    // The wheel's dark mark sits on its rim at the top, and a quarter turn takes it right.
    const float rim = radiusOf("SteeringWheel") * 0.85f;
    const Vec2 topMark{wheel.x, wheel.y - rim}, rightMark{wheel.x + rim, wheel.y};
    const float topBefore = luminance(topMark), rightBefore = luminance(rightMark);
    finger(SDL_FINGERDOWN, 7, pedal, screen);
    finger(SDL_FINGERDOWN, 8, {wheel.x, wheel.y - 80}, screen);
    draw(1);
    finger(SDL_FINGERMOTION, 8, {wheel.x + 80, wheel.y}, screen);  // a quarter turn clockwise
    draw(30);
    EXPECT_FLOAT_EQ(vehicles.throttle(), 1.0f);
    EXPECT_GT(vehicles.steer(), 0.4f);
    EXPECT_GT(luminance(topMark), topBefore + 40) << "the mark left the top";
    EXPECT_LT(luminance(rightMark), rightBefore - 40) << "and is drawn on the right";
    finger(SDL_FINGERUP, 7, pedal, screen);
    finger(SDL_FINGERUP, 8, {wheel.x + 80, wheel.y}, screen);
    draw(1);
    EXPECT_FLOAT_EQ(vehicles.throttle(), 0.0f);
    EXPECT_FLOAT_EQ(vehicles.steer(), 0.0f);
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

// On the level map a press that travels slides the map and chooses nothing; a tap still
// chooses its level.
TEST_F(DrivingControlsTest, OnTheLevelMapAPressThatTravelsSlidesTheMapInsteadOfChoosing) {
    host->platform().store->setInt(ProgressKeys::clear, 20);
    ASSERT_TRUE(host->open("LevelSelect"));
    draw(2);
    MapScroll* scroll = host->engine().findObjectOfType<MapScroll>();
    levenew* map = host->engine().findObjectOfType<levenew>();
    ASSERT_TRUE(scroll && map && map->LoadingObj);
    const float before = scroll->offset;
    const Vec2 stop = middleOf("18");
    press(stop);
    draw(1);
    for (int i = 1; i <= 5; ++i) {
        move({stop.x - 40.0f * static_cast<float>(i), stop.y});
        draw(1);
    }
    release({stop.x - 200.0f, stop.y});
    draw(2);
    EXPECT_FALSE(map->LoadingObj->activeSelf()) << "the drag chose the level it began on";
    EXPECT_GT(scroll->offset, before + 150.0f) << "dragged left, the map slides on";

    const Vec2 tapped = middleOf("19");
    press(tapped);
    draw(1);
    release(tapped);
    draw(2);
    EXPECT_TRUE(map->LoadingObj->activeSelf()) << "a tap chooses its level";
    EXPECT_EQ(host->platform().store->getInt(ProgressKeys::LevelReal), 19);
}

}  // namespace
}  // namespace lv
