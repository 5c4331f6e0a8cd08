/*
 * Adds two optional views to the main menu, one around the tractor and one for flying drones. Each
 * view is a camera in the backdrop plus a panel on the canvas root, both switched off once built.
 * A button on the menu panel turns the pair on and the menu panel off, and the view's Back button
 * reverses those three steps. Nearly all control runs through click bindings that name a component
 * and a method as strings, so those names must match the components exactly.
 */
#include "content/menus/FarmLookAround.h"

#include <string>

#include "content/menus/MenuUi.h"
#include "content/scenery/FarmScenery.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "flight/DroneController.h"
#include "flight/HeliControllerButton.h"
#include "flight/dronecontrollerbyme.h"
#include "scenery/CameraRotation.h"
#include "scenery/CameraSmoothFollow.h"
#include "scenery/OrbitCamera.h"

namespace lv {

namespace {

using Place = UiKit::Place;

// The value is fixed when the binding is made, and bindings add up: three calls on one button make
// a single click switch three objects.
void showOnClick(Button& button, GameObject& object, bool shown) {
    button.onClick.add(object, "GameObject", "SetActive", Value(shown));
}

// Builds the body both drones share. It adds no controller, so the caller decides how the returned
// drone is flown.
GameObject& drone(Scene& scene, GameObject& parent, const char* name, Vec3 at, Color color) {
    GameObject& d = scene.createObject(name, &parent);
    d.transform().setLocalPosition(at);
    FarmScenery::model(scene, &d, "Frame", "drone.frame.4", {}, color);
    // Pairing both x values with both z values puts a rotor at each corner of the frame.
    for (float x : {-0.6f, 0.6f}) {
        for (float z : {-0.6f, 0.6f}) {
            FarmScenery::model(scene, &d, "Rotor", "drone.rotor", {x, 0.18f, z},
                               Color{0.1f, 0.1f, 0.1f, 1.0f});
        }
    }
    // Reaches 0.7 to each side, just past the rotor centres at 0.6.
    d.addComponent<BoxCollider>().size = {1.4f, 0.4f, 1.4f};
    Rigidbody& body = d.addComponent<Rigidbody>();
    body.mass = 2.0f;
    body.drag = 0.6f;
    // With gravity off, a drone that gets no input is not pulled to the ground, and the drag above
    // lets a push die away.
    body.useGravity = false;
    return d;
}

// Held while pressed: down on press, up on release (a tap holds it for a moment).
void heldButton(Scene& scene, GameObject& parent, const char* name, const char* sign, Vec2 at,
                Component& target, const char* down, const char* up) {
    // Made with empty component and method names because the real binding is added below. The
    // anchor is the bottom right corner, hence the negative x offsets in the callers.
    Button& b = UiKit::signButton(scene, parent, name, sign, {{1.0f, 0.0f}, at, {84.0f, 84.0f}},
                                  MenuUi::kBlue, parent, "", "");
    // Sits on the button's own object because the click binding below looks it up there by name.
    // The drone's controller is reached through Target instead.
    auto& hold = b.gameObject().addComponent<HeliControllerButton>();
    hold.Target = &target;
    hold.DownOperation = down;
    hold.UpOperation = up;
    b.onClick.add(b.gameObject(), "HeliControllerButton", "Press");
}

void pushButton(Scene& scene, GameObject& parent, const char* name, const char* sign, Vec2 at,
                GameObject& drone, const char* op) {
    // Binds straight to the controller on the given drone, with no hold component between: one
    // click is one call of op.
    UiKit::signButton(scene, parent, name, sign, {{0.0f, 0.0f}, at, {72.0f, 72.0f}}, MenuUi::kGreen,
                      drone, "DroneController", op);
}

void lookAround(Scene& scene, GameObject& backdrop, GameObject& menuPanel, GameObject& root,
                GameObject& tractor) {
    GameObject& cam = scene.createObject("OrbitViewCamera", &backdrop);
    // Starts 7 to the side, 4 up and 7 back from the tractor, in the backdrop's own coordinates,
    // so the tractor is expected directly under the backdrop.
    cam.transform().setLocalPosition(tractor.transform().localPosition() + Vec3{7.0f, 4.0f, -7.0f});
    Camera& view = cam.addComponent<Camera>();
    view.fieldOfView = 55.0f;
    view.depth = 1.0f;  // drawn over the menu's own view while it is up
    auto& orbit = cam.addComponent<CameraRotation>();
    orbit.target = &tractor;
    cam.addComponent<OrbitCamera>().playerCar = &tractor;
    // Has to start switched off: its depth of 1 would otherwise draw it over the menu's view from
    // the beginning.
    cam.setActive(false);

    GameObject& panel = scene.createObject("LookAroundPanel", &root);
    panel.addComponent<RectLayout>().stretch();
    UiKit::caption(scene, panel, "LookAroundHint", "Drag to look around, pinch to zoom",
                   {{0.5f, 1.0f}, {0.0f, -110.0f}, {900.0f, 50.0f}}, 30);
    UiKit::button(scene, panel, "FaceTractorButton", "Face the tractor",
                  {{0.5f, 0.0f}, {-150.0f, 30.0f}, {260.0f, 80.0f}}, MenuUi::kAmber, cam,
                  "OrbitCamera", "TPSOne");
    // The empty names leave the action to the three bindings that follow. This button lives on the
    // view's panel, since the menu panel is hidden while the view is up.
    Button& back =
        UiKit::button(scene, panel, "LookAroundBack", "Back",
                      {{0.5f, 0.0f}, {150.0f, 30.0f}, {260.0f, 80.0f}}, MenuUi::kBlue, cam, "", "");
    showOnClick(back, cam, false);
    showOnClick(back, panel, false);
    showOnClick(back, menuPanel, true);
    panel.setActive(false);

    // Sits on the menu panel and so disappears with it when pressed, which keeps a second view
    // from being opened over this one.
    Button& open = UiKit::button(scene, menuPanel, "LookAroundButton", "Look around",
                                 {{0.5f, 0.5f}, {-120.0f, -170.0f}, {220.0f, 70.0f}},
                                 MenuUi::kGreen, cam, "", "");
    showOnClick(open, cam, true);
    showOnClick(open, panel, true);
    showOnClick(open, menuPanel, false);
}

void droneCorner(Scene& scene, GameObject& backdrop, GameObject& menuPanel, GameObject& root) {
    // The two drones differ in their controller: this one answers the held buttons, the other the
    // single pushes.
    GameObject& steady =
        drone(scene, backdrop, "FarmDrone", {3.6f, 2.2f, 6.0f}, Color{0.2f, 0.4f, 0.9f, 1.0f});
    auto& flown = steady.addComponent<dronecontrollerbyme>();
    // The controller's target speed is per frame: at 60 frames a second this is 5 m/s.
    flown.speed = 300.0f;
    GameObject& pushed =
        drone(scene, backdrop, "PushDrone", {-3.6f, 2.6f, 8.0f}, Color{0.95f, 0.6f, 0.1f, 1.0f});
    pushed.addComponent<DroneController>().speed = 4.0f;

    GameObject& cam = scene.createObject("DroneViewCamera", &backdrop);
    cam.transform().setLocalPosition({3.0f, 6.0f, -2.0f});
    Camera& view = cam.addComponent<Camera>();
    view.fieldOfView = 55.0f;
    view.depth = 1.0f;
    auto& follow = cam.addComponent<CameraSmoothFollow>();
    // The camera trails the held-button drone; the pushed one is seen just when it happens to be
    // in the picture.
    follow.target = &steady;
    follow.distance = 8.0f;
    follow.height = 3.0f;
    cam.setActive(false);

    GameObject& panel = scene.createObject("DronePanel", &root);
    panel.addComponent<RectLayout>().stretch();
    struct Held {
        const char* name;
        const char* sign;
        Vec2 at;
        const char* down;
        const char* up;
    };
    // Two columns at -210 and -110 and three rows at 210, 120 and 30. With buttons 84 wide and
    // high, that leaves gaps of 16 across and 10 less than that, 6, between rows.
    const Held held[] = {
        {"DroneUpButton", "^", {-210.0f, 210.0f}, "UP_Down", "UP_Up"},
        {"DroneDownButton", "v", {-210.0f, 120.0f}, "Down_Down", "Down_Up"},
        {"DroneForwardButton", "F", {-110.0f, 210.0f}, "forward_Down", "forward_Up"},
        {"DroneBackButton", "B", {-110.0f, 120.0f}, "back_Down", "back_Up"},
        {"DroneLeftButton", "<", {-210.0f, 30.0f}, "LeftButton_Down", "LeftButton_Up"},
        {"DroneRightButton", ">", {-110.0f, 30.0f}, "RightButton_Down", "RightButton_Up"},
    };
    // Passes flown itself, so these method names are looked up on the first drone's controller.
    for (const Held& h : held) heldButton(scene, panel, h.name, h.sign, h.at, flown, h.down, h.up);
    struct Push {
        const char* name;
        const char* sign;
        const char* op;
    };
    const Push pushes[] = {
        {"PushUpButton", "^", "UPMovUP"},        {"PushDownButton", "v", "DownMovUp"},
        {"PushLeftButton", "<", "LeftMovUP"},    {"PushRightButton", ">", "RightMovUp"},
        {"PushForwardButton", "F", "forwardUP"}, {"PushBackButton", "B", "ReverseUP"}};
    // Buttons are 72 wide and step by 82, leaving gaps of 10. The six start at 30 and the last at
    // 440.
    float x = 30.0f;
    for (const Push& p : pushes) {
        pushButton(scene, panel, p.name, p.sign, {x, 30.0f}, pushed, p.op);
        x += 82.0f;
    }
    UiKit::button(scene, panel, "CameraViewButton", "Camera view",
                  {{0.5f, 1.0f}, {0.0f, -110.0f}, {240.0f, 70.0f}}, MenuUi::kAmber, cam,
                  "CameraSmoothFollow", "cameraChange");
    Button& back =
        UiKit::button(scene, panel, "DroneBack", "Back",
                      {{0.5f, 0.0f}, {0.0f, 130.0f}, {200.0f, 70.0f}}, MenuUi::kBlue, cam, "", "");
    showOnClick(back, cam, false);
    showOnClick(back, panel, false);
    showOnClick(back, menuPanel, true);
    panel.setActive(false);

    // Mirrors the look-around button: offsets of -120 and 120 with a width of 220 leave 20 between
    // them. Without a tractor this one stands alone.
    Button& open = UiKit::button(scene, menuPanel, "FlyDroneButton", "Fly the drone",
                                 {{0.5f, 0.5f}, {120.0f, -170.0f}, {220.0f, 70.0f}}, MenuUi::kGreen,
                                 cam, "", "");
    showOnClick(open, cam, true);
    showOnClick(open, panel, true);
    showOnClick(open, menuPanel, false);
}

}  // namespace

void buildFarmLookAround(Scene& scene, GameObject& backdrop, GameObject& menuPanel,
                         GameObject& canvasRoot) {
    GameObject* tractor = backdrop.findChild("Tractor");
    // The "Look around" button is made inside lookAround, so without a tractor the menu shows no
    // button leading nowhere. The drones do not need the tractor and are built either way.
    if (!tractor) {
        Log::warn("main menu: no tractor in the farm; no look-around view");
    } else {
        lookAround(scene, backdrop, menuPanel, canvasRoot, *tractor);
    }
    droneCorner(scene, backdrop, menuPanel, canvasRoot);
}

}  // namespace lv
