#include "content/menus/LevelSelectScene.h"

#include <optional>
#include <string>

#include "content/level/LevelSceneSetup.h"
#include "content/menus/MenuUi.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundations/LevelTable.h"
#include "foundations/LoadingTime.h"
#include "garage/StartsLogicSimple.h"
#include "garage/levenew.h"
#include "menus/LoadingLevelFace.h"

namespace lv {

namespace {

constexpr int kLevels = 50;
constexpr int kColumns = 10;
constexpr float kCell = 104.0f;
constexpr float kButton = 88.0f;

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
    UiKit::caption(scene, root, "Title", "Select Level",
                   {{0.5f, 1.0f}, {0.0f, -20.0f}, {600.0f, 70.0f}}, 44);
    UiKit::panel(scene, root, "CoinIcon", {{1.0f, 1.0f}, {-190.0f, -30.0f}, {48.0f, 48.0f}},
                 MenuUi::kGold, "ui/coin");
    Text& coins =
        UiKit::label(scene, root, "Coins", "0", {{1.0f, 1.0f}, {-30.0f, -30.0f}, {150.0f, 48.0f}},
                     32, TextAlignment::MiddleRight, MenuUi::kGold);

    // The farmland the journey crosses: fields in rows behind a winding track, one stop a level.
    Image& grid = UiKit::panel(scene, root, "LevelGrid",
                               {{0.5f, 0.5f}, {0.0f, -20.0f}, {kColumns * kCell, 5 * kCell}},
                               Color{0.36f, 0.55f, 0.25f, 1.0f});
    static constexpr Color kFields[] = {{0.55f, 0.70f, 0.30f, 1.0f},
                                        {0.78f, 0.68f, 0.32f, 1.0f},
                                        {0.48f, 0.36f, 0.22f, 1.0f},
                                        {0.42f, 0.62f, 0.28f, 1.0f}};
    for (int f = 0; f < 10; ++f) {
        const float fx = static_cast<float>(f % 5) * 2.0f * kCell + kCell * 0.1f;
        const float fy = -static_cast<float>(f / 5) * 2.5f * kCell - kCell * 0.1f;
        Image& field = UiKit::panel(
            scene, grid.gameObject(), "Field" + std::to_string(f),
            {{0.0f, 1.0f}, {fx, fy}, {2.0f * kCell - kCell * 0.2f, 2.5f * kCell - kCell * 0.2f}},
            kFields[(f * 3 + f / 5) % 4]);
        field.raycastTarget = false;
    }
    // The track: along each row, then down to the next one at alternate ends.
    const Color track{0.86f, 0.78f, 0.58f, 1.0f};
    for (int row = 0; row < 5; ++row) {
        const float y = -(static_cast<float>(row) + 0.5f) * kCell;
        UiKit::panel(scene, grid.gameObject(), "Track" + std::to_string(row),
                     {{0.0f, 1.0f}, {0.5f * kCell, y + 8.0f}, {(kColumns - 1) * kCell, 16.0f}},
                     track)
            .raycastTarget = false;
        if (row == 4) continue;
        const float x = row % 2 == 0 ? (kColumns - 0.5f) * kCell : 0.5f * kCell;
        UiKit::panel(scene, grid.gameObject(), "TrackTurn" + std::to_string(row),
                     {{0.0f, 1.0f}, {x - 8.0f, y}, {16.0f, kCell}}, track)
            .raycastTarget = false;
    }
    auto& map = mapObject.addComponent<levenew>();
    auto& stars = mapObject.addComponent<StartsLogicSimple>();
    stars.star = {"ui/stars_1", "ui/stars_2", "ui/stars_3", "ui/stars_4"};
    for (int level = 1; level <= kLevels; ++level) {
        const int k = level - 1;
        // Rows run left to right, then back: the track winds from level 1 to level 50.
        const int column = (k / kColumns) % 2 == 0 ? k % kColumns : kColumns - 1 - k % kColumns;
        const float x = (static_cast<float>(column) + 0.5f) * kCell;
        const float y = -(static_cast<float>(k / kColumns) + 0.5f) * kCell;
        Button& b =
            UiKit::button(scene, grid.gameObject(), std::to_string(level), "",
                          {{0.0f, 1.0f}, {x - kButton / 2, y + kButton / 2}, {kButton, kButton}},
                          MenuUi::kGreen, mapObject, "levenew", "levelclickall", "levels/button");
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
        if (level > 1) {
            Image& lock = UiKit::cover(scene, b.gameObject(), "Lock",
                                       Color{0.0f, 0.0f, 0.0f, 0.55f}, "ui/lock");
            lock.raycastTarget = false;
            map.img.push_back(&lock);
        }
    }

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
