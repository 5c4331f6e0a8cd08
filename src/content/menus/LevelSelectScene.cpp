#include "content/menus/LevelSelectScene.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "content/level/LevelSceneSetup.h"
#include "content/menus/MenuUi.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "foundations/LevelTable.h"
#include "foundations/LoadingTime.h"
#include "garage/LevelMapStops.h"
#include "garage/MapScroll.h"
#include "garage/StartsLogicSimple.h"
#include "garage/levenew.h"
#include "menus/LoadingLevelFace.h"

namespace lv {

namespace {

constexpr int kLevels = 50;
constexpr float kButton = 88.0f;
// The map's strip, in reference pixels: one stop every kStep along it, swinging up and down.
constexpr float kStep = 150.0f;
constexpr float kMargin = 150.0f;
constexpr float kStripWidth = 2.0f * kMargin + (kLevels - 1) * kStep;
constexpr float kStripHeight = 540.0f;
constexpr float kStripY = -22.0f;
constexpr float kSwing = 150.0f;
constexpr float kFieldWidth = 560.0f;

// Where stop k (level k + 1) stands: from the strip's left edge, and up from its middle.
Vec2 stopAt(int k) {
    const float t = static_cast<float>(k);
    return {kMargin + t * kStep, kSwing * std::sin(t * 0.62f) * (k % 2 == 0 ? 1.0f : 0.9f)};
}

// The loading cover's tips, one per kind of work.
constexpr const char* kTipTractor = "Work the whole field before the timer runs out";
constexpr const char* kTipDrone = "Fly low over the crops to spray them";
constexpr const char* kTipMachine = "Follow the arrow to your next job";

// The row pictures: element 0 is never shown, then one per row of the twelve-level cycle.
std::vector<std::string> rowPictures() {
    std::vector<std::string> pictures{"levels/row_none"};
    for (int row = 1; row <= 12; ++row) pictures.push_back("levels/row_" + std::to_string(row));
    return pictures;
}

// A tractor, a drone or a working machine (harvester, forestry, delivery) for a level.
std::string workPicture(int level) {
    const std::optional<std::string> scene = LevelTable::sceneForLevel(level);
    const LevelSceneSetup* setup = scene ? LevelSceneSetup::find(*scene) : nullptr;
    if (!setup) return "levels/kind_tractor";
    switch (setup->work) {
        case LevelSceneSetup::Work::Drone:
            return "levels/kind_drone";
        case LevelSceneSetup::Work::Direct:
            return "levels/kind_machine";
        case LevelSceneSetup::Work::Tractor:
            break;
    }
    return "levels/kind_tractor";
}

}  // namespace

void buildLevelSelectScene(Scene& scene) {
    GameObject& mapObject = scene.createObject("LevelMap");
    auto& effects = mapObject.addComponent<AudioSource>();
    effects.clip = AudioClip::make("sfx/click", 0.2f);
    effects.playOnAwake = false;

    Canvas& canvas = UiKit::canvas(scene, "LevelSelectCanvas", 0);
    GameObject& root = canvas.gameObject();
    UiKit::cover(scene, root, "Background", MenuUi::kSoil, "levels/background");
    // The farmland the journey crosses: a strip of fields wider than the screen behind a
    // winding road, one stop a level, slid sideways by a drag or the wheel.
    GameObject& view = scene.createObject("MapView", &root);
    view.addComponent<RectLayout>().stretch(0.0f);
    GameObject& strip = scene.createObject("MapStrip", &view);
    RectLayout& stripLayout = strip.addComponent<RectLayout>();
    stripLayout.place({0.0f, 0.5f}, {0.0f, kStripY}, {kStripWidth, kStripHeight});
    auto& scroll = view.addComponent<MapScroll>();
    scroll.content = &stripLayout;
    scroll.contentWidth = kStripWidth;
    static constexpr Color kFields[] = {{0.55f, 0.70f, 0.30f, 0.5f},
                                        {0.78f, 0.68f, 0.32f, 0.5f},
                                        {0.48f, 0.36f, 0.22f, 0.5f},
                                        {0.42f, 0.62f, 0.28f, 0.5f}};
    for (int f = 0; f * kFieldWidth < kStripWidth; ++f) {
        // fields in two rows, the upper one shifted by half a field
        for (int row = 0; row < 2; ++row) {
            const float fx = static_cast<float>(f) * kFieldWidth + (row ? kFieldWidth * 0.5f : 0);
            const float fy = row ? kStripHeight * 0.25f : -kStripHeight * 0.25f;
            Image& field = UiKit::panel(
                scene, strip, "Field" + std::to_string(f) + (row ? "b" : "a"),
                {{0.0f, 0.5f}, {fx, fy}, {kFieldWidth - 24.0f, kStripHeight * 0.5f - 24.0f}},
                kFields[(f * 3 + row) % 4]);
            RectLayout& fl = *field.gameObject().getComponent<RectLayout>();
            fl.pivot = {0.0f, 0.5f};
            field.raycastTarget = false;
        }
    }
    // The road: a band from each stop to the next, turned along the way.
    for (int k = 0; k + 1 < kLevels; ++k) {
        const Vec2 a = stopAt(k), b = stopAt(k + 1);
        const Vec2 d{b.x - a.x, b.y - a.y};
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        for (int layer = 0; layer < 2; ++layer) {
            Image& road = UiKit::panel(
                scene, strip, (layer ? "Road" : "RoadEdge") + std::to_string(k),
                {{0.0f, 0.5f},
                 {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f},
                 {length + 8.0f, layer ? 16.0f : 24.0f}},
                layer ? Color{0.88f, 0.80f, 0.60f, 1.0f} : Color{0.45f, 0.34f, 0.20f, 1.0f});
            road.gameObject().getComponent<RectLayout>()->pivot = {0.5f, 0.5f};
            road.gameObject().transform().setLocalEulerAngles(
                {0.0f, 0.0f, std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>});
            road.raycastTarget = false;
        }
    }
    auto& map = mapObject.addComponent<levenew>();
    auto& stars = mapObject.addComponent<StartsLogicSimple>();
    auto& looks = mapObject.addComponent<LevelMapStops>();
    looks.scroll = &scroll;
    stars.star = {"ui/stars_1", "ui/stars_2", "ui/stars_3", "ui/stars_4"};
    for (int level = 1; level <= kLevels; ++level) {
        const Vec2 at = stopAt(level - 1);
        Button& b = UiKit::button(scene, strip, std::to_string(level), "",
                                  {{0.0f, 0.5f}, at, {kButton, kButton}}, MenuUi::kGreen, mapObject,
                                  "levenew", "levelclickall", "levels/button");
        b.gameObject().getComponent<RectLayout>()->pivot = {0.5f, 0.5f};
        b.onClick.clear();
        b.onClick.add(mapObject, "levenew", "levelclickall", Value(level));
        // The map only ever enables buttons: level 1 starts open, the rest locked.
        b.interactable = level == 1;
        // The first child is the label; the map appends the level number to its text.
        UiKit::label(scene, b.gameObject(), "Label", "Level",
                     {{0.5f, 0.5f}, {4.0f, 4.0f}, {kButton - 12.0f, 36.0f}}, 19);
        Image& starImage =
            UiKit::panel(scene, b.gameObject(), "Stars",
                         {{0.5f, 0.0f}, {0.0f, 6.0f}, {70.0f, 22.0f}}, MenuUi::kGold, "ui/stars_0");
        starImage.raycastTarget = false;
        stars.allImages.push_back(&starImage);
        // The kind of work waiting there.
        Image& kind = UiKit::panel(scene, b.gameObject(), "Work",
                                   {{0.0f, 1.0f}, {3.0f, -3.0f}, {24.0f, 24.0f}}, MenuUi::kCream,
                                   workPicture(level));
        kind.raycastTarget = false;
        map.btn.push_back(&b);
        looks.stops.push_back(&b.gameObject());
        looks.stars.push_back(&starImage.gameObject());
        if (level > 1) {
            Image& lock = UiKit::cover(scene, b.gameObject(), "Lock",
                                       Color{0.0f, 0.0f, 0.0f, 0.55f}, "ui/lock");
            lock.raycastTarget = false;
            map.img.push_back(&lock);
            looks.locks.push_back(&lock.gameObject());
        } else {
            looks.locks.push_back(nullptr);
        }
    }
    // The next level to play: a flag planted by its stop.
    Image& flag =
        UiKit::panel(scene, strip, "NextLevelFlag", {{0.0f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}},
                     MenuUi::kCream, "levels/next_flag");
    flag.gameObject().getComponent<RectLayout>()->pivot = {0.2f, 0.0f};
    flag.raycastTarget = false;
    flag.gameObject().setActive(false);
    looks.nextMarker = &flag.gameObject();

    // The header stands over the strip's ends as it slides.
    UiKit::panel(scene, root, "HeaderBand", {{0.5f, 1.0f}, {0.0f, 0.0f}, {4000.0f, 104.0f}},
                 Color{0.30f, 0.22f, 0.14f, 0.92f})
        .raycastTarget = false;
    UiKit::caption(scene, root, "Title", "Select Level",
                   {{0.5f, 1.0f}, {0.0f, -20.0f}, {600.0f, 70.0f}}, 44);
    UiKit::panel(scene, root, "CoinIcon", {{1.0f, 1.0f}, {-190.0f, -30.0f}, {48.0f, 48.0f}},
                 MenuUi::kGold, "ui/coin");
    Text& coins =
        UiKit::label(scene, root, "Coins", "0", {{1.0f, 1.0f}, {-30.0f, -30.0f}, {150.0f, 48.0f}},
                     32, TextAlignment::MiddleRight, MenuUi::kGold);

    UiKit::button(scene, root, "BackButton", "Back",
                  {{0.0f, 1.0f}, {20.0f, -20.0f}, {160.0f, 70.0f}}, MenuUi::kRed, mapObject,
                  "levenew", "back", "ui/button_back");

    // Drawn over the map while the next screen loads.
    Canvas& loadingCanvas = UiKit::canvas(scene, "LoadingPanel", 40);
    GameObject& loading = loadingCanvas.gameObject();
    UiKit::cover(scene, loading, "LoadingBackground", MenuUi::kDim, "ui/loading");
    // The level about to open: its kind of work, its number and a tip for that work. The
    // count stays below them, where it was.
    Image& card =
        UiKit::panel(scene, loading, "LoadingCard", {{0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 560.0f}},
                     Color{0.10f, 0.16f, 0.10f, 0.94f}, "ui/dialog");
    card.raycastTarget = false;
    // A light plate under the picture: the drone's dark ink would vanish on the card.
    Image& plate =
        UiKit::panel(scene, loading, "LoadingKindPlate",
                     {{0.5f, 0.5f}, {0.0f, 180.0f}, {200.0f, 170.0f}}, MenuUi::kCream, "ui/dialog");
    plate.raycastTarget = false;
    Image& kind = UiKit::panel(scene, loading, "LoadingKind",
                               {{0.5f, 0.5f}, {0.0f, 180.0f}, {140.0f, 140.0f}}, MenuUi::kCream,
                               "levels/kind_tractor");
    kind.raycastTarget = false;
    UiKit::caption(scene, loading, "LoadingLevelWord", "Level",
                   {{0.5f, 0.5f}, {-178.0f, 60.0f}, {340.0f, 60.0f}}, 40,
                   TextAlignment::MiddleRight);
    Text& number = UiKit::label(scene, loading, "LoadingLevelNumber", "1",
                                {{0.5f, 0.5f}, {68.0f, 60.0f}, {120.0f, 60.0f}}, 40,
                                TextAlignment::MiddleLeft, MenuUi::kGold);
    UiKit::caption(scene, loading, "LoadingCaption", "Loading",
                   {{0.5f, 0.5f}, {0.0f, -20.0f}, {500.0f, 60.0f}}, 32);
    Text& count = UiKit::label(scene, loading, "LoadingCount", "0",
                               {{0.5f, 0.5f}, {0.0f, -80.0f}, {300.0f, 60.0f}}, 40,
                               TextAlignment::MiddleCenter, MenuUi::kGold);
    Text& tip = UiKit::caption(scene, loading, "LoadingTip", kTipTractor,
                               {{0.5f, 0.5f}, {0.0f, -180.0f}, {900.0f, 90.0f}}, 28);
    auto& face = loading.addComponent<LoadingLevelFace>();
    face.LevelNumber = &number;
    face.KindPicture = &kind;
    face.Tip = &tip;
    for (int level = 1; level <= kLevels; ++level) {
        const std::string picture = workPicture(level);
        face.KindPictures.push_back(picture);
        face.TipTerms.push_back(picture == "levels/kind_drone"     ? kTipDrone
                                : picture == "levels/kind_machine" ? kTipMachine
                                                                   : kTipTractor);
    }
    auto& counter = loading.addComponent<LoadingTime>();
    counter.Speed = 0.16f;  // about 100 in the 10.6 s wait at 60 frames a second
    counter.LoadingText = &count;
    loading.setActive(false);

    map.LoadingObj = &loading;
    map.AudioSrce = &effects;
    map.Coinss = &coins;
    map.LevelImages = rowPictures();
}

}  // namespace lv
