/*
 * Builds a crane-armed machine, a tree to cut and the buttons that connect the two. Turret, arm,
 * joint and head are nested objects under the drivable body, while a separate trigger body with
 * TreeCode does the detecting for the head. The builders hand on the same CutterController,
 * TreeCode and RespawnIt instances, and armControls comes last because its buttons need all three
 * as targets. A press on the cut button goes to RespawnIt, whose object also holds the Animator
 * with the toppling clip.
 */
#include "content/level/forestry/ForestryLevelObjects.h"

#include <memory>
#include <string>

#include "content/garage/VehicleModels.h"
#include "content/level/forestry/ForestryPieces.h"
#include "content/scenery/FarmScenery.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "fieldwork/CutterController.h"
#include "fieldwork/CutterControllerHold.h"
#include "fieldwork/RespawnIt.h"
#include "fieldwork/TreeCode.h"
#include "level/GameLogic.h"
#include "platform/vehicle/VehicleController.h"

namespace lv {

namespace {

using forestry::shape;
using forestry::volume;

constexpr Color kBark{0.42f, 0.3f, 0.18f, 1.0f};
constexpr Color kLeaves{0.2f, 0.5f, 0.2f, 1.0f};
constexpr Color kMachine{0.9f, 0.55f, 0.1f, 1.0f};
constexpr Color kSteel{0.35f, 0.35f, 0.38f, 1.0f};
// Foot of the tree. The trigger area, the tree, the falling logs and the work spot are all placed
// from it, so they move together when it changes; the six other trees have fixed positions of
// their own.
const Vec3 kTreeAt{0.0f, 0.0f, 44.0f};
// Has to stay 4 unless more is changed: RespawnIt is filled through four pairs of named fields,
// and cuttingAnimation lists four event names.
constexpr int kLogs = 4;
// Gives both the spacing of the log centres and their Y scale.
constexpr float kLogLength = 2.0f;

// Draws a shape sized by its object's scale with a model of the primitive's size instead.
GameObject& drawAs(GameObject& o, const char* meshName) {
    // The object must already have a MeshRenderer, as the pointer is used unchecked. The scale
    // stays as it was, and returning the same object lets the call wrap shape().
    o.getComponent<MeshRenderer>()->meshName = meshName;
    return o;
}

// Hands the machine and its cutter to the later builders. The pointers refer to objects made
// through the scene, so nothing here is to be deleted.
struct Arm {
    GameObject* machine = nullptr;
    CutterController* cutter = nullptr;
};

// Builds the vehicle and its arm, then leaves the whole machine inactive and reachable through the
// controller's vehicle list.
Arm machine(Scene& scene, GameLogic& logic) {
    GameObject& m = scene.createObject("ForestryMachine");
    m.setTag("Player");
    m.transform().setPosition(Vec3{0.0f, 1.1f, 0.0f});
    m.addComponent<BoxCollider>().size = Vec3{2.6f, 2.0f, 5.0f};
    m.addComponent<Rigidbody>().mass = 9000.0f;
    VehicleController& vehicle = m.addComponent<VehicleController>();
    vehicle.applyPreset(VehicleKind::Forestry);
    vehicle.isPlayerVehicle = true;
    // The offset cancels the body's height of 1.1, which puts the model's origin at ground level.
    VehicleModels::forwarder(scene, m, kMachine, Vec3{0.0f, -1.1f, 0.0f});

    // Turret -> main arm -> second joint -> cutting head: each part turns what hangs from it.
    GameObject& turret = scene.createObject("Turret", &m);
    // The forward offsets from here to the head add up to the arm's reach: 0.5 + 0.6 + 3.5 + 2.0 =
    // 6.6. The work spot in trees() relies on that sum, so change them together.
    turret.transform().setLocalPosition(Vec3{0.0f, 1.2f, 0.5f});
    FarmScenery::model(scene, &turret, "TurretCab", "crane.turret", Vec3{}, kMachine);
    GameObject& arm = scene.createObject("MainArm", &turret);
    arm.transform().setLocalPosition(Vec3{0.0f, 0.6f, 0.6f});
    FarmScenery::model(scene, &arm, "MainArmBeam", "crane.boom", Vec3{}, kMachine);
    GameObject& joint = scene.createObject("SecondJoint", &arm);
    joint.transform().setLocalPosition(Vec3{0.0f, 0.0f, 3.5f});
    FarmScenery::model(scene, &joint, "SecondArmBeam", "crane.stick", Vec3{}, kMachine);
    GameObject& head = scene.createObject("ChainMachine", &joint);
    head.transform().setLocalPosition(Vec3{0.0f, 0.0f, 2.0f});
    FarmScenery::model(scene, &head, "ChainSaw", "crane.sawhead", Vec3{}, kSteel);

    CutterController& cutter = m.addComponent<CutterController>();
    cutter.MainRotatingBody = &turret;
    cutter.mainArm_default = &arm;
    cutter.Secon_Arm_Joint = &joint;
    cutter.Chain_Machine = &head;
    cutter.sped = 40.0f;
    cutter.speedx = 1.0f;
    cutter.minClamp = -10.0f;
    cutter.maxClamp = 40.0f;
    m.setActive(false);
    // Taken by reference so that the list's own entries are overwritten. Its length stays the
    // same, and an empty list stays empty.
    for (GameObject*& v : logic.AllTractor) v = &m;
    return {&m, &cutter};
}

// Makes the detector and links it both ways to what exists so far. Its button and panel pointers
// are filled in later by armControls, so it is not complete when this returns.
TreeCode& cuttingHead(Scene& scene, GameLogic& logic, CutterController& cutter) {
    // Its own kinematic body, so that its trigger meets the static tree volumes.
    GameObject& head = scene.createObject("CutterHead");
    BoxCollider& box = head.addComponent<BoxCollider>();
    box.size = Vec3{1.0f, 1.0f, 1.0f};
    box.isTrigger = true;
    Rigidbody& body = head.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    TreeCode& detector = head.addComponent<TreeCode>();
    detector.GLCode = &logic;
    // Copied at build time, so the controller needs its canvas before this runs; one assigned
    // later would not reach the detector.
    detector.VehicleControlRect = logic.VehicleControlsCanvas;
    // The trigger is a root object, not a child of the sawhead, so the cutter needs this pointer
    // to get at it.
    cutter.Collider = &head;
    return detector;
}

void trees(Scene& scene) {
    // Without a parent the local position is the world position. The box covers x from -12 to 12
    // and z from 32 to 56, so the work spot at z 37.4 lies inside it.
    volume(scene, "treeArea", nullptr, kTreeAt + Vec3{0.0f, 5.0f, 0.0f}, Vec3{24.0f, 10.0f, 24.0f});
    GameObject& tree = scene.createObject("CuttableTree");
    tree.transform().setPosition(kTreeAt);
    // Spans heights 0 to 3. With the arm as built the head is at 1.1 + 1.2 + 0.6 = 2.9, just under
    // the top of this box.
    volume(scene, "Trunk_Base", &tree, Vec3{0.0f, 1.5f, 0.0f}, Vec3{1.5f, 3.0f, 1.5f});
    drawAs(shape(scene, "Trunk", &tree, MeshKind::Cylinder, Vec3{0.0f, 4.5f, 0.0f},
                 Vec3{0.75f, 4.5f, 0.75f}, kBark),
           "log.unit");
    drawAs(shape(scene, "Crown", &tree, MeshKind::Sphere, Vec3{0.0f, 10.0f, 0.0f},
                 Vec3{5.0f, 5.0f, 5.0f}, kLeaves),
           "crown.unit");
    // The rest of the wood, to look at only.
    const Vec3 others[] = {{-9.0f, 0.0f, 50.0f}, {8.0f, 0.0f, 54.0f},  {-12.0f, 0.0f, 36.0f},
                           {11.0f, 0.0f, 38.0f}, {-4.0f, 0.0f, 60.0f}, {15.0f, 0.0f, 62.0f}};
    int n = 0;
    for (const Vec3& at : others) {
        GameObject& t = scene.createObject("Tree" + std::to_string(++n));
        t.transform().setPosition(at);
        drawAs(shape(scene, "Trunk", &t, MeshKind::Cylinder, Vec3{0.0f, 4.5f, 0.0f},
                     Vec3{0.7f, 4.5f, 0.7f}, kBark),
               "log.unit");
        drawAs(shape(scene, "Crown", &t, MeshKind::Sphere, Vec3{0.0f, 10.0f, 0.0f},
                     Vec3{5.0f, 5.0f, 5.0f}, kLeaves),
               "crown.unit");
    }
    // Where the machine stands with its head at the tree's base (the arm as built).
    GameObject& spot = scene.createObject("ForestryWorkSpot");
    // 44 - 6.6 = 37.4, the tree's z less the arm's reach; 1.1 is the height at which the machine
    // itself is placed.
    spot.transform().setPosition(Vec3{0.0f, 1.1f, kTreeAt.z - 6.6f});
}

// Each section of the trunk topples in turn; at the end of its fall an event swaps it for a
// physical log, and the end event closes the work.
std::shared_ptr<AnimatorController> cuttingAnimation() {
    // Has no curves or events, so the trunk sections stay as built while this state plays.
    auto idle = std::make_shared<AnimationClip>("Standing", 0.1f, true);
    auto clip = std::make_shared<AnimationClip>("wodcutting", 4.2f);
    static const char* events[kLogs] = {"FirstBaseFun", "SecondBaseFun", "ThirdBaseFun",
                                        "FourthBaseFun"};
    for (int i = 0; i < kLogs; ++i) {
        // Has to match the child names given in woodCutting, Log1Real to Log4Real, because the
        // curves find their objects by this path.
        const std::string path = "Log" + std::to_string(i + 1) + "Real";
        // Each fall lasts as long as the gap between starts, so one section begins as the one
        // before it lands: 0.2 to 1.0, 1.0 to 1.8, 1.8 to 2.6 and 2.6 to 3.4.
        const float start = 0.2f + 0.8f * static_cast<float>(i);
        const float end = start + 0.8f;
        // Centre of section i, giving 1, 3, 5 and 7. woodCutting uses the same formula for the
        // built position; if the two differed, the section would jump when its curve took over.
        const float height = kLogLength * (static_cast<float>(i) + 0.5f);
        clip->addCurve(path, AnimProperty::LocalEulerZ,
                       AnimationCurve::easeInOut(start, 0.0f, end, 90.0f));
        clip->addCurve(path, AnimProperty::LocalPositionY,
                       AnimationCurve::easeInOut(start, height, end, 0.4f));
        clip->addCurve(path, AnimProperty::LocalPositionX,
                       AnimationCurve::linear(start, 0.0f, end, 1.6f));
        // Spreads the landed logs side by side instead of in one heap: z ends at -1.65, -0.55,
        // 0.55 and 1.65 around the tree's foot.
        clip->addCurve(
            path, AnimProperty::LocalPositionZ,
            AnimationCurve::linear(start, 0.0f, end, 1.1f * (static_cast<float>(i) - 1.5f)));
        clip->addEvent(end, events[i]);
    }
    // Falls on the clip's last moment, 0.8 seconds after the fourth log lands at 3.4. A longer
    // sequence needs both this time and the clip length raised.
    clip->addEvent(4.2f, "Complete");
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "WoodCutting";
    controller->addState("Standing", idle);
    controller->addState("wodcutting", clip);
    return controller;
}

// Makes two sets of logs: the "Real" ones are children that the clip moves, and the others are
// root objects with bodies, which the clip's paths do not reach. Both sets are handed to RespawnIt
// in matching order, bottom section first.
RespawnIt& woodCutting(Scene& scene, GameLogic& logic) {
    GameObject& cutting = scene.createObject("WoodCutting");
    cutting.transform().setPosition(kTreeAt);
    RespawnIt& sequence = cutting.addComponent<RespawnIt>();
    sequence.gamemangager = &logic;
    GameObject* real[kLogs];
    GameObject* physical[kLogs];
    for (int i = 0; i < kLogs; ++i) {
        const std::string n = std::to_string(i + 1);
        const float height = kLogLength * (static_cast<float>(i) + 0.5f);
        real[i] = &shape(scene, "Log" + n + "Real", &cutting, MeshKind::Cylinder,
                         Vec3{0.0f, height, 0.0f}, Vec3{0.7f, kLogLength, 0.7f}, kBark);
        drawAs(*real[i], "log.unit");
        // Waiting out of sight, weightless and without a shape, until its event drops it.
        GameObject& log = shape(scene, "Log" + n, nullptr, MeshKind::Cylinder,
                                Vec3{0.0f, -30.0f, 0.0f}, Vec3{0.7f, kLogLength, 0.7f}, kBark);
        drawAs(log, "log.unit");
        log.addComponent<BoxCollider>().setEnabled(false);
        Rigidbody& body = log.addComponent<Rigidbody>();
        body.mass = 150.0f;
        body.useGravity = false;
        physical[i] = &log;
    }
    sequence.FirstBase = physical[0];
    sequence.SecondBase = physical[1];
    sequence.thirdBase = physical[2];
    sequence.FourthBase = physical[3];
    sequence.FirstBaseReal = real[0];
    sequence.SecondBaseReal = real[1];
    sequence.thirdBaseReal = real[2];
    sequence.FourthBaseReal = real[3];
    // Added once the four children named in the clip's paths exist.
    cutting.addComponent<Animator>().setController(cuttingAnimation());
    return sequence;
}

// Adds the RectLayout itself, so call it once per object, and not on one that already has a
// layout, such as the stretched canvas.
void place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    o.addComponent<RectLayout>().place(anchor, position, size);
}

// The arm's controls stand where the driving controls stood (the two sets are shown one at a
// time): turning under the left thumb, raising and lowering under the right, the part chosen
// along the bottom. The switch between driving and the arm sits on the left edge above the
// steering, clear of both sets; the cut on the right edge above the arm's buttons.
void armControls(Scene& scene, CutterController& cutter, TreeCode& detector, RespawnIt& sequence) {
    GameObject& canvas = scene.createObject("MachineControlsCanvas");
    canvas.addComponent<Canvas>().sortingOrder = 2;
    canvas.addComponent<RectLayout>().stretch(0.0f);
    GameObject& head = detector.gameObject();
    // Component and operation names are plain strings that the compiler cannot check, so odd
    // spellings such as "MAchineControllerREct" have to be kept exactly.
    detector.VehicleControl =
        &forestry::button(scene, "VehicleControl", canvas, head, "TreeCode", "VehicleControlActive")
             .gameObject();
    detector.MachineControl = &forestry::button(scene, "MachineControl", canvas, head, "TreeCode",
                                                "MAchineControllerREct")
                                   .gameObject();
    // The two switches are 70 high and 80 apart, which leaves a gap of 10 between them.
    place(*detector.VehicleControl, {0.0f, 0.5f}, {16, 40}, {170, 70});
    place(*detector.MachineControl, {0.0f, 0.5f}, {16, -40}, {170, 70});
    // Both start hidden, and the detector keeps the pointers needed to show them.
    detector.VehicleControl->setActive(false);
    detector.MachineControl->setActive(false);

    GameObject& rect = scene.createObject("MachineControlRect", &canvas);
    rect.addComponent<RectLayout>().stretch(0.0f);
    detector.MachineControlRect = &rect;
    GameObject& m = cutter.gameObject();
    // Each names the part it picks (1 the turret, 2 the main arm, 3 the joint) in a label of its
    // own, so the button's picture shows the selection's tint under the words.
    const char* parts[] = {"Button1", "Button2", "Button3"};
    const char* names[] = {"Turret", "Main arm", "Arm joint"};
    GameObject* picks[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Passes 1, 2 or 3 to the cutter, one more than the loop index.
        GameObject& b = forestry::button(scene, parts[i], rect, m, "CutterController",
                                         "buttonControlBodyPart", i + 1)
                            .gameObject();
        // Offsets of -160, 0 and 160 with a width of 150 centre the row and leave gaps of 10.
        place(b, {0.5f, 0.0f}, {static_cast<float>(i - 1) * 160.0f, 24}, {150, 76});
        GameObject& caption = scene.createObject(std::string(parts[i]) + "Label", &b);
        caption.addComponent<RectLayout>().stretch(4.0f);
        Text& text = caption.addComponent<Text>();
        text.text = names[i];
        text.term = names[i];
        text.fontSize = 22;
        text.alignment = TextAlignment::MiddleCenter;
        text.color = Color{0.12f, 0.12f, 0.12f, 1.0f};
        // Lets a press on the words go through to the button beneath.
        text.raycastTarget = false;
        picks[i] = &b;
    }
    cutter.Button1 = picks[0];
    cutter.Button2 = picks[1];
    cutter.Button3 = picks[2];
    struct Step {
        const char* name;
        const char* op;
        Vec2 anchor;
        Vec2 position;
    };
    const Step steps[] = {{"ArmLeft", "LeftRoatation", {0, 0}, {24, 24}},
                          {"ArmRight", "Rightoatation", {0, 0}, {174, 24}},
                          {"ArmUp", "UpRotation", {1, 0}, {-24, 174}},
                          {"ArmDown", "DownRotation", {1, 0}, {-24, 24}}};
    for (const Step& step : steps) {
        GameObject& b = scene.createObject(step.name, &rect);
        place(b, step.anchor, step.position, {130, 130});
        b.addComponent<Image>().sprite = std::string("ui/") + step.name;
        // Every arrow has a hold component of its own carrying the cutter and the operation name.
        // The click therefore targets the button object itself, and "Press" needs no argument.
        CutterControllerHold& hold = b.addComponent<CutterControllerHold>();
        hold.Target = &cutter;
        hold.Operation = step.op;
        b.addComponent<Button>().onClick.add(b, "CutterControllerHold", "Press");
    }
    // Hides the three part buttons and the four arrows at once. The mode switches and the cut
    // button hang from the canvas instead, so their visibility does not depend on this panel.
    rect.setActive(false);

    GameObject& cut = forestry::button(scene, "CutButton", canvas, sequence.gameObject(),
                                       "RespawnIt", "PlayAnimation")
                          .gameObject();
    place(cut, {1.0f, 0.5f}, {-16, 0}, {170, 90});
    cut.setActive(false);
    // Detector and sequence share the one button, so a change of its visibility by either is seen
    // by both.
    detector.AnimationButton = &cut;
    sequence.AnimationButton = &cut;
}

}  // namespace

void addForestryObjects(Scene& scene, GameLogic& logic) {
    // The machine comes first because the cutting head needs its cutter, and the sequence has to
    // exist before the controls bind the cut button to it.
    Arm arm = machine(scene, logic);
    TreeCode& detector = cuttingHead(scene, logic, *arm.cutter);
    trees(scene);
    RespawnIt& sequence = woodCutting(scene, logic);
    armControls(scene, *arm.cutter, detector, sequence);
}

}  // namespace lv
