/*
 * Sizes a harvesting field from the points one plant is worth, then fills the scene with crop,
 * truck, last destination, drop button and machine equipment. The measurements are worked out
 * first, and a single HarvesterTest record then passes through the helpers, which store pointers
 * to the objects they create in it. The complete record is copied onto each harvester, so the
 * machines share plants, bale, button and grain effects, while reel, chute, pipe and auger are
 * made anew for each one.
 */
#include "content/level/fieldwork/HarvestLayout.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/garage/VehicleModels.h"
#include "content/level/fieldwork/LayoutKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "fieldwork/HarvesterTest.h"
#include "fieldwork/ScriptForDropping.h"
#include "level/GameLogic.h"
#include "scenery/SwingWhileActive.h"

namespace lv {

namespace {

constexpr float kLaneLength = static_cast<float>(HarvestLayout::rowsPerLane);  // a plant a metre
constexpr float kSpare = 20.0f;                                                // plants beyond 95 %

// Measurements worked out once in build and read by the helpers. The field is centred on x = 0, so
// one lane gives width 6, east edge 3 and truck point (15, 0, 40).
struct Field {
    int lanes = 1;
    float width = 0.0f;
    float east = 0.0f;
    Vec3 truck{};
};

std::shared_ptr<AnimatorController> cuttingController() {
    // The stalk folds over once and stays down.
    auto clip = std::make_shared<AnimationClip>("CornCut", 0.5f);
    // The curve finds its target by child name, so it must match the "Stalk" object that crops
    // puts under each plant. One controller can then serve the whole field.
    clip->addCurve("Stalk", AnimProperty::LocalEulerX,
                   AnimationCurve::linear(0.0f, 0.0f, 0.5f, 80.0f));
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "CornCut";
    controller->addState("Cut", clip);
    return controller;
}

// Lays the ground, the entrance marker and the plants, adding each plant to kit.TotalCropsAll lane
// by lane and south to north. logic.fieldMeshRendrer must be set, and the call has to come before
// kit is copied onto the machines.
void crops(Scene& scene, GameLogic& logic, const Field& f, HarvesterTest& kit) {
    GameObject& surface = LayoutKit::volume(scene, "Filedzameen", nullptr,
                                            {0, 1, HarvestLayout::fieldSouth + kLaneLength / 2.0f},
                                            {f.width, 2, kLaneLength + 2.0f});
    (void)surface;
    GameObject& ground = logic.fieldMeshRendrer->gameObject();
    ground.transform().setPosition({0, 0.01f, HarvestLayout::fieldSouth + kLaneLength / 2.0f});
    ground.transform().setLocalScale({f.width, 1, kLaneLength + 2.0f});
    logic.fieldMeshRendrer->mesh = MeshKind::Plane;
    logic.fieldMeshRendrer->sharedMaterial =
        std::make_shared<Material>("CropGround", Color::white());
    // Under the standing crop and behind the header alike: stubble.
    logic.fieldMeshRendrer->sharedMaterial->mainTexture = "textures/stubble";
    logic.fieldMeshRendrer->sharedMaterial->mainTextureScale =
        Vec2{f.width / 3.0f, (kLaneLength + 2.0f) / 3.0f};

    GameObject& entrance =
        LayoutKit::volume(scene, "fieldindication", nullptr,
                          {0, 1.5f, HarvestLayout::fieldSouth - 3.0f}, {f.width, 3, 1.5f});
    MeshRenderer& mark = entrance.addComponent<MeshRenderer>();
    mark.mesh = MeshKind::Plane;
    mark.sharedMaterial = std::make_shared<Material>("FieldEntrance", Color{1, 0.85f, 0.1f, 0.7f});

    auto cutting = cuttingController();
    auto stalk = std::make_shared<Material>("Corn", Color::white());
    GameObject& all = scene.createObject("Crops");
    for (int lane = 0; lane < f.lanes; ++lane) {
        const float middle = HarvestLayout::laneX(lane, f.lanes);
        for (int row = 0; row < HarvestLayout::rowsPerLane; ++row) {
            for (int across = 0; across < HarvestLayout::plantsAcross; ++across) {
                // Four plants stand at -1.5, -0.5, 0.5 and 1.5 from the lane's middle; with lanes
                // 6 apart that leaves 3 metres between the outer plants of neighbours.
                const float x = middle - 1.5f + static_cast<float>(across);
                const float z = HarvestLayout::fieldSouth + 0.5f + static_cast<float>(row);
                GameObject& plant =
                    LayoutKit::volume(scene, "Corn", &all, {x, 0.75f, z}, {0.4f, 1.5f, 0.4f});
                Animator& cut = plant.addComponent<Animator>();
                cut.setController(cutting);
                cut.setEnabled(false);  // the machine starts it
                // A square metre of wheat standing on the ground; it folds over at its foot
                // when the header takes it.
                GameObject& look = scene.createObject("Stalk", &plant);
                // Cancels the 0.75 by which the plant's middle is raised, which puts the pivot of
                // the fold at ground level.
                look.transform().setLocalPosition({0, -0.75f, 0});
                look.transform().setLocalEulerAngles({0, 90.0f * static_cast<float>(row % 4), 0});
                MeshRenderer& r = look.addComponent<MeshRenderer>();
                r.meshName = "crop.wheat";
                r.sharedMaterial = stalk;
                kit.TotalCropsAll.push_back(&plant);
            }
        }
    }
}

// Fills grainCubefill, DropingSeedEffect and LastDrive in kit. It needs logic.LastDes to be set.
void truck(Scene& scene, GameLogic& logic, const Field& f, HarvesterTest& kit) {
    GameObject& truck = LayoutKit::volume(scene, "Truck", nullptr, f.truck + Vec3{2.5f, 1.5f, 0},
                                          {2.5f, 3, 7}, "Truck", true);
    VehicleModels::truck(scene, truck, Color{0.2f, 0.35f, 0.7f, 1}, "", {0, -1.5f, 0});
    GameObject& load = LayoutKit::object(scene, "GrainLoad", &truck, {0, 0.05f, -1.2f});
    LayoutKit::model(load, "load.grain", Color::white());
    load.setActive(false);
    kit.grainCubefill = &load;

    // Reaches 4 to either side of the truck point: x 11 to 19 for one lane, while the solid truck
    // fills 16.25 to 18.75. A machine can therefore be inside the trigger on the field side
    // without touching the truck.
    LayoutKit::volume(scene, "Truckotruck", nullptr, f.truck + Vec3{0, 1.5f, 0}, {8, 3, 10});
    GameObject& bay =
        LayoutKit::object(scene, "UnloadPlace", nullptr, f.truck + Vec3{-3.5f, 0.6f, 0});
    (void)bay;

    GameObject& stream =
        LayoutKit::object(scene, "GrainStream", nullptr, f.truck + Vec3{0.5f, 3.5f, 0});
    stream.addComponent<ParticleSystem>().kind = ParticleKind::Dust;
    stream.setActive(false);
    kit.DropingSeedEffect = &stream;

    GameObject& last = *logic.LastDes;
    last.transform().setPosition({f.east + 10.0f, 0, HarvestLayout::fieldSouth - 20.0f});
    LayoutKit::volume(scene, "lastdrive", &last, {0, 1.5f, 0}, {8, 3, 8});
    LayoutKit::look(last, MeshKind::Cylinder, Color{0.2f, 0.9f, 0.3f, 0.6f}, {8, 0.05f, 8});
    kit.LastDrive = &last;
}

// Besides returning the bale, this stores the second bale material in kit. The object waits
// inactive and 20 below the ground, so it does not show in the field.
GameObject& baleTemplate(Scene& scene, HarvesterTest& kit) {
    GameObject& bale = LayoutKit::object(scene, "Bale", nullptr, {0, -20, 0});
    MeshRenderer& r = bale.addComponent<MeshRenderer>();
    r.mesh = MeshKind::Cylinder;
    r.meshName = "haybale";
    r.sharedMaterial = std::make_shared<Material>("BaleWheat", Color{0.95f, 0.85f, 0.45f, 1});
    bale.setActive(false);
    kit.fORoTHERcORNlIKE = std::make_shared<Material>("BaleCorn", Color{0.75f, 0.65f, 0.3f, 1});
    return bale;
}

GameObject& dropButton(Scene& scene, GameLogic& logic) {
    GameObject& drop = scene.createObject("DropButton", logic.MainCanvas);
    // On the right edge, where the tractor levels have their detach button.
    drop.addComponent<RectLayout>().place({1.0f, 0.5f}, {-16, -30}, {150, 84});
    drop.addComponent<Image>().sprite = "ui/drop";
    // The handler outlives this call and holds the engine by reference, so the engine must last as
    // long as the button. A click that finds no harvester does nothing.
    Engine& engine = scene.engine();
    // The player's machine is whichever harvester the level switched on.
    drop.addComponent<Button>().onClick.add([&engine] {
        if (HarvesterTest* h = engine.findObjectOfType<HarvesterTest>()) h->StartDropiing();
    });
    drop.setActive(false);
    return drop;
}

// The combine's own body, so that the player sees what they drive: the garage kit's hull, cab,
// grain tank and wheels standing on the ground 0.6 below the machine's middle, facing +z, with
// the header in front.
void combineBody(Scene& scene, GameObject& harvester) {
    VehicleModels::combine(scene, harvester, Color{0.2f, 0.55f, 0.2f, 1}, {0, -0.6f, 0});
    GameObject& header = LayoutKit::object(scene, "Header", &harvester, {0, -0.25f, 3.7f});
    LayoutKit::model(header, "combine.header", Color::white());
}

// The kit on one machine: the cutter box in front, the reel, the bale chute and the pipe.
HarvesterTest& machine(Scene& scene, GameObject& harvester, const HarvesterTest& kit) {
    combineBody(scene, harvester);
    // The box runs from z -2.5 to 4, past the header's mounting point at 3.7. Its width of 4.4
    // covers the 3.4 metres that four plant boxes take up, so one pass down the middle can take a
    // whole lane.
    if (BoxCollider* hull = harvester.getComponent<BoxCollider>()) {
        hull->size = {4.4f, 1.2f, 6.5f};
        hull->center = {0, 0, 0.75f};
    }
    HarvesterTest& h = harvester.addComponent<HarvesterTest>(kit);

    GameObject& reel = LayoutKit::object(scene, "Reel", &harvester, {0, 0.8f, 3.6f});
    LayoutKit::model(reel, "combine.reel", Color::white());
    auto spin = std::make_shared<AnimationClip>("ReelTurn", 1.0f, true);
    // The empty path addresses the reel itself. 0 and 360 degrees are the same pose, so the
    // looping clip turns once a second without a jump.
    spin->addCurve("", AnimProperty::LocalEulerX, AnimationCurve::linear(0.0f, 0.0f, 1.0f, 360.0f));
    auto reelController = std::make_shared<AnimatorController>();
    reelController->name = "Reel";
    reelController->addState("Turn", spin);
    Animator& turning = reel.addComponent<Animator>();
    turning.setController(reelController);
    turning.setEnabled(false);
    h.animRotate = &turning;

    // Lies 1.5 behind the hull box, whose rear ends at -2.5, and so clear of the machine's own
    // collider.
    h.PositionOfGrassPack = &LayoutKit::object(scene, "BaleChute", &harvester, {0, 0.1f, -4.0f});

    GameObject& pipe = LayoutKit::object(scene, "UnloadPipe", &harvester, {});
    Rigidbody& pipeBody = pipe.addComponent<Rigidbody>();
    pipeBody.isKinematic = true;
    pipeBody.useGravity = false;
    BoxCollider& mouth = pipe.addComponent<BoxCollider>();
    mouth.isTrigger = true;
    mouth.size = {1, 1, 1};
    // Covers x 2.5 to 3.5, just outside the hull's side at 2.2; with the machine facing north that
    // is the east side.
    mouth.center = {3.0f, 1.0f, 0};
    pipe.addComponent<ScriptForDropping>();

    // The auger on top of the grain tank: folded back along the machine, swung out over the
    // truck while the grain runs.
    GameObject& auger = LayoutKit::object(scene, "Auger", &harvester, {1.2f, 2.6f, -1.5f});
    LayoutKit::model(auger, "combine.auger", Color{0.2f, 0.55f, 0.2f, 1});
    SwingWhileActive& swing = auger.addComponent<SwingWhileActive>();
    // Points at the stream that truck made, which is why truck comes before the machines in build.
    swing.watch = kit.DropingSeedEffect;
    swing.restYaw = 90.0f;
    swing.activeYaw = 0.0f;
    return h;
}

}  // namespace

// Rounds up twice, plants first and lanes second. At 1.61 points, 95 / 1.61 is just over 59, so 60
// plants plus 20 spare make 80, half of one lane's 160. At 0.5 points 210 plants need two lanes. A
// step of zero or less gives one lane, which also avoids dividing by zero.
int HarvestLayout::lanesFor(float step) {
    if (step <= 0.0f) return 1;
    const float needed = std::ceil(95.0f / step) + kSpare;
    const float perLane = static_cast<float>(rowsPerLane * plantsAcross);
    return static_cast<int>(std::ceil(needed / perLane));
}

// Lanes are spread evenly about x = 0: one lane gives 0, two give -3 and 3, three give -6, 0 and
// 6.
float HarvestLayout::laneX(int lane, int lanes) {
    return (static_cast<float>(lane) - static_cast<float>(lanes - 1) / 2.0f) * laneSpacing;
}

// The lane count comes first because the field and truck positions follow from it, and crops and
// truck must complete kit before the loop copies it. A step above 1.61 is capped to it and one of
// zero or less is replaced by it; a smaller positive step can add lanes.
void HarvestLayout::build(Scene& scene, GameLogic& logic) {
    Field f;
    // Scenes numbered 9 or less take their step from the level band at start-up; the smallest
    // is 1.61.
    f.lanes = lanesFor(
        logic.MultiplyForPercentage > 0.0f ? std::fmin(logic.MultiplyForPercentage, 1.61f) : 1.61f);
    f.width = static_cast<float>(f.lanes) * laneSpacing;
    f.east = f.width / 2.0f;
    f.truck = {f.east + 12.0f, 0, fieldSouth + 10.0f};

    HarvesterTest kit;  // what every machine shares
    kit.gamemangager = &logic;
    kit.MainCanvasOfGame = logic.MainCanvas;
    GameObject& arrow = LayoutKit::object(scene, "GuideArrow", nullptr, {0, 5, 20});
    LayoutKit::look(arrow, MeshKind::Cone, Color{1, 0.2f, 0.2f, 1});
    kit.GuideArrow = &arrow;
    kit.blockOfGrass = &baleTemplate(scene, kit);
    kit.DropButton = &dropButton(scene, logic);
    crops(scene, logic, f, kit);
    truck(scene, logic, f, kit);

    for (GameObject* harvester : logic.AllTractor) {
        if (harvester) machine(scene, *harvester, kit);
    }
}

}  // namespace lv
