#include "content/level/tutorial/TractorTutorial.h"

#include "content/level/fieldwork/LayoutKit.h"
#include "content/level/tutorial/TutorialTexts.h"
#include "content/level/tutorial/TutorialUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "level/GameLogic.h"
#include "scenery/CameraSmoothFollow.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialColliderForPlayer.h"
#include "tutorial/TutorialThird.h"
#include "tutorial/WalkDialog.h"
#include "tutorial/WalkingCharacter.h"

namespace lv {

namespace {

// Where the player starts on foot: a few steps west of the chosen tractor, facing it.
constexpr Vec3 kWalkStart{-7.0f, 1.0f, 0.0f};
constexpr Vec3 kFromTractor{-7.0f, 0.4f, 0.0f};

GameObject& walker(Scene& scene, Tutorial& t) {
    GameObject& rig = scene.createObject("WalkingControlsRig");
    t.WalkingControlsRig = &rig;

    GameObject& body = scene.createObject("ThirdPErsonController");
    body.transform().setPosition(kWalkStart);
    body.transform().setEulerAngles({0, 90, 0});
    CapsuleCollider& capsule = body.addComponent<CapsuleCollider>();
    capsule.radius = 0.35f;
    capsule.height = 1.8f;
    body.addComponent<Rigidbody>().mass = 70.0f;
    WalkingCharacter& walking = body.addComponent<WalkingCharacter>();
    walking.startBesideVehicle = true;
    walking.offsetFromVehicle = kFromTractor;
    body.addComponent<TutorialThird>().tutorial = &t;
    body.addComponent<TutorialColliderForPlayer>();
    LayoutKit::model(body, "farmer", Color{0.2f, 0.35f, 0.8f, 1}, {0.0f, -0.9f, 0.0f});
    t.ThirdPErsonController = &body;

    GameObject& camera = scene.createObject("ThirdPersonCamera", &rig);
    camera.addComponent<Camera>().depth = 1.0f;
    CameraSmoothFollow& follow = camera.addComponent<CameraSmoothFollow>();
    follow.target = &body;
    follow.distance = 4.5f;
    follow.height = 2.2f;
    t.ThirdPersonCamera = &camera;

    // The phone's walking stick, bottom left where the steering sits later.
    GameObject& sticks = scene.createObject("WalkingJoysticks");
    sticks.addComponent<Canvas>().sortingOrder = 3;
    GameObject& stick = scene.createObject("WalkJoystick", &sticks);
    stick.addComponent<RectLayout>().place({0, 0}, {150, 150}, {220, 220});
    // No stick picture ships: a faint pad marks where the thumb goes, the window draws the knob.
    Image& pad = stick.addComponent<Image>();
    pad.sprite = "ui/walk_joystick";
    pad.color = Color{1.0f, 1.0f, 1.0f, 0.22f};
    t.WalkingJoysticks = &sticks;
    return body;
}

// Walking into this beside the tractor puts the player in the driver's seat.
void seats(Scene& scene, GameLogic& logic) {
    for (GameObject* tractor : logic.AllTractor) {
        if (tractor)
            LayoutKit::volume(scene, TutorialThird::vehicleTrigger, tractor, {0, 1, 0}, {6, 4, 8});
    }
}

void walkDialog(Scene& scene, Tutorial& t) {
    GameObject* canvas = scene.find("TutorialCanvas", true);
    GameObject& dialog = scene.createObject("GotItThirdPErsonDialog", canvas);
    // A strip along the foot of the window, below the objective's panel that is up at the same
    // time and clear of the walking stick: both read, neither covers the other.
    dialog.addComponent<RectLayout>().place({0.5f, 0.0f}, {0, 12}, {700, 70});
    Image& face = dialog.addComponent<Image>();
    face.sprite = "ui/walk_to_tractor";
    face.color = TutorialUi::kPanelColor;
    // Said in words too, since the dialog's picture does not ship.
    GameObject& say = scene.createObject("WalkDialogText", &dialog);
    say.addComponent<RectLayout>().place({0.0f, 0.5f}, {24, 0}, {520, 62});
    Text& words = say.addComponent<Text>();
    words.text = "Walk over to the tractor and climb in";
    words.term = words.text;
    words.fontSize = 22;
    words.alignment = TextAlignment::MiddleLeft;
    words.color = Color::white();
    GameObject& ok = scene.createObject("WalkDialogGotIt", &dialog);
    ok.addComponent<RectLayout>().place({1.0f, 0.5f}, {-12, 0}, {130, 50});
    ok.addComponent<Image>().sprite = "ui/got_it";
    ok.addComponent<Button>().onClick.add(dialog, "GameObject", "SetActive", false);
    t.GotItThirdPErsonDialog = &dialog;
}

void worldHints(Scene& scene, GameLogic& logic, Tutorial& t) {
    auto marker = [&scene](const char* name, Vec3 at, bool shown) {
        GameObject& m = LayoutKit::object(scene, name, nullptr, at);
        LayoutKit::look(m, MeshKind::Cone, Color{0.1f, 0.9f, 1.0f, 1}, {0.8f, 1.2f, 0.8f});
        m.setActive(shown);
        return &m;
    };
    const Vec3 stand =
        logic.SceneObjToAttach ? logic.SceneObjToAttach->transform().position() : Vec3{0, 0, 14};
    const Vec3 detach = logic.SceneObjToDEAttach ? logic.SceneObjToDEAttach->transform().position()
                                                 : Vec3{22, 0, 40};
    t.TutorialCultivatorAttachy = marker("TutorialCultivatorAttachy", stand + Vec3{0, 4, 0}, true);
    t.TutorialCultivatorDEAttachy =
        marker("TutorialCultivatorDEAttachy", detach + Vec3{0, 4, 0}, false);
    t.DeattachytutorialObj =
        &TutorialUi::hintObject(scene, "DeattachytutorialObj", "ui/hint_detach");
    t.ArrowObj = &TutorialUi::hintObject(scene, "ArrowObj", "ui/hint_follow_arrow");
}

// By index: accelerator, left, right, brake, camera, attach. The drive teaches them in that
// order; each handler sits after the control's own actions.
void controls(Scene& scene, Tutorial& t) {
    const char* names[] = {"Accelerate", "SteerLeft",    "SteerRight",
                           "Brake",      "CameraButton", "AttachButton"};
    for (const char* name : names) {
        GameObject* o = scene.find(name, true);
        t.DroneControllerButton.push_back(o ? o->getComponent<Selectable>() : nullptr);
    }
    TutorialUi::bindClick(scene, t, "Accelerate", "RAceButtonClicked");
    TutorialUi::bindClick(scene, t, "SteerLeft", "LeftButtonClickedRace");
    TutorialUi::bindClick(scene, t, "SteerRight", "RightButtonClickedRace");
    TutorialUi::bindClick(scene, t, "Brake", "BrakeButtonClicked");
    TutorialUi::bindClick(scene, t, "CameraButton", "CameraButtonClicked");
    TutorialUi::bindClick(scene, t, "AttachButton", "PressAttachButtonClick");
    TutorialUi::bindClick(scene, t, "DetachButton", "PressDEAttachButtonClick");
    // welcome (drive off), left, right, brake, camera, the arrow, attach, detach, then words
    // about the work alone
    TutorialUi::pointAt(scene, t,
                        {"Accelerate", "SteerLeft", "SteerRight", "Brake", "CameraButton", nullptr,
                         "AttachButton", "DetachButton", nullptr, nullptr, nullptr});
}

// Panel places (reference pixels from the middle of a 1280 x 720 screen): the steering sits
// bottom left, the pedals bottom right, the camera and attach buttons along the top right, so
// each step's panel stands on the other side, the guide facing the control it explains.
void steps(Tutorial& t) {
    t.LengthOfInitialTutorial = 5;  // welcome, then left, right, brake, camera
    t.forflipindex = {1, 2};
    t.alltutPos = {
        {0, 40, 0},     // welcome
        {260, 30, 0},   // left arrow: panel right, guide facing left
        {260, 30, 0},   // right arrow
        {-260, 30, 0},  // brake pedal: panel left
        {-260, 0, 0},   // camera button
        {0, 40, 0},     // follow the arrow (hint only)
        {-260, 40, 0},  // attach button
        {-260, 40, 0},  // detach button
    };
}

}  // namespace

void TractorTutorial::build(Scene& scene, GameLogic& logic) {
    Tutorial& t = TutorialUi::build(scene, logic);
    t.firstLEvel = true;
    TutorialTexts::fill(t, "tractor");
    steps(t);
    walker(scene, t);
    seats(scene, logic);
    walkDialog(scene, t);
    if (t.GotItThirdPErsonDialog)
        t.GotItThirdPErsonDialog->addComponent<WalkDialog>().walker = t.ThirdPErsonController;
    worldHints(scene, logic, t);
    controls(scene, t);

    // On foot first: the driving view and controls come with the seat.
    if (GameObject* vehicleCamera = scene.find("VehicleCamera", true)) {
        vehicleCamera->setActive(false);
        t.VehiclekaCamera = vehicleCamera;
    }
    t.VehicleCanvasTractor = logic.VehicleControlsCanvas;
    if (logic.VehicleControlsCanvas) logic.VehicleControlsCanvas->setActive(false);
}

}  // namespace lv
