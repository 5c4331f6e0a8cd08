/*
 * Populates a flight level with the player's drone, the work to do, swaying poles, a landing point
 * and the on-screen controls. addFlightObjects is the way in and builds the drone first, because
 * its HeliController is what much of the rest is tied to: fires are given its counters, buttons
 * and slider are bound to its operations by name, and the landing point is stored in it. The work
 * is either a grid of field pieces to spray or three fires. Drone, drone models, spray and landing
 * point start inactive.
 */
#include "content/level/flight/FlightLevelObjects.h"

#include <memory>
#include <string>

#include "content/garage/GarageVehicles.h"
#include "content/garage/VehicleModels.h"
#include "content/scenery/FarmScenery.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "flight/HeliController.h"
#include "flight/HeliControllerButton.h"
#include "level/GameLogic.h"
#include "platform/vehicle/VehicleCamera.h"
#include "scenery/FireLook.h"

namespace lv {

namespace {

// Component name given with an operation name to the button and slider bindings; both are plain
// strings, so the compiler does not catch a typing error in either.
constexpr char kHeli[] = "HeliController";
// With kRows and kPiece this makes a field 30 wide and 21 deep, from z 19.5 to 40.5 around
// kFieldAt.
constexpr int kColumns = 10;
constexpr int kRows = 7;  // 70 pieces: enough for 90 % even with no step points at all
constexpr float kPiece = 3.0f;
constexpr float kSprayHeight = 12.0f;
constexpr char kSprayedTexture[] = "textures/crop_sprayed";
const Vec3 kFieldAt{0.0f, 0.0f, 30.0f};
const Vec3 kPadAt{0.0f, 0.3f, -25.0f};

GameObject& shape(Scene& scene, const std::string& name, GameObject* parent, MeshKind mesh,
                  const Vec3& at, const Vec3& scale, Color color) {
    return FarmScenery::shape(scene, parent, name, mesh, at, scale, color);
}

// A flat visual whose trigger reaches `height` metres up from the ground: the box is sized in
// the object's own (flattened) space.
GameObject& flatVolume(Scene& scene, const std::string& name, GameObject* parent, const Vec3& at,
                       float width, float depth, float height, Color color) {
    constexpr float kThin = 0.05f;
    GameObject& o = shape(scene, name, parent, MeshKind::Box, at, Vec3{width, kThin, depth}, color);
    BoxCollider& box = o.addComponent<BoxCollider>();
    box.isTrigger = true;
    // The object's scale multiplies the box, so the height is divided by the thickness first: 12 /
    // 0.05 = 240, and 240 * 0.05 is 12 again. Width and depth are 1 because the scale already
    // holds them.
    box.size = Vec3{1.0f, height / kThin, 1.0f};
    // Raised by half its height so that the box starts at the object and goes up, with none of it
    // below.
    box.center = Vec3{0.0f, height / kThin / 2.0f, 0.0f};
    return o;
}

// The garage's model of drone `number`, standing on the pad under the body's collider.
GameObject& droneModel(Scene& scene, GameObject& heli, int number, int rotors, Color color) {
    GarageVehicle look;
    const std::vector<GarageVehicle>& garage = GarageVehicles::shipped().vehicles;
    // Takes every second garage entry beginning at index 1: drone 1 reads 1, drone 2 reads 3,
    // drone 3 reads 5. If the entry is beyond the list or not a drone, look keeps its default
    // values.
    const std::size_t slot = static_cast<std::size_t>(number - 1) * 2 + 1;
    if (slot < garage.size() && garage[slot].drone) look = garage[slot];
    // Set in either case, so the caller's rotor count and colour win over the garage's.
    look.drone = true;
    look.rotors = rotors;
    look.color = color;
    GameObject& model = VehicleModels::drone(scene, &heli, look, "Drone" + std::to_string(number));
    model.transform().setLocalPosition(Vec3{0.0f, -0.75f, 0.0f});
    model.setActive(false);
    return model;
}

// Builds the drone and returns its controller for the later steps. It also takes over level state:
// the entries of logic.AllTractor are pointed at the new drone, and the vehicle camera, if the
// scene has one, at a pivot inside it.
HeliController& helicopter(Scene& scene, GameLogic& logic) {
    GameObject& heli = scene.createObject("Helicopter");
    heli.setTag("Player");
    heli.transform().setPosition(kPadAt);
    heli.addComponent<BoxCollider>().size = Vec3{1.6f, 0.5f, 1.6f};
    Rigidbody& body = heli.addComponent<Rigidbody>();
    body.mass = 40.0f;
    body.angularDrag = 0.5f;
    // On its pad out of the physics until the opening objective is closed.
    body.isKinematic = true;
    HeliController& h = heli.addComponent<HeliController>();
    h.gamemangager = &logic;
    h.MaxHeight = 20.0f;
    h.MaxAngle = 20.0f;
    h.MaxEngineForce = 100.0f;
    h.upspeed = 5.5f;
    h.downspeed = 9.81f;
    h.Acceleration = 10.0f;
    h.RotationSpeed = 1.5f;
    h.TiltSpeed = 2.0f;
    h.StabilizationForce = 3.0f;
    h.speedMovPar = 25.0f;

    GameObject& pivot = scene.createObject("HeliPivot", &heli);
    GameObject& arrow = shape(scene, "GuideArrow", &pivot, MeshKind::Cone, Vec3{0.0f, 1.5f, 0.0f},
                              Vec3{0.4f, 0.6f, 0.4f}, Color{1.0f, 0.9f, 0.1f, 1.0f});
    h.LookAtScript = &arrow;
    // Both tables are indexed by model, entry 0 being Drone1. A larger modelCount needs an entry
    // added to each, since C++ fills missing ones with zeros or defaults without complaint.
    const int rotors[HeliController::modelCount] = {4, 8, 8, 8, 4, 13};
    const Color colors[HeliController::modelCount] = {
        {0.9f, 0.9f, 0.9f, 1.0f}, {0.2f, 0.4f, 0.9f, 1.0f},  {0.9f, 0.2f, 0.2f, 1.0f},
        {0.2f, 0.7f, 0.3f, 1.0f}, {0.95f, 0.6f, 0.1f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f}};
    for (int m = 0; m < HeliController::modelCount; ++m) {
        h.DronesObj.push_back(&droneModel(scene, heli, m + 1, rotors[m], colors[m]));
    }
    GameObject& spray = scene.createObject("SprayEffect", &heli);
    spray.transform().setLocalPosition(Vec3{0.0f, -0.4f, 0.0f});
    spray.transform().setLocalEulerAngles(Vec3{90.0f, 0.0f, 0.0f});
    ParticleSystem& mist = spray.addComponent<ParticleSystem>();
    mist.kind = ParticleKind::Spray;
    mist.startColor = Color{0.7f, 0.85f, 1.0f, 0.6f};
    mist.startSpeed = 4.0f;
    mist.startLifetime = 1.5f;
    mist.emissionRate = 40.0f;
    spray.setActive(false);
    h.ThrowEffect = &spray;

    heli.setActive(false);
    // v is a reference to the slot, so each entry of the list is overwritten with the one drone
    // and it no longer matters which index is picked; the list's length stays as it was.
    for (GameObject*& v : logic.AllTractor) v = &heli;
    if (VehicleCamera* camera = scene.findObjectOfType<VehicleCamera>(true))
        camera->setTarget(&pivot);
    return h;
}

// Lays a wide marker over the field and the 70 pieces on top. The heights keep the layers apart:
// the ground at 0.01, the marker at 0.02 and the pieces at 0.04, so they do not share a plane.
void sprayField(Scene& scene) {
    GameObject& marker = flatVolume(scene, "fieldindication", nullptr,
                                    kFieldAt + Vec3{0.0f, 0.02f, 0.0f}, kColumns * kPiece + 2.0f,
                                    kRows * kPiece + 2.0f, 20.0f, Color{1.0f, 0.9f, 0.2f, 0.35f});
    marker.setTag("fieldindication");
    GameObject& pieces = scene.createObject("SprayFieldPieces");
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Subtracting (count - 1) / 2 centres the grid: piece middles run from -13.5 to 13.5
            // in x and from 21 to 39 in z.
            const Vec3 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kPiece, 0.04f,
                          kFieldAt.z + (static_cast<float>(row) - (kRows - 1) / 2.0f) * kPiece};
            // A thirsty crop, pale and yellowing, until the spray reaches it.
            GameObject& piece = flatVolume(scene, "field", &pieces, at, kPiece, kPiece,
                                           kSprayHeight, Color{0.86f, 0.92f, 0.62f, 1.0f});
            piece.setTag("field");
            if (auto* look = piece.getComponent<MeshRenderer>()) {
                look->sharedMaterial->mainTexture = "textures/field_crop";
            }
        }
    }
}

// Three fires. By the farm the sheds burn in a row before the buildings, the flames on the
// roof where the drone can see them; out in the fields the haystacks lie scattered, one on each
// side of the flight path and one far out. Embers fly and smoke rises above; they die down as
// the spraying goes on.
void fires(Scene& scene, HeliController& heli, FlightWork work) {
    const bool farm = work == FlightWork::FarmFires;
    const Vec3 farmPlaces[] = {{-15.0f, 0.0f, 30.0f}, {0.0f, 0.0f, 45.0f}, {15.0f, 0.0f, 30.0f}};
    const Vec3 fieldPlaces[] = {{-24.0f, 0.0f, 52.0f}, {8.0f, 0.0f, 22.0f}, {26.0f, 0.0f, 48.0f}};
    const float flameHeight = farm ? 4.3f : 2.3f;
    // Addresses of the controller's own counters, handed on to FireLook below, so the controller
    // must last as long as the fires use them. Index n ties fire1 to Counter1 and so on.
    const int* counters[] = {&heli.Counter1, &heli.Counter2, &heli.Counter3};
    int n = 0;
    // Both place lists must have the same length for this choice to compile, and counters needs as
    // many entries; a fourth fire means extending all three.
    for (const Vec3& at : farm ? farmPlaces : fieldPlaces) {
        GameObject& fire = scene.createObject("fire" + std::to_string(n + 1));
        fire.transform().setPosition(at);
        BoxCollider& box = fire.addComponent<BoxCollider>();
        box.isTrigger = true;
        // Reaches from the ground to 24, higher than the drone's MaxHeight of 20, and is 6 metres
        // square.
        box.size = Vec3{6.0f, 24.0f, 6.0f};
        box.center = Vec3{0.0f, 12.0f, 0.0f};
        // The flames must be the first child: the helicopter puts them out there.
        GameObject& flames = scene.createObject("Flames", &fire);
        flames.transform().setLocalPosition(Vec3{0.0f, flameHeight, 0.0f});
        ParticleSystem& p = flames.addComponent<ParticleSystem>();
        p.kind = ParticleKind::Fire;
        p.startColor = Color{1.0f, 0.6f, 0.15f, 1.0f};
        p.startSpeed = 5.5f;
        p.startSize = 3.6f;
        p.startLifetime = 1.1f;
        // 90 a second living 1.1 seconds make about 99 particles at once, well within the cap of
        // 200; the embers (about 53 of 80) and the smoke (45 of 60) keep room in the same way.
        // Raising a rate or lifetime means checking the cap.
        p.emissionRate = 90.0f;
        p.maxParticles = 200;
        GameObject& sparks = scene.createObject("Embers", &fire);
        sparks.transform().setLocalPosition(Vec3{0.0f, flameHeight - 0.3f, 0.0f});
        ParticleSystem& e = sparks.addComponent<ParticleSystem>();
        e.kind = ParticleKind::Embers;
        e.startColor = Color{1.0f, 0.8f, 0.3f, 1.0f};
        e.startSpeed = 9.0f;
        e.startSize = 0.3f;
        e.startLifetime = 2.2f;
        e.emissionRate = 24.0f;
        e.maxParticles = 80;
        GameObject& plume = scene.createObject("FireSmoke", &fire);
        plume.transform().setLocalPosition(Vec3{0.0f, flameHeight + 1.7f, 0.0f});
        ParticleSystem& sm = plume.addComponent<ParticleSystem>();
        sm.kind = ParticleKind::Smoke;
        sm.startColor = Color{0.22f, 0.2f, 0.2f, 0.55f};
        sm.startSpeed = 8.0f;
        sm.startSize = 2.2f;
        sm.startLifetime = 4.5f;
        sm.emissionRate = 10.0f;
        sm.maxParticles = 60;
        FireLook& look = fire.addComponent<FireLook>();
        look.flames = &p;
        look.embers = &e;
        look.smoke = &sm;
        look.sprayedSteps = counters[n];
        look.outAfter = HeliController::fireSteps;
        if (farm) {
            // A small shed, its roof burnt through where the flames come out.
            FarmScenery::model(scene, &fire, "Shed", "farmhouse", Vec3{},
                               Color{0.55f, 0.4f, 0.28f, 1},
                               Vec3{0.0f, 20.0f * static_cast<float>(n), 0.0f},
                               Vec3{4.0f / 12.0f, 3.0f / 6.0f, 4.0f / 9.0f});
        } else {
            FarmScenery::model(scene, &fire, "Haystack", "haybale", Vec3{},
                               Color{0.78f, 0.66f, 0.3f, 1}, {}, Vec3{2.5f, 2.0f, 2.5f});
        }
        ++n;
    }
}

// Poles that sway: knocking one restarts its sway.
void obstacles(Scene& scene) {
    auto sway = std::make_shared<AnimationClip>("Sway", 2.0f, true);
    sway->addCurve("", AnimProperty::LocalEulerZ,
                   AnimationCurve::easeInOut(0.0f, -3.0f, 2.0f, 3.0f));
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Sway";
    controller->addState("Sway", sway);
    // An x of 22 lies outside the field's edges at 15, and a pole 12 high centred at 6 stands on
    // the ground.
    for (float x : {-22.0f, 22.0f}) {
        GameObject& pole =
            shape(scene, "restrict", nullptr, MeshKind::Cylinder, Vec3{x, 6.0f, 10.0f},
                  Vec3{0.5f, 12.0f, 0.5f}, Color{0.9f, 0.2f, 0.1f, 1.0f});
        pole.getComponent<MeshRenderer>()->meshName = "pole.unit";
        pole.addComponent<BoxCollider>();
        pole.addComponent<Animator>().setController(controller);
    }
}

// Far end of the course, 70 north, past the field and the fires. The box is 4 high around y 2 and
// so rests on the ground, and the visible disc is dropped 1.95 to lie at 0.05. The caller keeps
// the result in h.lastDrive, since the pad starts hidden.
GameObject& landingPoint(Scene& scene) {
    GameObject& pad = scene.createObject("lastdrive");
    pad.setTag("lastdrive");
    pad.transform().setPosition(Vec3{0.0f, 2.0f, 70.0f});
    BoxCollider& box = pad.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = Vec3{6.0f, 4.0f, 6.0f};
    shape(scene, "LandingPad", &pad, MeshKind::Cylinder, Vec3{0.0f, -1.95f, 0.0f},
          Vec3{6.0f, 0.1f, 6.0f}, Color{0.1f, 0.8f, 0.2f, 1.0f});
    pad.setActive(false);
    return pad;
}

// name serves twice, as object name and as picture under "ui/", so renaming a button changes the
// sprite it asks for. A null op leaves the click unbound, which the held buttons use to add their
// own handler.
Button& heliButton(Scene& scene, const char* name, GameObject& parent, GameObject& heli,
                   const char* op, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<RectLayout>().place(anchor, position, size);
    o.addComponent<Image>().sprite = std::string("ui/") + name;
    Button& b = o.addComponent<Button>();
    if (op) b.onClick.add(heli, kHeli, op);
    return b;
}

// Laid out like a phone held in both hands: climb, descend and turn under the left thumb,
// forward and back under the right, the throttle along the bottom between them and the spray
// switch on the right edge, where the tractors have their attach buttons.
void controls(Scene& scene, HeliController& h) {
    GameObject& heli = h.gameObject();
    GameObject& canvas = scene.createObject("FlightControls");
    canvas.addComponent<Canvas>().sortingOrder = 2;
    canvas.addComponent<RectLayout>().stretch(0.0f);
    GameObject& throttle = scene.createObject("ThrottleSlider", &canvas);
    throttle.addComponent<RectLayout>().place({0.5f, 0.0f}, {0, 40}, {420, 56});
    Slider& slider = throttle.addComponent<Slider>();
    slider.minValue = -1.0f;
    slider.maxValue = 1.0f;
    slider.onValueChanged.add(heli, kHeli, "ChangingSliderValue");
    h.slidval = &slider;
    struct Held {
        const char* name;
        const char* down;
        const char* up;
        Vec2 anchor;
        Vec2 position;
    };
    // Spacing of the buttons; they are 8 smaller, which leaves a gap. The left group forms a
    // cross, with up at (134, 244), down at (134, 24), left at (24, 134) and right at (244, 134).
    constexpr float kPad = 110.0f;
    const Held held[] = {
        {"UpButton", "UP_Down", "UP_Up", {0, 0}, {24 + kPad, 24 + 2 * kPad}},
        {"DownButton", "Down_Down", "Down_Up", {0, 0}, {24 + kPad, 24}},
        {"LeftButton", "LeftButton_Down", "LeftButton_Up", {0, 0}, {24, 24 + kPad}},
        {"RightButton", "RightButton_Down", "RightButton_Up", {0, 0}, {24 + 2 * kPad, 24 + kPad}},
        {"ForwardButton",
         "ForwardMovementDown",
         "ForwardMovementUP",
         {1, 0},
         {-24 - kPad / 2, 24 + kPad}},
        {"BackButton", "BackMovementDown", "BackMovementUP", {1, 0}, {-24 - kPad / 2, 24}},
    };
    for (const Held& b : held) {
        GameObject& o = heliButton(scene, b.name, canvas, heli, nullptr, b.anchor, b.position,
                                   {kPad - 8, kPad - 8})
                            .gameObject();
        HeliControllerButton& hold = o.addComponent<HeliControllerButton>();
        hold.Target = &h;
        hold.DownOperation = b.down;
        hold.UpOperation = b.up;
        Button* button = o.getComponent<Button>();
        button->clickSound = false;
        // Bound to the button's own object, because the press goes to its HeliControllerButton,
        // which holds the target and the two operation names.
        button->onClick.add(o, "HeliControllerButton", "Press");
    }
    // Start above stop, where the tractors' attach and detach buttons sit.
    h.StartButton = &heliButton(scene, "SprayStartButton", canvas, heli, "StartEffectDrop",
                                {1, 0.5f}, {-16, 60}, {170, 84});
    // Sits 100 below the start button while each is 84 high, so 16 remain between them.
    h.StopButton = &heliButton(scene, "SprayStopButton", canvas, heli, "StopEffectDrop", {1, 0.5f},
                               {-16, -40}, {170, 84});
}

}  // namespace

// helicopter must come first, as fires and controls use the controller it returns. Without a
// fieldMeshRendrer the ground is skipped but the work objects are still built.
void addFlightObjects(Scene& scene, GameLogic& logic, FlightWork work) {
    HeliController& h = helicopter(scene, logic);
    if (logic.fieldMeshRendrer) {
        Transform& field = logic.fieldMeshRendrer->gameObject().transform();
        field.setPosition(kFieldAt + Vec3{0.0f, 0.01f, 0.0f});
        field.setLocalScale(Vec3{kColumns * kPiece, 0.02f, kRows * kPiece});
        h.filedRender = logic.fieldMeshRendrer;
        // What the pieces uncover as they are sprayed: the crop grown lush and green (a fire
        // level's field is plain grass).
        const bool spray = work == FlightWork::SprayField;
        auto ground = std::make_shared<Material>(spray ? "SprayedCrop" : "FieldGrass");
        ground->mainTexture = spray ? kSprayedTexture : "textures/field_grass";
        ground->mainTextureScale = Vec2{static_cast<float>(kColumns), static_cast<float>(kRows)};
        logic.fieldMeshRendrer->sharedMaterial = ground;
    }
    // A sprayed field stays green when the work is done.
    h.CultivatedTexture =
        work == FlightWork::SprayField ? std::string(kSprayedTexture) : logic.CultivatedTexture;
    // Any other kind of work gets fires, and work is passed on because fires picks farm or
    // haystack places from it.
    if (work != FlightWork::SprayField) {
        fires(scene, h, work);
    } else {
        sprayField(scene);
    }
    obstacles(scene);
    h.lastDrive = &landingPoint(scene);
    controls(scene, h);
}

}  // namespace lv
