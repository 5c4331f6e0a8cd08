/*
 * Builds the vehicle showroom: a row of twelve spots along x, each with a plinth, a model and a
 * camera marker, and separate canvases for the garage screen, the recommendation offer and the
 * loading cover. One CharacterSlectorNewCombined is created first; the helpers after buildHall
 * then store pointers to what they make in its fields, and the buttons call back into it by method
 * name. The vehicle number, 0 to 11, is the index the spots, markers, prices, stats panels and
 * recommendation cards share; the model list alone swaps two entries.
 */
#include "content/garage/CarSelectionScene.h"

#include <memory>

#include "content/garage/GarageUi.h"
#include "content/garage/GarageVehicles.h"
#include "content/garage/VehicleModels.h"
#include "content/garage/VehiclePanels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "garage/CharacterSlectorNewCombined.h"
#include "scenery/UpDownMovment.h"

namespace lv {

namespace {

// Distance between neighbouring spots along x: vehicle n stands at 12 * n, so the row runs from 0
// to 132. Floor, wall and camera start are derived from it and move along when it changes.
constexpr float kSpotSpacing = 12.0f;
// The component name each button's call is addressed to. It is plain text, so it has to follow the
// class name by hand, as the method names passed beside it do.
constexpr char kGarage[] = "CharacterSlectorNewCombined";

// The showroom floor and light.
void buildHall(Scene& scene) {
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles(Vec3{50, -30, 0});
    auto& light = sun.addComponent<Light>();
    light.intensity = 1.3f;

    // One floor tile per spot: the client's shadows suit pieces of a few dozen metres.
    auto floorMaterial =
        std::make_shared<Material>("ShowroomFloor", Color{0.62f, 0.58f, 0.50f, 1.0f});
    // Fourteen tiles for twelve spots: the extra one at each end, centred at x = -12 and x = 144,
    // carries the floor on past the first and last vehicle. The + 1 makes the names start at
    // ShowroomFloor0.
    for (int n = -1; n <= 12; ++n) {
        GameObject& tile = scene.createObject("ShowroomFloor" + std::to_string(n + 1));
        tile.transform().setPosition(Vec3{kSpotSpacing * static_cast<float>(n), 0, 2});
        tile.transform().setLocalScale(Vec3{kSpotSpacing, 1, 30});
        auto& r = tile.addComponent<MeshRenderer>();
        r.mesh = MeshKind::Plane;
        r.sharedMaterial = floorMaterial;
    }

    GameObject& wall = scene.createObject("ShowroomWall");
    // The middle of the row: 12 * 5.5 = 66, halfway between spots 5 and 6. The wall's scale of 14
    // spacings, 168, matches the fourteen floor tiles.
    wall.transform().setPosition(Vec3{kSpotSpacing * 5.5f, 5, 9});
    wall.transform().setLocalScale(Vec3{kSpotSpacing * 14, 10, 0.5f});
    auto& w = wall.addComponent<MeshRenderer>();
    w.mesh = MeshKind::Box;
    w.sharedMaterial = std::make_shared<Material>("ShowroomWall", Color{0.80f, 0.72f, 0.58f, 1.0f});
}

// Each vehicle stands on a round plinth at its spot, with the camera pose for it.
void buildSpots(Scene& scene, CharacterSlectorNewCombined& garage, const GarageVehicles& data) {
    // Sized in advance because the loop does not fill it in order: vehicle 1 is written to index
    // 11 long before vehicle 11 is reached.
    garage.charcter.assign(12, nullptr);
    // One smoke slot for each pair of vehicle numbers, reached by n / 2. A slot stays null when
    // neither number of its pair is a tractor.
    garage.SmokeOfTractor.assign(6, nullptr);
    for (int n = 0; n < 12; ++n) {
        const float x = kSpotSpacing * static_cast<float>(n);
        GameObject& plinth = scene.createObject("Plinth" + std::to_string(n));
        plinth.transform().setPosition(Vec3{x, 0.05f, 0});
        plinth.transform().setLocalScale(Vec3{6.0f, 0.05f, 6.0f});
        auto& r = plinth.addComponent<MeshRenderer>();
        r.mesh = MeshKind::Cylinder;
        r.sharedMaterial = std::make_shared<Material>("Plinth", Color{0.45f, 0.47f, 0.44f, 1.0f});

        // Indexing needs no check here, since the vehicle table has an entry for each number from
        // 0 to 11 even when its data file is missing.
        const GarageVehicle& v = data.vehicles[n];
        GameObject* model = nullptr;
        if (v.drone) {
            // Names count from 1 within the kind, with two numbers to a step: vehicle 5 as a drone
            // is "Drone3", since 5 / 2 + 1 = 3.
            model = &VehicleModels::drone(scene, nullptr, v, "Drone" + std::to_string(n / 2 + 1));
        } else {
            const VehicleModels::Tractor t =
                VehicleModels::tractor(scene, nullptr, v, "Tractor" + std::to_string(n / 2 + 1));
            model = t.root;
            // Same halving as in the name, without the + 1: the tractor with number 4 is
            // "Tractor3" and its smoke goes to slot 2.
            garage.SmokeOfTractor[n / 2] = t.smoke;
        }
        model->transform().setPosition(Vec3{x, 0.1f, 0});
        model->transform().setEulerAngles(Vec3{0, 200, 0});
        if (v.drone) {
            // Switched on by the garage while this drone is on show.
            auto& hover = model->addComponent<UpDownMovment>();
            // The lower end is the very place the model was put above, so that hovering starts
            // from its rest height; the upper end is 0.6 higher. Change the two heights of 0.1
            // together.
            hover.pos1 = Vec3{x, 0.1f, 0};
            hover.pos2 = Vec3{x, 0.7f, 0};
            hover.speed = 0.5f;
            hover.setEnabled(false);
        }
        // The garage makes the model shown for drone 1 hover when drone 11 is on show and the
        // other way round, so the two models are listed at each other's place.
        const int listed = n == 1 ? 11 : n == 11 ? 1 : n;
        // Only this list is swapped. Spot, marker and price keep the vehicle's own number, so
        // charcter[11] is the model standing at spot 1, x = 12, and charcter[1] the one at spot
        // 11, x = 132.
        garage.charcter[listed] = model;

        GameObject& marker = scene.createObject("EndMarker" + std::to_string(n));
        // Drones are smaller: the camera comes closer.
        marker.transform().setPosition(v.drone ? Vec3{x, 2.6f, -6.5f} : Vec3{x, 3.8f, -10.0f});
        // Both distances share this pitch. Over 10 units it drops the line of sight by about 2.1,
        // from 3.8 to 1.7 at a tractor; over 6.5 units by about 1.4, from 2.6 to 1.2 at a drone.
        marker.transform().setEulerAngles(Vec3{12, 0, 0});
        // Markers and prices are appended in loop order, which is what makes index n mean vehicle
        // n. Running this twice on one garage would double both lists.
        garage.EndMarker.push_back(&marker);
        garage.PricesInt.push_back(v.price);
    }

    GameObject& farmer = scene.createObject("Farmer");
    farmer.transform().setPosition(Vec3{-3.2f, 0, -1.0f});
    GameObject& figure = scene.createObject("FarmerModel", &farmer);
    auto& mr = figure.addComponent<MeshRenderer>();
    mr.meshName = "farmer";
    mr.sharedMaterial = std::make_shared<Material>("Farmer", Color{0.2f, 0.35f, 0.65f, 1.0f});
    // The figure is a child of this object, so the one switch hides and shows it.
    farmer.setActive(false);
    garage.Farmercharcter = &farmer;
}

void buildCamera(Scene& scene, CharacterSlectorNewCombined& garage) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    // Starts high over the hall and glides down to the vehicle on show.
    cam.transform().setPosition(Vec3{kSpotSpacing * 5.5f, 12, -26});
    cam.transform().setEulerAngles(Vec3{20, 0, 0});
    auto& c = cam.addComponent<Camera>();
    c.fieldOfView = 50.0f;
    c.clearFlags = CameraClear::SolidColor;
    c.backgroundColor = Color{0.55f, 0.70f, 0.85f, 1.0f};
    // The garage gets the camera's object and not its Camera component, as it is the transform
    // that has to travel between the markers.
    garage.Cam = &cam;
    garage.Speed = 2.5f;
}

void buildGarageCanvas(Scene& scene, CharacterSlectorNewCombined& garage,
                       const GarageVehicles& data) {
    Canvas& canvas = UiKit::canvas(scene, "GarageCanvas", 0);
    GameObject& root = canvas.gameObject();
    // The object the buttons call, which is the garage's own host and not the canvas they are
    // drawn on.
    GameObject& self = garage.gameObject();
    garage.GarageCanvas = &canvas;

    // A place is written as anchor, offset and size. Offsets count from the anchor with y upwards,
    // so their signs point into the screen: 24 right and 24 down from the top left corner here,
    // and a negative x for what hangs on the right edge.
    UiKit::button(scene, root, "BackButton", "Back", {{0, 1}, {24, -24}, {150, 64}},
                  GarageUi::kGrey, self, kGarage, "back");
    UiKit::caption(scene, root, "GarageTitle", "Garage", {{0.5f, 1}, {0, -20}, {420, 60}}, 40);

    Image& coinBar =
        UiKit::panel(scene, root, "CoinBar", {{1, 1}, {-24, -24}, {260, 64}}, GarageUi::kPanel);
    UiKit::panel(scene, coinBar.gameObject(), "CoinIcon", {{0, 0.5f}, {14, 0}, {40, 40}},
                 GarageUi::kGold, "ui/coin");
    garage.coinss = &UiKit::label(scene, coinBar.gameObject(), "CoinsText", "0",
                                  {{1, 0.5f}, {-16, 0}, {180, 50}}, 30, TextAlignment::MiddleRight,
                                  GarageUi::kGold);
    UiKit::button(scene, root, "WatchVideoButton", "Watch video", {{1, 1}, {-24, -100}, {260, 60}},
                  GarageUi::kBlue, self, kGarage, "WatchRewardedVideo");

    UiKit::button(scene, root, "PreviousButton", "", {{0, 0.5f}, {24, 40}, {96, 140}},
                  GarageUi::kPanel, self, kGarage, "Previous", "ui/garage_previous");
    // Not the object that NextButtonGO holds: that field takes the play button below, whose press
    // calls NextRace, while this arrow calls Next.
    UiKit::button(scene, root, "NextButton", "", {{1, 0.5f}, {-24, 40}, {96, 140}},
                  GarageUi::kPanel, self, kGarage, "Next", "ui/garage_next");

    // Play and buy share the spot: only one of them shows at a time.
    garage.NextButtonGO =
        &UiKit::button(scene, root, "PlayButton", "Play", {{0.5f, 0}, {0, 28}, {300, 88}},
                       GarageUi::kGreen, self, kGarage, "NextRace")
             .gameObject();
    garage.lockButton =
        &UiKit::button(scene, root, "BuyButton", "Buy", {{0.5f, 0}, {0, 28}, {300, 88}},
                       GarageUi::kAmber, self, kGarage, "LockButtonPressToUnlock")
             .gameObject();
    Image& tag =
        UiKit::panel(scene, root, "PriceTag", {{0.5f, 0}, {0, 130}, {240, 58}}, GarageUi::kPanel);
    UiKit::panel(scene, tag.gameObject(), "PriceCoin", {{0, 0.5f}, {14, 0}, {36, 36}},
                 GarageUi::kGold, "ui/coin");
    garage.PriceText =
        &UiKit::label(scene, tag.gameObject(), "PriceText", "", {{1, 0.5f}, {-16, 0}, {170, 48}},
                      30, TextAlignment::MiddleRight, GarageUi::kGold);
    // The garage gets the whole tag besides the text, so that hiding it takes the coin and the
    // figure along.
    garage.PriceTag = &tag.gameObject();

    // All twelve stats panels take the same place in the lower left corner, so they can be read
    // only when one shows at a time. The index in CarSpec is the vehicle number.
    for (int n = 0; n < 12; ++n) {
        garage.CarSpec.push_back(&VehiclePanels::stats(scene, root, data.vehicles[n],
                                                       "CarSpec" + std::to_string(n),
                                                       {{0, 0}, {24, 24}, {360, 200}}));
    }

    // Drawn over the rest of the garage screen.
    Image& low = UiKit::cover(scene, root, "PanelOfLowCoins", GarageUi::kDim);
    // The box hangs under the dimming cover and the texts and buttons under the box, so switching
    // the cover is enough to show or hide the whole message.
    Image& box = UiKit::panel(scene, low.gameObject(), "LowCoinsBox",
                              {{0.5f, 0.5f}, {0, 0}, {620, 330}}, GarageUi::kPanel);
    UiKit::caption(scene, box.gameObject(), "LowCoinsTitle", "Not enough coins",
                   {{0.5f, 1}, {0, -24}, {560, 56}}, 38, TextAlignment::MiddleCenter,
                   GarageUi::kGold);
    UiKit::caption(scene, box.gameObject(), "LowCoinsBody",
                   "Clear more levels, or watch a video for 250 coins.",
                   {{0.5f, 1}, {0, -96}, {560, 80}}, 24);
    UiKit::button(scene, box.gameObject(), "LowCoinsVideoButton", "Watch video",
                  {{0, 0}, {40, 32}, {250, 76}}, GarageUi::kBlue, self, kGarage,
                  "WatchRewardedVideo");
    UiKit::button(scene, box.gameObject(), "LowCoinsCloseButton", "Close",
                  {{1, 0}, {-40, 32}, {250, 76}}, GarageUi::kGrey, self, kGarage,
                  "OpenLowNumberOfCoinPanelClose");
    // Switched off only after its contents are built; the garage opens it through the pointer
    // stored next.
    low.gameObject().setActive(false);
    garage.PanelOfLowCoins = &low.gameObject();
}

// On its own canvas: the garage's canvas is switched off while the offer is up.
void buildRecommendationPanel(Scene& scene, CharacterSlectorNewCombined& garage,
                              const GarageVehicles& data) {
    // The 5 lies between the garage canvas at 0 and the loading cover at 10: the offer is drawn
    // over the garage, and the loading cover over both.
    Canvas& canvas = UiKit::canvas(scene, "RecommendationCanvas", 5);
    GameObject& self = garage.gameObject();
    Image& dim = UiKit::cover(scene, canvas.gameObject(), "TractorObjects", GarageUi::kDim);
    Image& box = UiKit::panel(scene, dim.gameObject(), "RecommendationBox",
                              {{0.5f, 0.5f}, {0, 0}, {760, 520}}, GarageUi::kPanel);
    GameObject& b = box.gameObject();
    UiKit::caption(scene, b, "RecommendationTitle", "Recommended for this level",
                   {{0.5f, 1}, {0, -20}, {700, 56}}, 36, TextAlignment::MiddleCenter,
                   GarageUi::kGold);
    // The cards lie on top of one another at one place in the box, as the stats panels do, with
    // the vehicle number as their index.
    for (int n = 0; n < 12; ++n) {
        garage.RecomandationTractor.push_back(
            &VehiclePanels::card(scene, b, data.vehicles[n], "Recommendation" + std::to_string(n),
                                 {{0.5f, 1}, {0, -86}, {360, 220}}));
    }
    garage.TexTOfRecomendation =
        &UiKit::label(scene, b, "RecommendationQuestion", "This vehicle suits this level best.",
                      {{0.5f, 0}, {0, 118}, {700, 80}}, 26);
    UiKit::button(scene, b, "YesButton", "Use it", {{0, 0}, {50, 28}, {300, 80}}, GarageUi::kGreen,
                  self, kGarage, "REcomendedFunYes");
    UiKit::button(scene, b, "NoButton", "Keep mine", {{1, 0}, {-50, 28}, {300, 80}},
                  GarageUi::kGrey, self, kGarage, "LoadingAndNextEqual");
    // The cover is switched off and not the canvas, and it is the cover that the garage receives
    // as TractorObjects.
    dim.gameObject().setActive(false);
    garage.TractorObjects = &dim.gameObject();
}

void buildLoadingPanel(Scene& scene, CharacterSlectorNewCombined& garage) {
    // Hidden until a load starts, so that its count starts from nothing then.
    GameObject& loading = GarageUi::loadingPanel(scene);
    loading.setActive(false);
    garage.LoadingPanel = &loading;
}

}  // namespace

// The host and its garage component have to come first: the helpers write into the component and
// aim the buttons at its object.
void buildCarSelectionScene(Scene& scene) {
    const GarageVehicles& data = GarageVehicles::shipped();
    GameObject& host = scene.createObject("CharacterSelection");
    auto& garage = host.addComponent<CharacterSlectorNewCombined>();
    auto& click = host.addComponent<AudioSource>();
    // Without this the click would sound as the scene opens, before anything is pressed.
    click.playOnAwake = false;
    click.clip = AudioClip::make("click", 0.15f);
    garage.soundsource = &click;
    // Indexed by level number; each value is a vehicle number from 0 to 11.
    garage.REcomendedIndexValue = data.recommendedByLevel;

    buildHall(scene);
    buildSpots(scene, garage, data);
    buildCamera(scene, garage);
    buildGarageCanvas(scene, garage, data);
    buildRecommendationPanel(scene, garage, data);
    buildLoadingPanel(scene, garage);
}

}  // namespace lv
