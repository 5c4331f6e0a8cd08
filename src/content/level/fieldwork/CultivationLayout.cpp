/*
 * Lays out a cultivation level on top of the objects that GameLogic already points to. It places
 * the implement stand, the field with its grid of trigger pieces, the detach zone and the last
 * destination, then adds booster offers, animals and a guide arrow. Each tractor gets a hidden
 * implement with its own script, and the buttons are tied to GameLogic operations by name. Most of
 * the GameLogic pointers are used without a check, so they must be set before build runs. Several
 * groups are read by child index, which makes creation order part of the layout.
 */
#include "content/level/fieldwork/CultivationLayout.h"

#include <memory>
#include <string>

#include "content/level/fieldwork/LayoutKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PathMover.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "fieldwork/OfferOnEnter.h"
#include "fieldwork/TractorAddOnScript.h"
#include "fieldwork/combinerScript.h"
#include "level/GameLogic.h"
#include "scenery/BIRDSCONTROLLER.h"
#include "scenery/RoataionScript.h"
#include "scenery/randomwalk.h"

namespace lv {

namespace {

// The name the click handlers are registered under, next to the operation's name. Both are plain
// strings, so renaming the class or an operation will not be caught by the compiler here.
constexpr char kLogic[] = "GameLogic";
// Size and position derive from the layout's columns, rows, pieceSize and fieldSouth, so the
// ground, gates, offers and parking follow when those change. The crows' perches and the cow's
// path are fixed numbers and do not.
constexpr float kFieldWidth = CultivationLayout::columns * CultivationLayout::pieceSize;
constexpr float kFieldLength = CultivationLayout::rows * CultivationLayout::pieceSize;
constexpr float kFieldNorth = CultivationLayout::fieldSouth + kFieldLength;
constexpr float kFieldMiddle = CultivationLayout::fieldSouth + kFieldLength / 2.0f;
// Negative because +z is ahead of the tractor. The hitch box and the implement holder both use it,
// which keeps them at the same spot.
constexpr float kImplementBehind = -3.2f;  // from the tractor's middle

void yard(Scene& scene, GameLogic& logic) {
    // On the way to the yard.
    LayoutKit::volume(scene, "AutoAttach", nullptr, {0, 1.5f, 6}, {6, 3, 1});

    // The stand with the implement on it; child 1 is the zone the tractor backs into.
    GameObject& stand = *logic.SceneObjToAttach;
    stand.transform().setPosition({0, 0, 14});
    BoxCollider& standBox = stand.addComponent<BoxCollider>();
    standBox.isTrigger = true;
    standBox.size = {3, 1, 3};
    // Must be created before the zone below, since the zone is expected as child 1 and this
    // model's object takes the place ahead of it.
    LayoutKit::model(LayoutKit::object(scene, "CultivatorStand", &stand, {4, 0, 0}), "stand",
                     Color::white());
    LayoutKit::volume(scene, "cultivatorr", &stand, {0, 1.5f, 0}, {6, 3, 8}, "cultivator");

    // Stands at the stand's own z, half a unit up; the model's offset of -0.5 brings it back down
    // to height 0.
    logic.CultivatorToOnOff->transform().setPosition({0, 0.5f, 14});
    LayoutKit::model(*logic.CultivatorToOnOff, "implement.cultivator", Color{0.8f, 0.3f, 0.1f, 1},
                     {0, -0.5f, 0.7f}, {1.5f, 1, 1});
}

void field(Scene& scene, GameLogic& logic) {
    GameObject& surface = logic.fieldMeshRendrer->gameObject();
    // Raised by 0.01 so that the soil does not lie in the same plane as anything drawn at height
    // 0, which would flicker.
    surface.transform().setPosition({0, 0.01f, kFieldMiddle});
    surface.transform().setLocalScale({kFieldWidth, 1, kFieldLength});
    logic.fieldMeshRendrer->mesh = MeshKind::Plane;
    // A material made for this surface alone, so the texture and tiling set below affect no other
    // object.
    logic.fieldMeshRendrer->sharedMaterial =
        std::make_shared<Material>("FieldSoil", Color{0.98f, 0.94f, 0.80f, 1});
    logic.fieldMeshRendrer->sharedMaterial->mainTexture = "textures/field_grass";
    logic.fieldMeshRendrer->sharedMaterial->mainTextureScale = Vec2{4.0f, 4.0f};

    GameObject& sign = *logic.FieldIndication;
    sign.transform().setPosition({0, 4, kFieldMiddle});
    LayoutKit::look(sign, MeshKind::Cone, Color{1, 0.85f, 0.1f, 1});
    sign.setActive(false);  // shown once the implement is on

    LayoutKit::volume(scene, "fieldindication", nullptr,
                      {0, 1.5f, CultivationLayout::fieldSouth - 2.5f}, {kFieldWidth, 3, 1.5f});

    // Entry on the south edge, exit past the north edge: children 0 and 1 of one pair.
    GameObject& gates = scene.createObject("FieldGates");
    // The gate is one unit deep and centred half a unit in, so it covers the first unit inside the
    // south edge. It must stay ahead of the exit in creation order to remain child 0.
    LayoutKit::volume(scene, "enter", &gates, {0, 1.5f, CultivationLayout::fieldSouth + 0.5f},
                      {kFieldWidth, 3, 1});
    // Covers 0.5 to 1.5 units beyond the north edge, so a tractor has to leave the field to reach
    // it. It starts inactive and cannot be triggered until something switches it on.
    LayoutKit::volume(scene, "exit", &gates, {0, 1.5f, kFieldNorth + 1.0f}, {kFieldWidth, 3, 1})
        .setActive(false);

    GameObject& pieces = *logic.AllTriigerForProgrss;
    pieces.setActive(true);
    // Fills the field with touching trigger boxes, row by row from the south and from -x to +x
    // within a row, giving rows times columns children under one parent.
    for (int r = 0; r < CultivationLayout::rows; ++r) {
        for (int c = 0; c < CultivationLayout::columns; ++c) {
            // The added half puts x at the middle of a piece: the first centre is half a piece
            // inside the -x edge and the last is half a piece inside the +x edge, so the grid is
            // symmetrical about x 0.
            const float x =
                -kFieldWidth / 2.0f + CultivationLayout::pieceSize * (static_cast<float>(c) + 0.5f);
            const float z = CultivationLayout::fieldSouth +
                            CultivationLayout::pieceSize * (static_cast<float>(r) + 0.5f);
            LayoutKit::volume(scene, "field", &pieces, {x, 0.5f, z},
                              {CultivationLayout::pieceSize, 1, CultivationLayout::pieceSize});
        }
    }
}

void parking(Scene& scene, GameLogic& logic) {
    GameObject& detach = *logic.SceneObjToDEAttach;
    detach.transform().setPosition({22, 0, kFieldMiddle});
    BoxCollider& marker = detach.addComponent<BoxCollider>();
    marker.isTrigger = true;
    marker.size = {1, 1, 1};
    LayoutKit::volume(scene, "deattachyy", &detach, {0, 1.5f, 0}, {6, 3, 6}, "deattachy");
    // Six units south of the detach zone's centre, at the same x, so the two move together if the
    // field is resized.
    logic.PostionOfTractorDeattach->transform().setPosition({22, 0.6f, kFieldMiddle - 6});

    GameObject& last = *logic.LastDes;
    last.transform().setPosition({22, 0, 10});
    LayoutKit::volume(scene, "lastdrive", &last, {0, 1.5f, 0}, {8, 3, 8});
    LayoutKit::look(last, MeshKind::Cylinder, Color{0.2f, 0.9f, 0.3f, 0.6f}, {8, 0.05f, 8});
}

// Makes a controller with a single state that has nothing attached, plus one parameter starting at
// 0. Callers pass the script's own kParameter, so script and controller cannot disagree on the
// name.
std::shared_ptr<AnimatorController> stateController(const char* name, const char* parameter) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    controller->addState("Still", nullptr);
    controller->addParameter(parameter, 0);
    return controller;
}

void animals(Scene& scene) {
    // One controller shared by the three crows; each still has its own Animator.
    auto birds = stateController("Crow", BIRDSCONTROLLER::kParameter);
    const Vec3 perches[] = {{-5, 0.5f, 44}, {5, 0.5f, 36}, {0, 0.5f, 48}};
    for (const Vec3& perch : perches) {
        GameObject& crow = LayoutKit::object(scene, "crowidle", nullptr, perch);
        crow.setTag("crow");
        SphereCollider& body = crow.addComponent<SphereCollider>();
        body.isTrigger = true;
        body.radius = 0.8f;
        crow.addComponent<Animator>().setController(birds);
        PathMover& path = crow.addComponent<PathMover>();
        // The flight is relative to the perch, first up and then away to the north-west. The crow
        // at {-5, 0.5, 44} goes by {-5, 8.5, 50} to {-25, 15.5, 74}. Unlike the cow's path, this
        // one is not told to move on start.
        path.points = {perch + Vec3{0, 8, 6}, perch + Vec3{-20, 15, 30}};
        path.speed = 6.0f;
        crow.addComponent<BIRDSCONTROLLER>().IdletoFlyOnPlayer = true;
        LayoutKit::model(crow, "bird", Color{0.08f, 0.08f, 0.1f, 1});
    }

    GameObject& cow = LayoutKit::object(scene, "Cattle", nullptr, {-16, 1, 16});
    cow.addComponent<BoxCollider>().size = {1, 1.6f, 2.2f};
    Animator& walk = cow.addComponent<Animator>();
    walk.setController(stateController("Cattle", randomwalk::kParameter));
    PathMover& path = cow.addComponent<PathMover>();
    path.points = {{-16, 1, 16}, {-16, 1, 40}};
    path.speed = 1.0f;
    path.loopType = PathLoop::PingPong;
    path.moveOnStart = true;
    randomwalk& walker = cow.addComponent<randomwalk>();
    // The walker keeps plain pointers to the mover and animator on its own object, so neither
    // component should be removed while the walker remains.
    walker.Current = &path;
    walker.CurrentAnimat = &walk;
    walker.WaitingTime = 4.0f;
    // The cow's origin is one unit above the ground, so its model is shifted down by the same
    // amount.
    LayoutKit::model(cow, "cow", Color{0.35f, 0.25f, 0.2f, 1}, {0, -1, 0});
}

void offer(Scene& scene, const char* name, GameObject* parent, Vec3 position, Vec3 size,
           GameObject* panel, const char* takenKey, const char* hook) {
    OfferOnEnter& o =
        LayoutKit::volume(scene, name, parent, position, size).addComponent<OfferOnEnter>();
    o.Panel = panel;
    o.TakenKey = takenKey;
    o.Hook = hook;
}

// The boosters are offered on the way: auto attach/detach as the tractors leave their row (all
// of them stand side by side at the start), the progress booster before the field, auto park
// around the detach zone once it is there.
void offers(Scene& scene, GameLogic& logic) {
    // Centred at x 30 and 80 wide, the strip spans x -10 to 70 just ahead of the row, so a tractor
    // starting anywhere in that range crosses it when driving north.
    offer(scene, "AttachOffer", nullptr, {30, 1.5f, 3}, {80, 3, 1}, logic.PanelOfAttachDeAttach,
          "AttachDettach", "OpeningAutoAtachDeattach");
    // Lies 6 units south of the field, while the field indication volume is 2.5 units south, so a
    // tractor coming from the yard meets the offer first.
    offer(scene, "ProgressOffer", nullptr, {0, 1.5f, CultivationLayout::fieldSouth - 6.0f},
          {kFieldWidth, 3, 1}, logic.PanelOfProgressBosster, "ProgressBooster", "");
    // Twice as wide and deep as the 6 by 6 detach zone at the same centre, so the offer is met 3
    // units before the zone on each side. As a child of the detach object it is active only while
    // that object is.
    offer(scene, "ParkOffer", logic.SceneObjToDEAttach, {0, 1.5f, 0}, {12, 3, 12},
          logic.PanelOfPark, "AutoPArk", "");
}

// The implement behind one tractor, lowered and raised on its hinge.
void implement(Scene& scene, GameObject& tractor, Component& arrow) {
    // Any box collider added to the tractor after this one would take its place as the last box.
    // It stays disabled here, so the tractor starts without the implement's extra length.
    BoxCollider& hitch = tractor.addComponent<BoxCollider>();  // the last box: the implement's
    hitch.size = {3, 0.8f, 1.5f};
    hitch.center = {0, 0, kImplementBehind};
    hitch.setEnabled(false);

    GameObject& holder = LayoutKit::object(scene, "Implement", &tractor, {0, 0, kImplementBehind});
    BoxCollider& sensor = holder.addComponent<BoxCollider>();
    sensor.isTrigger = true;
    sensor.size = {4.6f, 2, 1.5f};
    // Here logic is the implement's combinerScript, not the GameLogic of the other functions. The
    // lines below hand it the parts it works with, as plain pointers to objects in the scene.
    combinerScript& logic = holder.addComponent<combinerScript>();
    logic.ArrowguideScript = &arrow;
    logic.startRotationOfMachine = combinerScript::raisedAngle;
    logic.ValueOfXRotation = 8.0f;

    // A separate pivot: turning the hinge swings the model and its tines together, while the
    // sensor, dust and furrow stay with the holder.
    GameObject& hinge = LayoutKit::object(scene, "Hinge", &holder, {0, 0.4f, 0.8f});
    logic.RotationOfmachine = &hinge;
    GameObject& model = LayoutKit::object(scene, "ImplementModel", &hinge, {0, 0, 0.8f});
    LayoutKit::model(model, "implement.cultivator", Color{0.8f, 0.3f, 0.1f, 1}, {0, -1.0f, 0.7f},
                     {1.5f, 1, 1});
    model.setActive(false);
    logic.HalObj = &model;
    GameObject& spinner = LayoutKit::object(scene, "Tines", &model, {0, -0.3f, 0});
    RoataionScript& spin = spinner.addComponent<RoataionScript>();
    spin.x = 12.0f;
    // Disabled separately from the hidden model above it, so showing the implement does not by
    // itself set the tines turning.
    spin.setEnabled(false);
    logic.rs = &spin;

    GameObject& fade = LayoutKit::object(scene, "ImplementFade", &holder, {});
    fade.setActive(false);
    logic.fadeInFadeOut = &fade;
    // One dust source on each side of the middle, both hidden at first and listed in Sphere for
    // the script to reach.
    for (float side : {-1.6f, 1.6f}) {
        GameObject& dust = LayoutKit::object(scene, "Dust", &holder, {side, 0.2f, 0});
        dust.addComponent<ParticleSystem>().kind = ParticleKind::Dust;
        dust.setActive(false);
        logic.Sphere.push_back(&dust);
    }
    GameObject& furrow = LayoutKit::object(scene, "Furrow", &holder, {0, 0.05f, 0});
    TrailRenderer& trail = furrow.addComponent<TrailRenderer>();
    // Equal start and end widths keep the furrow from tapering, and 4.6 matches the sensor's
    // width, so the marked soil is as broad as the area sensed.
    trail.startWidth = 4.6f;
    trail.endWidth = 4.6f;
    // Turned soil, damp and dark where the tines have just been, drying paler; one furrow per
    // tine pair of the cultivator.
    trail.startColor = Color{0.30f, 0.21f, 0.13f, 1};
    trail.endColor = Color{0.42f, 0.31f, 0.21f, 1};
    trail.furrows = 7;
    trail.time = 20.0f;
    // Both the component and its object are off, so both have to be switched on before a furrow is
    // drawn.
    trail.setEnabled(false);
    furrow.setActive(false);
    logic.lINEENAblw = &trail;

    // Links the tractor to its own implement, so lowering or raising one does not involve the
    // others.
    tractor.addComponent<TractorAddOnScript>().combinerCode = &logic;
}

void buttons(GameObject& logicObject, GameLogic& logic) {
    // A button that is not set, or an object without a Button component, is skipped and the level
    // still builds.
    if (Button* attach =
            logic.attachButton ? logic.attachButton->getComponent<Button>() : nullptr) {
        attach->onClick.add(logicObject, kLogic, "AttachToTractor");
    }
    if (Button* detach =
            logic.DEattachButton ? logic.DEattachButton->getComponent<Button>() : nullptr) {
        detach->onClick.add(logicObject, kLogic, "DeAttachToTractor");
    }
    // Each offer's accept button is its first child.
    const std::pair<GameObject*, const char*> accepts[] = {
        {logic.PanelOfProgressBosster, "ProgressBoosterAccept"},
        {logic.PanelOfAttachDeAttach, "AttachDeAtachAccept"},
        {logic.PanelOfPark, "AutoParkAccept"},
    };
    // Pairs each panel with its operation. A null panel, a null first child or a child without a
    // Button leaves that offer unwired, so whatever is placed first under a panel must be its
    // accept button.
    for (const auto& [panel, op] : accepts) {
        GameObject* yes = panel ? panel->child(0) : nullptr;
        if (Button* b = yes ? yes->getComponent<Button>() : nullptr)
            b->onClick.add(logicObject, kLogic, op);
    }
}

}  // namespace

// Call it once for a scene: the steps create objects and add components without looking for
// earlier ones, so a second call would leave two sets of volumes, animals and implements.
void CultivationLayout::build(Scene& scene, GameLogic& logic) {
    yard(scene, logic);
    field(scene, logic);
    parking(scene, logic);
    offers(scene, logic);
    animals(scene);

    // The arrow's own renderer stands for it until the guide takes it over.
    GameObject& arrowObject = LayoutKit::object(scene, "GuideArrow", nullptr, {0, 5, 20});
    MeshRenderer& arrow = arrowObject.addComponent<MeshRenderer>();
    arrow.mesh = MeshKind::Cone;
    arrow.sharedMaterial = std::make_shared<Material>("GuideArrow", Color{1, 0.2f, 0.2f, 1});
    // The arrow has to exist by now, because every implement's script is given a pointer to this
    // same one. Empty places in the tractor list are passed over.
    for (GameObject* tractor : logic.AllTractor) {
        if (tractor) implement(scene, *tractor, arrow);
    }
    buttons(logic.gameObject(), logic);
}

}  // namespace lv
