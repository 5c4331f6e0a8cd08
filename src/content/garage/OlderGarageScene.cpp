/*
 * Builds the older garage for a single kind of vehicle, tractors or drones, chosen once from a
 * stored progress value as the scene opens. A host object gets the matching selector component,
 * and the helpers below fill that component through its SingleKindGarage base: one places light,
 * floor and camera, one the model templates, one the widgets. Buttons find their way back by the
 * host object, a class name and a method name given as text. The component has to exist before
 * templates and screen are built, since both write their pointers into it.
 */
#include "content/garage/OlderGarageScene.h"

#include <memory>

#include "content/garage/GarageUi.h"
#include "content/garage/GarageVehicles.h"
#include "content/garage/VehicleModels.h"
#include "content/garage/VehiclePanels.h"
#include "content/scenery/DistantLand.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "garage/CharacterSelector.h"
#include "garage/CharacterSelector1.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {

// Lays the ground and the camera around the point where the vehicle stands. The height of `spot`
// moves just the camera; floor and land keep their own heights.
void buildStage(Scene& scene, Vec3 spot) {
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles(Vec3{45, -30, 0});
    sun.addComponent<Light>();
    GameObject& floor = scene.createObject("GarageFloor");
    // The floor lies at height 0 and the land round it 0.02 lower, so the two flat surfaces do not
    // flicker through each other where they overlap.
    floor.transform().setPosition(Vec3{spot.x, 0, spot.z});
    floor.transform().setLocalScale(Vec3{40, 1, 40});
    auto& r = floor.addComponent<MeshRenderer>();
    r.mesh = MeshKind::Plane;
    r.sharedMaterial = std::make_shared<Material>("GarageFloor", Color{0.40f, 0.38f, 0.34f, 1.0f});
    // The yard lies in open country: grass round it to the hills.
    DistantLand::hills(scene, nullptr, "GarageLand", Vec3{spot.x, -0.02f, spot.z}, 25.0f, 25.0f);

    GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    // Ten units behind the spot and 3.6 up, tilted 12 degrees down: at the vehicle's distance the
    // view centre is about 1.5 above the ground, since 10 * tan(12) is about 2.1.
    cam.transform().setPosition(spot + Vec3{0, 3.6f, -10.0f});
    cam.transform().setEulerAngles(Vec3{12, 0, 0});
    auto& c = cam.addComponent<Camera>();
    c.fieldOfView = 50.0f;
    c.clearFlags = CameraClear::SolidColor;
    c.backgroundColor = Color{0.50f, 0.62f, 0.72f, 1.0f};
}

// Creates the widgets and hands the garage component those it has to change later. `cls` must name
// the component's own class, because the buttons look up their methods under it; renaming a method
// means changing its text here too.
void buildScreen(Scene& scene, SingleKindGarage& garage, const char* cls, bool drone,
                 const GarageVehicles& data) {
    GameObject& self = garage.gameObject();
    Canvas& canvas = UiKit::canvas(scene, "GarageCanvas", 0);
    GameObject& root = canvas.gameObject();

    // A place is anchor, offset and size, with y pointing up: anchor {0, 1} and offset {24, -24}
    // put this button 24 in from the left edge and 24 down from the top.
    UiKit::button(scene, root, "BackButton", "Back", {{0, 1}, {24, -24}, {150, 64}},
                  GarageUi::kGrey, self, cls, "back");
    UiKit::caption(scene, root, "GarageTitle", drone ? "Drone hangar" : "Tractor shed",
                   {{0.5f, 1}, {0, -20}, {420, 60}}, 40);
    Image& coinBar =
        UiKit::panel(scene, root, "CoinBar", {{1, 1}, {-24, -24}, {260, 64}}, GarageUi::kPanel);
    UiKit::panel(scene, coinBar.gameObject(), "CoinIcon", {{0, 0.5f}, {14, 0}, {40, 40}},
                 GarageUi::kGold, "ui/coin");
    garage.coinss = &UiKit::label(scene, coinBar.gameObject(), "CoinsText", "0",
                                  {{1, 0.5f}, {-16, 0}, {180, 50}}, 30, TextAlignment::MiddleRight,
                                  GarageUi::kGold);
    // Shop captions follow the language through the shared term.
    UiKit::button(scene, root, "ShopButton", "Shop", {{1, 1}, {-24, -100}, {260, 60}},
                  GarageUi::kAmber, self, cls, "GoToShop");
    // The rewarded video is offered for tractors alone; the drone screen leaves the space under
    // the shop button empty.
    if (!drone) {
        UiKit::button(scene, root, "WatchVideoButton", "Watch video",
                      {{1, 1}, {-24, -170}, {260, 60}}, GarageUi::kBlue, self, cls,
                      "WatchRewardedVideo");
    }
    // The arrows carry a picture instead of a caption. They call Previous and Next, which are not
    // to be mixed up with the Play button's NextRace.
    UiKit::button(scene, root, "PreviousButton", "", {{0, 0.5f}, {24, 40}, {96, 140}},
                  GarageUi::kPanel, self, cls, "Previous", "ui/garage_previous");
    UiKit::button(scene, root, "NextButton", "", {{1, 0.5f}, {-24, 40}, {96, 140}},
                  GarageUi::kPanel, self, cls, "Next", "ui/garage_next");

    // Play covers x 70 to 350 from the middle and Buy -230 to 50, so both fit side by side with a
    // gap of 20.
    GameObject& play =
        UiKit::button(scene, root, "PlayButton", "Play", {{0.5f, 0}, {210, 28}, {280, 88}},
                      GarageUi::kGreen, self, cls, "NextRace")
            .gameObject();
    play.setActive(false);
    // NextB is the Play button, not the arrow called NextButton. It starts switched off, and the
    // component holds the pointer it needs to show it.
    garage.NextB = &play;
    garage.Unlock =
        &UiKit::button(scene, root, "BuyButton", "Buy", {{0.5f, 0}, {-90, 28}, {280, 88}},
                       GarageUi::kAmber, self, cls, "unlock");
    Image& tag =
        UiKit::panel(scene, root, "PriceTag", {{0.5f, 0}, {-90, 130}, {240, 58}}, GarageUi::kPanel);
    UiKit::panel(scene, tag.gameObject(), "PriceCoin", {{0, 0.5f}, {14, 0}, {36, 36}},
                 GarageUi::kGold, "ui/coin");
    garage.CoinsNeededForCar =
        &UiKit::label(scene, tag.gameObject(), "PriceText", "", {{1, 0.5f}, {-16, 0}, {170, 48}},
                      30, TextAlignment::MiddleRight, GarageUi::kGold);
    // The whole tag is handed over, so that switching this one object hides the coin and the price
    // text with it.
    garage.CarPriceBgImg = &tag.gameObject();

    for (int k = 0; k < 6; ++k) {
        // Tractors sit at even places of the data and drones at odd ones: k = 2 picks vehicle 4
        // for tractors and vehicle 5 for drones. The data must hold all twelve entries, as the
        // index is not checked.
        const GarageVehicle& v = data.vehicles[2 * k + (drone ? 1 : 0)];
        garage.CarSpecs.push_back(&VehiclePanels::stats(
            scene, root, v, "CarSpecs" + std::to_string(k), {{0, 0}, {24, 24}, {360, 200}}));
    }

    // Box, texts and both buttons hang under the dimming cover, so the component opens and closes
    // the whole message by switching the cover.
    Image& low = UiKit::cover(scene, root, "PanelOfLowCoins", GarageUi::kDim);
    Image& box = UiKit::panel(scene, low.gameObject(), "LowCoinsBox",
                              {{0.5f, 0.5f}, {0, 0}, {620, 330}}, GarageUi::kPanel);
    UiKit::caption(scene, box.gameObject(), "LowCoinsTitle", "Not enough coins",
                   {{0.5f, 1}, {0, -24}, {560, 56}}, 38, TextAlignment::MiddleCenter,
                   GarageUi::kGold);
    UiKit::caption(scene, box.gameObject(), "LowCoinsBody",
                   "Clear more levels, or get coins in the shop.", {{0.5f, 1}, {0, -96}, {560, 80}},
                   24);
    UiKit::button(scene, box.gameObject(), "LowCoinsShopButton", "Shop",
                  {{0, 0}, {40, 32}, {250, 76}}, GarageUi::kAmber, self, cls, "GoToShop");
    UiKit::button(scene, box.gameObject(), "LowCoinsCloseButton", "Close",
                  {{1, 0}, {-40, 32}, {250, 76}}, GarageUi::kGrey, self, cls,
                  "CloseLowNumberOfCoinPanel");
    low.gameObject().setActive(false);
    garage.PanelOfLowCoins = &low.gameObject();

    // The offer has a canvas of its own with order 5, against 0 for the garage widgets and 20 for
    // the tractor screen's black cover.
    Canvas& offer = UiKit::canvas(scene, "RecommendationCanvas", 5);
    Image& dim = UiKit::cover(scene, offer.gameObject(), "TractorObjects", GarageUi::kDim);
    Image& panel = UiKit::panel(scene, dim.gameObject(), "RecommendationBox",
                                {{0.5f, 0.5f}, {0, 0}, {760, 520}}, GarageUi::kPanel);
    UiKit::caption(scene, panel.gameObject(), "RecommendationTitle", "Recommended for this level",
                   {{0.5f, 1}, {0, -20}, {700, 56}}, 36, TextAlignment::MiddleCenter,
                   GarageUi::kGold);
    for (int k = 0; k < 6; ++k) {
        const GarageVehicle& v = data.vehicles[2 * k + (drone ? 1 : 0)];
        // The six cards share one place and arrive switched off, so one at a time is meant to be
        // shown. They follow the same order as CarSpecs and characters: index k is the same
        // vehicle in the three lists.
        garage.RecomandationTractor.push_back(
            &VehiclePanels::card(scene, panel.gameObject(), v, "Recommendation" + std::to_string(k),
                                 {{0.5f, 1}, {0, -86}, {360, 220}}));
    }
    garage.TexTOfRecomendation = &UiKit::label(scene, panel.gameObject(), "RecommendationQuestion",
                                               "", {{0.5f, 0}, {0, 118}, {700, 80}}, 24);
    UiKit::button(scene, panel.gameObject(), "YesButton", "Use it", {{0, 0}, {50, 28}, {300, 80}},
                  GarageUi::kGreen, self, cls, "REcomendedFunYes");
    // Refusing the offer goes straight on to LoadingAndNext, while the other button runs
    // REcomendedFunYes first.
    UiKit::button(scene, panel.gameObject(), "NoButton", "Keep mine",
                  {{1, 0}, {-50, 28}, {300, 80}}, GarageUi::kGrey, self, cls, "LoadingAndNext");
    dim.gameObject().setActive(false);
    // Despite its name this holds the offer for drones as well.
    garage.TractorObjects = &dim.gameObject();

    // Hidden until a load starts, so that its count starts from nothing then.
    GameObject& loading = GarageUi::loadingPanel(scene);
    loading.setActive(false);
    garage.LoadingPanel = &loading;
}

// The six templates of one kind, under a switched-off holder: the screen makes its own copies.
void buildTemplates(Scene& scene, SingleKindGarage& garage, bool drone,
                    const GarageVehicles& data) {
    GameObject& holder = scene.createObject("VehicleTemplates");
    holder.setActive(false);
    for (int k = 0; k < 6; ++k) {
        const GarageVehicle& v = data.vehicles[2 * k + (drone ? 1 : 0)];
        GameObject& model = VehicleModels::model(
            scene, &holder, v, (drone ? "Drone" : "Tractor") + std::to_string(k + 1));
        // Models face +z, the way the camera looks, so 180 would turn them straight to the viewer;
        // 200 shows them 20 degrees off, with some of the side visible.
        model.transform().setEulerAngles(Vec3{0, 200, 0});
        garage.characters.push_back(&model);
    }
}

}  // namespace

void buildOlderGarageScene(Scene& scene) {
    // Any stored value other than droneOrDirect leads to the tractor screen.
    const bool drone = Platform::storeOf(scene.engine()).getInt(ProgressKeys::OtherThanAttach) ==
                       ProgressCodes::OtherThanAttach::droneOrDirect;
    const GarageVehicles& data = GarageVehicles::shipped();

    GameObject& host = scene.createObject("CharacterSelection");
    auto& click = host.addComponent<AudioSource>();
    // Otherwise the click would sound by itself as the scene opens.
    click.playOnAwake = false;
    click.clip = AudioClip::make("click", 0.15f);
    SingleKindGarage* garage = nullptr;
    // The stage takes its place from the selector's own constants, so floor, land and camera
    // follow when those change.
    const Vec3 tractorSpot{CharacterSelector::kModelX, 0, CharacterSelector::kModelZ};
    if (drone) {
        auto& g = host.addComponent<CharacterSelector1>();
        // ScaleFactor is a placed object, not a number: it stands 0.2 above the floor at the
        // origin, where the drone stage is built, with the same 200 degree turn as the templates.
        GameObject& spot = scene.createObject("ScaleFactor");
        spot.transform().setPosition(Vec3{0, 0.2f, 0});
        spot.transform().setEulerAngles(Vec3{0, 200, 0});
        g.ScaleFactor = &spot;
        garage = &g;
        buildStage(scene, Vec3{0, 0, 0});
    } else {
        auto& g = host.addComponent<CharacterSelector>();
        Canvas& black = UiKit::canvas(scene, "BlackScreenCanvas", 20);
        Image& cover = UiKit::cover(scene, black.gameObject(), "BlackScreen", Color::black());
        cover.gameObject().setActive(false);
        g.BlackScreen = &cover.gameObject();
        garage = &g;
        buildStage(scene, tractorSpot);
    }
    garage->soundsource = &click;
    buildTemplates(scene, *garage, drone, data);
    // The text has to match the component added above, as the buttons would otherwise name a class
    // the host does not carry.
    buildScreen(scene, *garage, drone ? "CharacterSelector1" : "CharacterSelector", drone, data);
}

}  // namespace lv
