/*
 * Builds the screen that offers the recommended vehicle: a turntable with the models of both
 * kinds, a camera and an offer bar with two answers. The host's Recomended_LogicGamePlay component
 * receives the hidden models, the question label and the loading panel, and the buttons call back
 * into it by class and method name. What is shown and where the player goes next is left to that
 * component.
 */
#include "content/garage/RecomendedScene.h"

#include <memory>

#include "content/garage/GarageUi.h"
#include "content/garage/GarageVehicles.h"
#include "content/garage/VehicleModels.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "garage/Recomended_LogicGamePlay.h"
#include "platform/Platform.h"
#include "platform/localization/Localization.h"

namespace lv {

namespace {

// Both buttons look up their methods under this name, so it must stay equal to the class of the
// component added to the host.
constexpr char kScreen[] = "Recomended_LogicGamePlay";

// Gives back the term itself when there is no platform or no localization. The result is plain
// text in the language set at the time of the call and does not follow a later change.
std::string inPlayersLanguage(Scene& scene, const std::string& term) {
    const Platform* p = Platform::find(scene.engine());
    return p && p->localization ? p->localization->translate(term) : term;
}

}  // namespace

void buildRecomendedScene(Scene& scene) {
    const GarageVehicles& data = GarageVehicles::shipped();
    GameObject& host = scene.createObject("RecommendationScreen");
    auto& screen = host.addComponent<Recomended_LogicGamePlay>();

    GameObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles(Vec3{45, -35, 0});
    sun.addComponent<Light>();
    GameObject& floor = scene.createObject("Turntable");
    floor.transform().setLocalScale(Vec3{8, 0.1f, 8});
    auto& r = floor.addComponent<MeshRenderer>();
    r.mesh = MeshKind::Cylinder;
    r.sharedMaterial = std::make_shared<Material>("Turntable", Color{0.3f, 0.33f, 0.3f, 1.0f});

    GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition(Vec3{0, 3.2f, -9.5f});
    cam.transform().setEulerAngles(Vec3{12, 0, 0});
    auto& c = cam.addComponent<Camera>();
    c.fieldOfView = 50.0f;
    c.clearFlags = CameraClear::SolidColor;
    c.backgroundColor = Color{0.55f, 0.70f, 0.85f, 1.0f};

    // Every model stands on the turntable, hidden; the screen shows the recommended one.
    for (int n = 0; n < 12; ++n) {
        // Here the list holds both kinds in data order, so index n is vehicle n. The older
        // garage's list of the same name holds six of one kind, where vehicle 5 would be at index
        // 2.
        const GarageVehicle& v = data.vehicles[n];
        GameObject& model = VehicleModels::model(scene, nullptr, v, "Model" + std::to_string(n));
        // The model's origin is at its ground level, so it is lifted by 0.1 to stand on the disc
        // instead of in it.
        model.transform().setPosition(Vec3{0, 0.1f, 0});
        // 180 would face the camera; the extra 30 degrees show the side.
        model.transform().setEulerAngles(Vec3{0, 210, 0});
        model.setActive(false);
        screen.RecomandationTractor.push_back(&model);
    }

    Canvas& canvas = UiKit::canvas(scene, "RecommendationCanvas", 0);
    GameObject& root = canvas.gameObject();
    UiKit::caption(scene, root, "RecommendationTitle", "Recommended for this level",
                   {{0.5f, 1}, {0, -24}, {800, 64}}, 40, TextAlignment::MiddleCenter,
                   GarageUi::kGold);
    Image& bar =
        UiKit::panel(scene, root, "OfferBar", {{0.5f, 0}, {0, 24}, {900, 220}}, GarageUi::kPanel);
    // The screen words this itself only for an owned vehicle, and a term would take the words
    // back the first time the label shows: it starts in the player's language instead.
    screen.TexTOfRecomendation =
        &UiKit::label(scene, bar.gameObject(), "RecommendationQuestion",
                      inPlayersLanguage(scene, "This vehicle suits this level best."),
                      {{0.5f, 1}, {0, -16}, {860, 80}}, 28);
    UiKit::button(scene, bar.gameObject(), "YesButton", "Use it", {{0, 0}, {60, 24}, {330, 84}},
                  GarageUi::kGreen, host, kScreen, "REcomendedFunYes");
    // Going on keeps the vehicle the garage stored.
    UiKit::button(scene, bar.gameObject(), "ContinueButton", "Keep my choice",
                  {{1, 0}, {-60, 24}, {330, 84}}, GarageUi::kGrey, host, kScreen,
                  "CheckDroneAndTractorLevel");

    // The panel is switched off before the component gets it, so it stays out of sight until a
    // load begins.
    GameObject& loading = GarageUi::loadingPanel(scene);
    loading.setActive(false);
    screen.LoadingPanel = &loading;
}

}  // namespace lv
