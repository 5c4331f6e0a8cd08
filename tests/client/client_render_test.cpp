/*
 * Builds small scenes, renders them through the client and judges the result from pixels,
 * component state and the client's own counters. Each test hands show() a function that fills the
 * scene and gets a picture back; draw() runs further frames on the same scene and returns a fresh
 * one. Input goes into SDL's event queue through click, key, mouse and tap, and is taken up when
 * draw() next runs, so checks on input follow a draw. Widget rectangles count y upwards from the
 * bottom, while pixel samples and mouse positions count downwards from the top, hence flip() and
 * height - y.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>

#include "app/GameHost.h"
#include "client/Client.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/ads/SimulatedAdsPlatform.h"
#include "platform/localization/ArabicShaper.h"
#include "platform/localization/Localization.h"
#include "platform/notices/ToastQueue.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "support/ClientFixture.h"

namespace lv {
namespace {

using ClientRenderTest = test::ClientFixture;

// Tests the ratio between channels more than their level, so a red face passes both in full light
// and in shade: (200, 40, 40) and (70, 20, 20) are both red.
auto isRed = [](int r, int g, int b) { return r > 60 && r > 2 * g && r > 2 * b; };
auto isGreen = [](int r, int g, int b) { return g > 180 && r < 60 && b < 60; };
auto isMagenta = [](int r, int g, int b) { return r > 180 && b > 180 && g < 60; };
auto isBright = [](int r, int g, int b) { return r > 220 && g > 220 && b > 220; };
auto isBlack = [](int r, int g, int b) { return r < 8 && g < 8 && b < 8; };

TEST_F(ClientRenderTest, DrawsTheSkyTheMeshesAndTheUi) {
    auto px = show([](Scene& s) {
        camera(s, Color::black(), true);
        GameObject& box = s.createObject("Box");
        box.transform().setLocalScale({2, 2, 2});
        box.addComponent<MeshRenderer>().setMaterial(
            std::make_shared<Material>("Red", Color{0.9f, 0.1f, 0.1f, 1}));
        GameObject& ground = s.createObject("Ground");
        ground.transform().setPosition({0, -1, 0});
        ground.transform().setLocalScale({40, 1, 40});
        MeshRenderer& g = ground.addComponent<MeshRenderer>();
        g.mesh = MeshKind::Plane;
        g.setMaterial(std::make_shared<Material>("Field", Color{0.4f, 0.6f, 0.2f, 1}));
        GameObject& ui = canvas(s);
        image(widget(s, ui, "Panel", {20, 20}, {200, 100}), Color{0, 1, 0, 1});
        GameObject& label = widget(s, ui, "Title", {900, 600}, {360, 80});
        Text& t = label.addComponent<Text>();
        t.text = "Loamvale";
        t.fontSize = 48;
        t.color = Color::white();
    });
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(height, 720);
    // Flat fills alone would give a handful of colours. More than 20 means the sky's gradient, the
    // shading or the smoothed edges of letters came through as well.
    EXPECT_GT(px.distinctColours(), 20);
    // The box in the middle, lit: red, and not one flat red (faces lit differently).
    EXPECT_GT(px.share(600, 330, 680, 390, isRed), 0.9);
    // The sky above, bluish and brighter towards the horizon.
    const std::uint8_t* top = px.at(640, 2);
    // at() points at the red, green and blue bytes in that order, so this compares blue with red,
    // and the ground check below compares green with blue. Comparing channels keeps the test free
    // of exact shades.
    EXPECT_GT(top[2], top[0]);
    // The ground below the box: green-brown field, not sky.
    const std::uint8_t* low = px.at(640, 700);
    EXPECT_GT(low[1], low[2]);
    // The panel at its layout rectangle, nothing of it outside.
    EXPECT_GT(px.share(25, flip(115), 215, flip(25), isGreen), 0.99);
    EXPECT_EQ(px.count(225, flip(115), 260, flip(25), isGreen), 0);
    // The label: white ink inside its rectangle.
    const int ink = px.count(900, flip(680), 1260, flip(600), isBright);
    // The label's rectangle holds 360 x 80 = 28800 pixels. At least 500 bright ones show that
    // letters were drawn, and fewer than 14400 show that they are letters and not a filled block.
    EXPECT_GT(ink, 500);
    EXPECT_LT(ink, 360 * 80 / 2);
    EXPECT_GT(client->drawnRenderers(), 1);
}

TEST_F(ClientRenderTest, TheSunLightsTheFacesTurnedToIt) {
    auto px = show([](Scene& s) {
        GameObject& cam = s.createObject("Main Camera");
        cam.transform().setPosition({0, 4, -4});
        cam.transform().lookAt({0, 0, 0});
        Camera& c = cam.addComponent<Camera>();
        c.clearFlags = CameraClear::SolidColor;
        c.backgroundColor = Color::black();
        GameObject& sun = s.createObject("Sun");
        // A turn of 90 degrees about x points the light down, so the top of the box faces it
        // squarely and the front face only gets the ambient share.
        sun.transform().setEulerAngles({90, 0, 0});  // straight down
        sun.addComponent<Light>();
        GameObject& box = s.createObject("Box");
        box.transform().setLocalScale({2, 2, 2});
        box.addComponent<MeshRenderer>().setMaterial(
            std::make_shared<Material>("White", Color::white()));
    });
    // Seen from above at 45 degrees: the top face in the upper half, the front face below it.
    auto brightness = [&](int x, int y) {
        // Adds the three channels, so the scale runs from 0 to 765. The limit of 600 below means
        // an average of 200 a channel, and the gap of 150 means 50 a channel.
        const std::uint8_t* p = px.at(x, y);
        return p[0] + p[1] + p[2];
    };
    const int top = brightness(640, 300), front = brightness(640, 420);
    EXPECT_GT(top, 3 * 200);
    EXPECT_LT(front, top - 150);
    EXPECT_GT(front, 0);  // ambient light still shows the shaded face
}

TEST_F(ClientRenderTest, ObjectsOutOfViewAreCulled) {
    show([](Scene& s) {
        camera(s);
        for (int i = 0; i < 10; ++i) {
            GameObject& o = s.createObject("Behind");
            // Ten boxes side by side at z -40, behind the camera. If they were not culled the
            // count would be 11, so the exact 1 below also proves that the visible box is not
            // dropped with them.
            o.transform().setPosition({static_cast<float>(i), 0, -40});
            o.addComponent<MeshRenderer>();
        }
        s.createObject("Seen").addComponent<MeshRenderer>();
    });
    EXPECT_EQ(client->drawnRenderers(), 1);
}

TEST_F(ClientRenderTest, FilledImagesShowOnlyTheirShare) {
    auto px = show([](Scene& s) {
        camera(s);
        GameObject& ui = canvas(s);
        Image& pie = image(widget(s, ui, "Pie", {100, 100}, {200, 200}), Color{1, 0, 1, 1});
        pie.imageType = ImageType::Filled;
        pie.fillMethod = FillMethod::Radial360;
        pie.fillOrigin = 0;  // from the bottom, clockwise: a quarter covers the bottom-left
        pie.setFillAmount(0.25f);
        // The bar spans x 500 to 700, so half of it ends at 600. The samples stop at 595 and start
        // again at 605 to keep clear of the edge itself.
        Image& bar = image(widget(s, ui, "Bar", {500, 100}, {200, 50}), Color{1, 0, 1, 1});
        bar.imageType = ImageType::Filled;
        bar.fillMethod = FillMethod::Horizontal;
        bar.fillOrigin = 0;
        bar.setFillAmount(0.5f);
    });
    // Pie quadrants (y up): bottom-left filled, the other three empty.
    EXPECT_GT(px.share(110, flip(190), 190, flip(110), isMagenta), 0.95);
    // The pie spans 100 to 300 both ways with its centre at (200, 200). Each quadrant is sampled
    // 10 pixels in from the rim and from the centre lines, so smoothing along the cut cannot spoil
    // an exact zero.
    EXPECT_EQ(px.count(210, flip(190), 290, flip(110), isMagenta), 0);
    EXPECT_EQ(px.count(110, flip(290), 190, flip(210), isMagenta), 0);
    EXPECT_EQ(px.count(210, flip(290), 290, flip(210), isMagenta), 0);
    // Bar: the left half only.
    EXPECT_GT(px.share(505, flip(145), 595, flip(105), isMagenta), 0.99);
    EXPECT_EQ(px.count(605, flip(145), 695, flip(105), isMagenta), 0);
}

TEST_F(ClientRenderTest, ToggleGraphicOnlyWhileOn) {
    Toggle* toggle = nullptr;
    auto px = show([&](Scene& s) {
        camera(s);
        GameObject& ui = canvas(s);
        GameObject& t = widget(s, ui, "Sound", {100, 100}, {100, 100});
        toggle = &t.addComponent<Toggle>();
        // A child's position counts from its parent's corner, so {0, 0} with the same size lays
        // the mark exactly over the toggle, at 100 to 200 both ways.
        GameObject& mark = widget(s, t, "Checkmark", {0, 0}, {100, 100});
        image(mark, Color{0, 1, 0, 1});
        toggle->graphic = &mark;
        // A new toggle starts switched on, as the Music toggle in the slider test shows, so it is
        // turned off here before the first picture is taken.
        toggle->setIsOnWithoutNotify(false);
    });
    EXPECT_EQ(px.count(100, flip(200), 200, flip(100), isGreen), 0);
    toggle->setIsOnWithoutNotify(true);
    // The state was changed from code without any event, so the graphic has to follow from the
    // toggle's state when the frame is drawn.
    px = draw();
    EXPECT_GT(px.share(105, flip(195), 195, flip(105), isGreen), 0.99);
}

// Queues a press and a release at one window position, y counted from the top. SDL_PushEvent
// copies the event, so the same struct can be changed and pushed again. Both halves wait in the
// queue together and are handled by the next draw().
void click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
}

TEST_F(ClientRenderTest, ClicksReachTheButtonThePlayerSees) {
    int plays = 0, shop = 0;
    show([&](Scene& s) {
        camera(s);
        GameObject& ui = canvas(s);
        GameObject& play = widget(s, ui, "Play", {100, 100}, {200, 80});
        image(play, Color{0.2f, 0.6f, 0.2f, 1});
        // The counters live in the test body and are captured by reference, so the listener still
        // reaches them after the scene function has returned.
        play.addComponent<Button>().onClick.add([&] { ++plays; });
        // The label on the button takes the tap for it.
        Text& label = widget(s, play, "Label", {0, 0}, {200, 80}).addComponent<Text>();
        label.text = "Play";
        GameObject& locked = widget(s, ui, "Shop", {400, 100}, {200, 80});
        image(locked, Color{0.5f, 0.5f, 0.5f, 1});
        Button& b = locked.addComponent<Button>();
        b.onClick.add([&] { ++shop; });
        b.interactable = false;
        // A panel drawn over the right part of Play hides it from taps there.
        image(widget(s, ui, "Cover", {250, 100}, {100, 80}), Color{0, 0, 0, 0.5f});
    });
    // Play covers x 100 to 300 and y 100 to 180, so height - 140 is its middle row. The cover
    // starts at x 250: 150 hits the bare button, while 280 lies on both and must go to the cover,
    // which was added later.
    click(150, height - 140);
    draw();
    EXPECT_EQ(plays, 1);
    click(280, height - 140);  // on the cover
    draw();
    EXPECT_EQ(plays, 1);
    click(500, height - 140);  // not interactable
    draw();
    EXPECT_EQ(shop, 0);
    click(50, height - 50);  // nothing there
    draw();
    EXPECT_EQ(plays, 1);
}

TEST_F(ClientRenderTest, NoticesShowAsToasts) {
    auto px = show([](Scene& s) { camera(s); });
    // These are window rows counted from the top, so they go to count() without flip(). The area
    // is checked to be black first, so that the bright pixels found later can only come from the
    // notice.
    const int x0 = 400, x1 = 880, y0 = 500, y1 = 620;
    EXPECT_EQ(px.count(x0, y0, x1, y1, [](int r, int g, int b) { return !isBlack(r, g, b); }), 0);
    host->notices().enqueue("Level cleared", 1);
    px = draw();
    EXPECT_GT(px.count(x0, y0, x1, y1, isBright), 100);
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

// Fills in the scancode alone and leaves the key symbol at zero, so these tests depend on the
// physical key and not on a keyboard layout.
void key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

// Pushes one half of a click, so that a test can draw frames or move the pointer between the press
// and the release. click() is for when both belong in the same frame.
void mouse(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// The scene's own pedals and steering are worked with the mouse in driving_controls_test.
TEST_F(ClientRenderTest, KeyboardDrivesThePlayerVehicle) {
    VehicleService* service = VehicleService::of(host->engine());
    // Used when the engine has no vehicle service yet. The engine is handed a plain pointer, so
    // own keeps the service alive while the test body runs.
    std::unique_ptr<VehicleService> own;
    if (!service) {
        own = std::make_unique<VehicleService>(host->engine());
        host->engine().services().provide(own.get());
        service = own.get();
    }
    service->setControlMode(ControlMode::Buttons);
    VehicleController* tractor = nullptr;
    show([&](Scene& s) {
        camera(s);
        tractor = &s.createObject("Tractor").addComponent<VehicleController>();
        tractor->isPlayerVehicle = true;
    });
    // The keys act on whichever vehicle the service regards as the player's. Without this check, a
    // tractor that was never registered would show up below as a keyboard failure.
    ASSERT_EQ(service->activePlayerVehicle(), tractor);

    key(SDL_SCANCODE_W, true);
    key(SDL_SCANCODE_A, true);
    draw();
    EXPECT_FLOAT_EQ(tractor->inputThrottle, 1.0f);
    EXPECT_FLOAT_EQ(tractor->inputSteer, -1.0f);
    // Both keys are let go before a single frame, and that one frame must bring throttle and
    // steering back to zero.
    key(SDL_SCANCODE_W, false);
    key(SDL_SCANCODE_A, false);
    draw();
    EXPECT_FLOAT_EQ(tractor->inputThrottle, 0.0f);  // let go once, then left alone
    EXPECT_FLOAT_EQ(tractor->inputSteer, 0.0f);
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

TEST_F(ClientRenderTest, AdsShowInTheirSlotsAndCloseWithTheButton) {
    // The cast gives null when the host runs on another ads platform, and the assertion then ends
    // the test before the pointer is used.
    auto* ads = dynamic_cast<SimulatedAdsPlatform*>(host->platform().ads);
    ASSERT_NE(ads, nullptr);
    show([](Scene& s) { camera(s); });
    ads->primary().Initialize("app");
    auto banner = ads->primary().CreateBanner("banner-unit", AdSize::banner(), AdPosition::Bottom);
    banner->LoadAd(AdRequest{});
    auto interstitial = ads->primary().CreateInterstitial("interstitial-unit");
    interstitial->LoadAd(AdRequest{});
    // The ads were only asked to load. These frames give them time to finish, and the banner must
    // then appear without a call to show it.
    auto px = draw(3);
    ASSERT_TRUE(banner->displayed());
    // A 320 x 50 banner, one ad pixel a reference pixel, bottom centre.
    auto paper = [](int r, int g, int b) { return r > 240 && g > 240 && b > 230; };
    // At 1280 x 720 the banner covers x 480 to 800 and rows 670 to 720. The sample lies inside
    // that, and the share of 0.6 leaves room for what is printed on the paper. The next check
    // looks left of x 470, so a strip across the whole window would fail.
    EXPECT_GT(px.share(490, 676, 790, 714, paper), 0.6);
    EXPECT_EQ(px.count(100, 660, 470, 712, paper), 0);

    ASSERT_TRUE(interstitial->IsLoaded());
    interstitial->Show();
    px = draw(3);
    // fullScreen() may hold nothing, so its presence is tested before opened is read.
    ASSERT_TRUE(ads->screen().fullScreen() && ads->screen().fullScreen()->opened);
    auto dark = [](int r, int g, int b) { return r < 30 && g < 40 && b < 30; };
    EXPECT_GT(px.share(0, 90, 1280, 160, dark), 0.95);  // over everything, above its card
    click(640, 360);                                    // not the close button: the ad stays
    draw(2);
    EXPECT_TRUE(ads->screen().fullScreen().has_value());
    // Lands at (1232, 48), in the top right corner, where the click has to close the ad. The click
    // in the middle just before shows that other places do not.
    click(1280 - 20 - 28, 20 + 28);
    draw(3);
    EXPECT_FALSE(ads->screen().fullScreen().has_value());
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

TEST_F(ClientRenderTest, ArabicLabelsStandRightAlignedAndOtherLanguagesLeft) {
    const std::string arabic = ArabicShaper().shape("ابدأ اللعب");
    Text* label = nullptr;
    auto build = [&](Scene& s) {
        camera(s);
        GameObject& ui = canvas(s);
        label = &widget(s, ui, "Label", {100, 300}, {800, 80}).addComponent<Text>();
        label->text = arabic;
        label->fontSize = 40;
        label->color = Color::white();
        // The alignment stays left for the whole test. Only the language and the text change, so
        // the move to the right under Arabic has to come from the client.
        label->alignment = TextAlignment::MiddleLeft;
    };
    auto inkLeft = [&](const test::Pixels& px) {
        // The label spans x 100 to 900, and the two helpers split it at its middle, 500. The exact
        // zeros below hold only while the text is shorter than half the label, so a longer text or
        // a larger font would break them.
        return px.count(100, flip(380), 500, flip(300), isBright);
    };
    auto inkRight = [&](const test::Pixels& px) {
        return px.count(500, flip(380), 900, flip(300), isBright);
    };

    host->platform().localization->setCurrentLanguage("Arabic");
    auto px = show(build);
    EXPECT_GT(inkRight(px), 200);
    EXPECT_EQ(inkLeft(px), 0);

    // The scene is kept and the same label is changed in place, which shows that the side is
    // worked out anew for a later frame and not fixed when the scene is built.
    host->platform().localization->setCurrentLanguage("japanese");
    label->text = "ゲームを始める";
    px = draw();
    EXPECT_GT(inkLeft(px), 200);
    EXPECT_EQ(inkRight(px), 0);
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

TEST_F(ClientRenderTest, FunctionKeysOpenTheInspectorAndTheOverlayAndSaveScreenshots) {
    auto px = show([](Scene& s) {
        camera(s);
        GameObject& ui = canvas(s);
        image(widget(s, ui, "Panel", {20, 20}, {200, 100}), Color{0, 1, 0, 1});
    });
    // The green panel stands at the bottom left, in rows 600 to 700, outside the area counted
    // here. Anything lit in that area therefore comes from the inspector or the overlay.
    auto lit = [](int r, int g, int b) { return r + g + b > 60; };
    // Inspector top left, overlay beside it: both start on a black screen.
    EXPECT_EQ(px.count(20, 20, 480, 300, lit), 0);
    key(SDL_SCANCODE_F1, true);
    key(SDL_SCANCODE_F1, false);
    key(SDL_SCANCODE_F3, true);
    key(SDL_SCANCODE_F3, false);
    px = draw(3);
    EXPECT_GT(px.count(20, 20, 480, 300, lit), 5000);
    // The game never sees the client's own keys.
    EXPECT_FALSE(host->engine().input().getKey(KeyCode::F1));

    key(SDL_SCANCODE_F12, true);
    key(SDL_SCANCODE_F12, false);
    // One frame has to be enough both to take the key and to write the file, since the check for
    // it follows at once.
    draw();
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "screenshots" / "loamvale-1.png"));
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

// Queues a full key stroke. Several taps may be queued before one draw() and must then act in the
// order they were pushed, as the focus test expects of Right followed by Space.
void tap(SDL_Scancode code) {
    key(code, true);
    key(code, false);
}

TEST_F(ClientRenderTest, KeyboardFocusWalksTheButtonsAndPressesThem) {
    int left = 0, right = 0, locked = 0;
    auto px = show([&](Scene& s) {
        camera(s);
        GameObject& ui = canvas(s);
        auto button = [&](const char* name, Vec2 pos, int& count, bool interactable) {
            GameObject& o = widget(s, ui, name, pos, {200, 80});
            image(o, Color{0.3f, 0.3f, 0.3f, 1});
            Button& b = o.addComponent<Button>();
            // count is itself a reference to left, locked or right in the test body, so the
            // listener keeps a live counter after this helper has returned.
            b.onClick.add([&count] { ++count; });
            b.interactable = interactable;
        };
        button("Left", {100, 300}, left, true);
        button("Locked", {400, 300}, locked, false);  // skipped: it cannot be worked
        button("Right", {700, 300}, right, true);
    });
    auto ring = [](int r, int g, int b) { return r > 240 && g > 200 && b < 80; };
    EXPECT_EQ(px.count(0, 0, width, height, ring), 0);
    tap(SDL_SCANCODE_RETURN);  // nothing focused yet: the game keeps its key
    px = draw();
    EXPECT_EQ(left + right, 0);

    tap(SDL_SCANCODE_TAB);
    px = draw();
    // Left covers x 100 to 300 and y 300 to 380. The sample reaches 10 pixels further on each
    // side, because the ring lies round the button.
    EXPECT_GT(px.count(90, flip(390), 310, flip(290), ring), 200);  // the ring round Left
    tap(SDL_SCANCODE_RETURN);
    draw();
    EXPECT_EQ(left, 1);
    // From Left, the arrow must pass over Locked at x 400 and stop at Right. If it stopped on
    // Locked, Space would leave right at 0 and the check below would fail.
    tap(SDL_SCANCODE_RIGHT);
    tap(SDL_SCANCODE_SPACE);
    draw();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(locked, 0);
    tap(SDL_SCANCODE_TAB);  // wraps round to the first
    tap(SDL_SCANCODE_RETURN);
    draw();
    EXPECT_EQ(left, 2);
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

// A control that acts while held, as the game's arm and flight buttons do.
class HoldProbe : public Component {
    // Makes the probe a component type of the engine; its reflect() stands after the test, outside
    // the unnamed namespace.
    LV_COMPONENT(HoldProbe)
public:
    // Two separate counters, so that a repeated press, a missing release and a release without a
    // press can be told apart.
    int downs = 0, ups = 0;
    void PointerDown() { ++downs; }
    void PointerUp() { ++ups; }
};

TEST_F(ClientRenderTest, HeldButtonsHearThePressAndTheRelease) {
    HoldProbe* hold = nullptr;
    show([&](Scene& s) {
        camera(s);
        GameObject& ui = canvas(s);
        GameObject& arm = widget(s, ui, "ArmUp", {100, 100}, {120, 120});
        image(arm, Color{0.5f, 0.5f, 0.5f, 1});
        arm.addComponent<Button>();
        hold = &arm.addComponent<HoldProbe>();
    });
    mouse(true, 160, height - 160);
    // The button stays down for three frames, yet one press is expected: the call belongs to the
    // moment of pressing and is not repeated while held.
    draw(3);
    EXPECT_EQ(hold->downs, 1);
    EXPECT_EQ(hold->ups, 0);
    mouse(false, 600, 300);  // released off the button: still a release
    draw();
    EXPECT_EQ(hold->ups, 1);
    // The release is sent to the control that took the press, not to whatever lies under the
    // pointer. This press began on no control, so both counts must stay at 1.
    mouse(true, 600, 300);  // pressing elsewhere tells it nothing
    mouse(false, 600, 300);
    draw();
    EXPECT_EQ(hold->downs, 1);
    EXPECT_EQ(hold->ups, 1);
}

}  // namespace

// Registers the two methods as ops under their own names. The test never calls them directly, so
// the counts show that the client reached them on the pressed object.
inline LV_REFLECT(HoldProbe) inline void HoldProbe::reflect(TypeBuilder<HoldProbe>& t) {
    t.op("PointerDown", &HoldProbe::PointerDown).op("PointerUp", &HoldProbe::PointerUp);
}

}  // namespace lv

namespace lv {
namespace {

TEST_F(ClientRenderTest, ShadowsFallOnTheGroundBelowThings) {
    auto px = show([](Scene& s) {
        GameObject& cam = s.createObject("Main Camera");
        cam.transform().setPosition({0, 10, -10});
        cam.transform().lookAt({0, 0, 0});
        Camera& c = cam.addComponent<Camera>();
        c.clearFlags = CameraClear::SolidColor;
        GameObject& sun = s.createObject("Sun");
        sun.transform().setEulerAngles({90, 0, 0});
        sun.addComponent<Light>();
        GameObject& ground = s.createObject("Ground");
        ground.transform().setLocalScale({30, 1, 30});
        MeshRenderer& g = ground.addComponent<MeshRenderer>();
        g.mesh = MeshKind::Plane;
        g.setMaterial(std::make_shared<Material>("White", Color::white()));
        // A slab held up high: from straight above, its shadow lies right under it.
        GameObject& slab = s.createObject("Slab");
        // The slab is high enough to leave its shadow in view. The line from (4, 0, -0.5) to the
        // camera at (0, 10, -10) passes height 3 at about x 2.8, z -3.35, well in front of the
        // slab round (4, 3, 0).
        slab.transform().setPosition({4, 3, 0});
        slab.transform().setLocalScale({2, 0.2f, 2});
        slab.addComponent<MeshRenderer>().setMaterial(
            std::make_shared<Material>("Grey", Color::gray()));
    });
    auto brightness = [&](Vec3 world) {
        // Repeats the camera's view to find the pixel of a point in the world. The scene leaves
        // the lens at its defaults, so the angle, the near and far planes and the position here
        // must agree with the camera, or the samples land in the wrong place.
        const Mat4 vp = Mat4::perspective(60.0f, 1280.0f / 720.0f, 0.3f, 1000.0f) *
                        Mat4::lookAt({0, 10, -10}, {0, 0, 0});
        const Vec3 ndc = vp.projectPoint(world);
        // Turns the range -1 to 1 into pixels, so 0 becomes column 640. The row below is reversed
        // because it counts from the top.
        const int x = static_cast<int>((ndc.x * 0.5f + 0.5f) * 1280.0f);
        const int y = static_cast<int>((0.5f - ndc.y * 0.5f) * 720.0f);
        const std::uint8_t* p = px.at(x, y);
        return p[0] + p[1] + p[2];
    };
    const int shaded = brightness({4, 0, -0.5f});  // under the slab, seen past its edge
    // The mirror image of the shaded point, equally far from the camera and on the same white
    // ground, so the shadow is what sets the two apart.
    const int open = brightness({-4, 0, -0.5f});
    EXPECT_GT(open, 3 * 200);
    EXPECT_LT(shaded, open - 150);
}

TEST_F(ClientRenderTest, ParticlesAndTrailsDraw) {
    ParticleSystem* smoke = nullptr;
    GameObject* mover = nullptr;
    auto px = show([&](Scene& s) {
        camera(s);
        GameObject& chimney = s.createObject("Chimney");
        chimney.transform().setPosition({-2, 0, 0});
        smoke = &chimney.addComponent<ParticleSystem>();
        smoke->startColor = Color::white();
        smoke->emissionRate = 40;
        smoke->startSpeed = 2;
        mover = &s.createObject("Plough");
        mover->transform().setPosition({1, 0, 0});
        TrailRenderer& t = mover->addComponent<TrailRenderer>();
        t.startColor = t.endColor = Color{0, 1, 0, 1};
        t.startWidth = t.endWidth = 0.5f;
    });
    // Smoke may blend with the black behind it, so the threshold is low, and the small gap between
    // red and blue keeps coloured pixels out.
    auto whiteish = [](int r, int g, int b) {
        return r > 60 && g > 60 && b > 60 && std::abs(r - b) < 20;
    };
    auto greenish = [](int r, int g, int b) { return g > 60 && g > 2 * r && g > 2 * b; };
    EXPECT_EQ(px.count(0, 0, width, height, greenish), 0);
    for (int i = 0; i < 30; ++i) {
        // Moves the plough from x 1 to 2.45 in steps of 0.05, with a frame after each. A trail
        // needs movement spread over frames, and none was to be seen before the first step.
        mover->transform().setPosition({1.0f + 0.05f * static_cast<float>(i), 0, 0});
        draw();
    }
    px = draw();
    EXPECT_GT(px.count(0, 0, 640, 400, whiteish), 200);         // smoke on the left, rising
    EXPECT_GT(px.count(640, 0, width, height, greenish), 100);  // the ribbon behind the plough

    // Both calls are needed for an empty picture: one ends the supply of new particles, the other
    // removes those already in the air.
    smoke->Stop();
    smoke->Clear();
    px = draw(2);
    EXPECT_EQ(px.count(0, 0, 640, 400, whiteish), 0);
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

TEST_F(ClientRenderTest, SlidersFollowTheDragAndTogglesFlipOnClick) {
    Slider* volume = nullptr;
    Toggle* music = nullptr;
    int changes = 0;
    show([&](Scene& s) {
        camera(s);
        GameObject& ui = canvas(s);
        volume = &widget(s, ui, "Volume", {100, 300}, {400, 40}).addComponent<Slider>();
        volume->onValueChanged.add([&] { ++changes; });
        music = &widget(s, ui, "Music", {100, 100}, {60, 60}).addComponent<Toggle>();
    });
    const int y = height - 320;
    // The track runs from x 100 to 500, so 200 gives (200 - 100) / 400 = 0.25, and 400 later gives
    // 0.75. The press alone must already set the value.
    mouse(true, 200, y);  // a quarter along the track
    draw();
    EXPECT_NEAR(volume->value(), 0.25f, 0.01f);
    // The event carries a position but no button state, so the client has to remember from the
    // earlier press that the slider is being dragged.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 400;
    move.motion.y = y;
    SDL_PushEvent(&move);
    draw();
    EXPECT_NEAR(volume->value(), 0.75f, 0.01f);
    move.motion.x = 900;  // past the end: held at the maximum
    SDL_PushEvent(&move);
    draw();
    EXPECT_FLOAT_EQ(volume->value(), 1.0f);
    mouse(false, 900, y);
    draw();
    // One change for the press and one for each of the two moves. The release at the same place
    // leaves the value at 1 and must not count.
    EXPECT_EQ(changes, 3);

    ASSERT_TRUE(music->isOn());
    click(130, height - 130);
    draw();
    EXPECT_FALSE(music->isOn());
}

}  // namespace
}  // namespace lv
