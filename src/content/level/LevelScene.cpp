#include "content/level/LevelScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/garage/GarageVehicles.h"
#include "content/garage/VehicleModels.h"
#include "content/level/LevelDressing.h"
#include "content/level/LevelObjectives.h"
#include "content/level/LevelSceneUi.h"
#include "content/level/fieldwork/FieldWorkLayout.h"
#include "content/level/flight/FlightLevelObjects.h"
#include "content/level/forestry/ForestryLevelObjects.h"
#include "content/level/forestry/TransportLevelObjects.h"
#include "content/level/tutorial/TutorialLevelObjects.h"
#include "content/scenery/DistantLand.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "fieldwork/LoadRestart.h"
#include "fieldwork/combinerScript.h"
#include "level/ControlsUnderPanels.h"
#include "level/GameLogic.h"
#include "level/LevelCameraViews.h"
#include "platform/localization/JoinedText.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "scenery/playerCOlliderCheck.h"

namespace lv {

namespace {

constexpr int kVehicleNumbers = 12;
constexpr float kBodyHalfHeight = 0.6f;  // the machine's middle above the ground

void messages(GameLogic& logic, LevelSceneSetup::Work work) {
    const TextArraySet& set = LevelObjectives::of(work);
    auto take = [](const std::optional<std::vector<std::string>>& m) {
        return m ? *m : std::vector<std::string>{};
    };
    logic.MsgToShow = take(set.English);
    logic.MsgToShowFrench = take(set.French);
    logic.MsgToShowChinese = take(set.Chinese);
    logic.MsgToShowPortagese = take(set.Portuguese);
    logic.MsgToShowRussian = take(set.Russian);
    logic.MsgToShowHindi = take(set.Hindi);
    logic.MsgToShowSpanish = take(set.Spanish);
    logic.JapneseComma = JoinedText::join(set.japanese);
    logic.ArrabicComma = JoinedText::join(set.Arabic);
}

void audio(GameObject& logicObject, GameLogic& logic) {
    AudioSource& source = logicObject.addComponent<AudioSource>();
    source.playOnAwake = false;
    logic.AudioSrce = &source;
    logic.UiSound = AudioClip::make("sfx/ui_click", 0.2f);
    logic.AttachSoundClip = AudioClip::make("sfx/attach", 0.8f);
    logic.DeAttachSoundClip = AudioClip::make("sfx/detach", 0.8f);
    logic.EventHapeningclip = AudioClip::make("sfx/step_done", 1.0f);
    logic.LevelClear = AudioClip::make("sfx/level_clear", 2.5f);
    logic.LevelFail = AudioClip::make("sfx/level_fail", 2.5f);
    logic.TutorialAudio = {AudioClip::make("voice/level_intro", 3.0f)};
}

// The garage's look of the tractor in slot `n` (vehicle number 2n), standing on the ground under
// the body's middle: without it the player would drive an invisible box.
void tractorModel(Scene& scene, GameObject& slot, int n) {
    const std::vector<GarageVehicle>& garage = GarageVehicles::shipped().vehicles;
    const std::size_t number = static_cast<std::size_t>(n) * 2;
    GarageVehicle look;
    if (number < garage.size()) look = garage[number];
    look.number = static_cast<int>(number);
    look.drone = false;
    GameObject* model = VehicleModels::tractor(scene, &slot, look, slot.name() + "Model").root;
    model->transform().setLocalPosition(Vec3{0.0f, -kBodyHalfHeight, 0.0f});
}

// Placeholder machines, one per vehicle number, all switched off: the controller switches on
// the chosen one.
void vehicles(Scene& scene, GameLogic& logic, const LevelSceneSetup& setup) {
    GameObject& parent = scene.createObject("Vehicles");
    GameObject& sparkle = scene.createObject("PickupEffect");
    sparkle.setActive(false);
    for (int n = 0; n < kVehicleNumbers; ++n) {
        const bool drone = setup.work == LevelSceneSetup::Work::Drone;
        GameObject& v =
            scene.createObject((drone ? "Drone" : "Tractor") + std::to_string(n), &parent);
        v.setTag("Player");
        v.transform().setPosition(Vec3{static_cast<float>(n) * 6.0f, kBodyHalfHeight, 0.0f});
        v.addComponent<BoxCollider>().size = Vec3{2.2f, kBodyHalfHeight * 2.0f, 4.0f};
        Rigidbody& body = v.addComponent<Rigidbody>();
        body.mass = drone ? 40.0f : 3000.0f;
        // Drones wait on the ground until the level's events hand them to the physics.
        body.isKinematic = drone;
        VehicleController& controller = v.addComponent<VehicleController>();
        controller.isPlayerVehicle = true;
        v.addComponent<LoadRestart>().EffectPArticle = &sparkle;
        // The harvest scenes dress their machines themselves; drones give way to the helicopter.
        if (setup.work == LevelSceneSetup::Work::Tractor) tractorModel(scene, v, n);
        v.setActive(false);
        logic.AllTractor.push_back(&v);
    }
}

void surroundings(Scene& scene, GameLogic& logic, const LevelSceneSetup& setup) {
    GameObject& ground = scene.createObject("Ground");
    ground.addComponent<GroundCollider>();
    // What the player sees of it: grass under the whole farm and past the tree belts, a hair
    // below the ground the wheels roll on so the fields and roads laid on it win; rolling hills
    // beyond, out to the horizon.
    DistantLand::hills(scene, &ground, "Grass", {117, -0.02f, 0}, 250, 185);
    DistantLand::pond(scene, &ground, "Pond", {72, 0.05f, 122}, 30, 18);
    for (int i = 0; i < 5; ++i) {
        GameObject& env = scene.createObject("farmingEnv" + std::to_string(i));
        env.setActive(false);
        logic.farmingEnv.push_back(&env);
    }
    LevelDressing::surroundings(scene, logic.farmingEnv);
    logic.NightBox = std::make_shared<Material>("Sky Night");
    logic.NightBox->shader = "Skybox";
    logic.NightBox->mainTexture = "skies/night";

    GameObject& field = scene.createObject("Field");
    logic.fieldMeshRendrer = &field.addComponent<MeshRenderer>();
    logic.CultivatedTexture = "textures/field_cultivated";
    auto named = [&scene](const char* name, bool active) {
        GameObject& o = scene.createObject(name);
        o.setActive(active);
        return &o;
    };
    logic.FieldIndication = named("FieldIndication", true);
    logic.AllTriigerForProgrss = named("FieldTriggers", false);
    logic.LevelProgressCheck = named("LevelProgressCheck", false);
    logic.LastDes = named("LastDestination", false);
    logic.SceneObjToAttach = named("AttachPoint", setup.work == LevelSceneSetup::Work::Tractor);
    logic.SceneObjToDEAttach = named("DetachPoint", true);
    logic.CultivatorToOnOff = named("Cultivator", setup.work == LevelSceneSetup::Work::Tractor);
    logic.PostionOfTractorDeattach = named("DetachedTractorPlace", true);
}

void camera(Scene& scene, const LevelSceneSetup& setup) {
    GameObject& cam = scene.createObject("VehicleCamera");
    cam.addComponent<Camera>();
    VehicleCamera& follow = cam.addComponent<VehicleCamera>();
    // The level controller leaves the open-country scenes' start view to the scene: their
    // machines (combine, forestry arm) are big, so it stands further back and higher, where the
    // machine does not hide the crop or the trees ahead of it.
    if (LevelCameraViews::isOpenCountry(setup.name)) {
        follow.distance = 11.0f;
        follow.height = 3.5f;
    }
}

// The thumb controls go away under every screen that stops the driving. The booster offers
// are not among them: they come up on the way and the player drives on past them.
void coverControls(Scene& scene, GameLogic& logic) {
    const std::vector<GameObject*> panels{logic.ClearCanvas,  logic.FailedCanvas,
                                          logic.PauseCanvas,  logic.RespawnPanel,
                                          logic.SettingPanel, logic.TractorObjects};
    for (const char* name : {"VehicleControls", "FlightControls"}) {
        GameObject* controls = scene.find(name, true);
        if (!controls) continue;
        controls->addComponent<ControlsUnderPanels>().Panels = panels;
    }
}

// The cultivation tractors carry the level's small aids: once the field is done the aid holds
// the level and asks for the detach, and at the last destination the status line gives way to
// the end of the game.
void cultivationAids(GameLogic& logic, const LevelSceneSetup& setup) {
    if (setup.name != "1" && setup.name != "2" && setup.name != "3") return;
    for (GameObject* tractor : logic.AllTractor) {
        if (!tractor) continue;
        if (!tractor->getComponent<playerCOlliderCheck>())
            tractor->addComponent<playerCOlliderCheck>();
        if (auto* implement = tractor->getComponentInChildren<combinerScript>(true))
            implement->onFieldDone.add(*tractor, "playerCOlliderCheck", "FieldWorkDone");
    }
}

}  // namespace

void buildLevelScene(Scene& scene, const LevelSceneSetup& setup) {
    GameObject& logicObject = scene.createObject("GameLogic");
    GameLogic& logic = logicObject.addComponent<GameLogic>();
    logic.timer = setup.timer;
    logic.HelicopterBool = setup.work == LevelSceneSetup::Work::Drone;
    logic.MultiplyForPercentage = setup.multiplyForPercentage;
    messages(logic, setup.work);
    audio(logicObject, logic);
    surroundings(scene, logic, setup);
    vehicles(scene, logic, setup);
    camera(scene, setup);
    LevelSceneUi::build(scene, logicObject, logic, setup);
    FieldWorkLayout::build(scene, logic, setup);
    if (setup.name == "10") addForestryObjects(scene, logic);
    if (setup.name == "11" || setup.name == "13")
        addTransportObjects(scene, logic, setup.name == "13");
    if (setup.work == LevelSceneSetup::Work::Drone)
        addFlightObjects(scene, logic,
                         setup.name == "9"   ? FlightWork::FarmFires
                         : setup.name == "7" ? FlightWork::FieldFires
                                             : FlightWork::SprayField);
    addTutorialObjects(scene, logic, setup);
    coverControls(scene, logic);
    cultivationAids(logic, setup);
}

}  // namespace lv
