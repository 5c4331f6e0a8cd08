#include "content/level/LevelUiLayout.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace lv {

namespace {

constexpr float kBesideAds = 130.0f;

struct Slot {
    std::string_view name;
    Vec2 anchor;
    Vec2 position;
    Vec2 size;
};

// Anchors are fractions of the parent (0,0 bottom-left); positions are reference pixels from
// the anchor, which is also the pivot.
constexpr Slot kSlots[] = {
    // Play screen. The top banner (320 x 50 in the middle) and the top-left one (320 x 50 in
    // the corner) have the top strip to themselves: the timer, the bars and the pause button
    // stand below it, the tutorial's hint line below the bars.
    {"TimeText", {0.5f, 1.0f}, {0, -54}, {240, 50}},
    {"PauseButton", {0.0f, 1.0f}, {16, -62}, {84, 84}},
    {"SettingsButton", {1.0f, 1.0f}, {-112, -16}, {84, 84}},
    {"CameraButton", {1.0f, 1.0f}, {-16, -16}, {84, 84}},
    {"ProgressBar", {0.5f, 1.0f}, {0, -108}, {420, 20}},
    {"ProgressBarTrack", {0.5f, 1.0f}, {0, -108}, {420, 20}},
    {"DamageBar", {0.5f, 1.0f}, {0, -134}, {420, 12}},
    {"DamageBarTrack", {0.5f, 1.0f}, {0, -134}, {420, 12}},
    {"AttachButton", {1.0f, 0.5f}, {-16, 70}, {150, 84}},
    {"DetachButton", {1.0f, 0.5f}, {-16, -30}, {150, 84}},
    {"FuelGauge", {0.0f, 1.0f}, {116, -80}, {220, 26}},
    {"FuelGaugeTrack", {0.0f, 1.0f}, {116, -80}, {220, 26}},
    // The objective: a card under the hint line, its words over a small "got it".
    {"ObjectivePanel", {0.5f, 1.0f}, {0, -212}, {620, 150}},
    {"Objective", {0.5f, 1.0f}, {0, -8}, {580, 74}},
    {"ObjectiveClose", {0.5f, 0.0f}, {0, 12}, {180, 54}},
    // Pause.
    {"ResumeButton", {0.5f, 0.5f}, {0, 90}, {300, 80}},
    {"PauseRestartButton", {0.5f, 0.5f}, {0, 0}, {300, 80}},
    {"PauseHomeButton", {0.5f, 0.5f}, {0, -90}, {300, 80}},
    // Clear and fail.
    {"ClearTitle", {0.5f, 1.0f}, {0, -24}, {600, 64}},
    {"FailTitle", {0.5f, 1.0f}, {0, -24}, {600, 64}},
    {"FailMessage", {0.5f, 0.5f}, {0, 50}, {600, 90}},
    {"FailReason", {0.5f, 0.5f}, {0, 120}, {600, 44}},
    {"ClearStats", {0.5f, 0.5f}, {0, -10}, {520, 150}},
    // under the reason line, clear of the buttons along the foot
    {"FailStats", {0.5f, 0.5f}, {0, 40}, {520, 110}},
    {"Star1", {0.5f, 1.0f}, {-110, -92}, {90, 90}},
    {"Star2", {0.5f, 1.0f}, {0, -86}, {100, 100}},
    {"Star3", {0.5f, 1.0f}, {110, -92}, {90, 90}},
    // The clear screen's row: home, restart, next, and the coin doubling at the far end.
    {"ClearHomeButton", {0.5f, 0.0f}, {-255, 24}, {160, 72}},
    {"ClearRestartButton", {0.5f, 0.0f}, {-85, 24}, {160, 72}},
    {"NextButton", {0.5f, 0.0f}, {85, 24}, {160, 72}},
    {"DoubleCoinButton", {0.5f, 0.0f}, {255, 24}, {160, 72}},
    {"FailRestartButton", {0.5f, 0.0f}, {0, 24}, {170, 72}},
    {"FailHomeButton", {0.5f, 0.0f}, {-190, 24}, {170, 72}},
    {"SkipButton", {0.5f, 0.0f}, {190, 24}, {170, 72}},
    // Respawn.
    {"RespawnTitle", {0.5f, 1.0f}, {0, -24}, {600, 60}},
    {"RespawnDescription", {0.5f, 0.5f}, {0, 40}, {600, 80}},
    {"RespawnCountdown", {0.5f, 0.5f}, {0, -30}, {360, 22}},
    {"RespawnCountdownTrack", {0.5f, 0.5f}, {0, -30}, {360, 22}},
    {"RespawnPercentage", {0.5f, 0.5f}, {0, -62}, {200, 40}},
    {"WatchVideoButton", {0.5f, 0.0f}, {-130, 24}, {230, 76}},
    {"NoThanksButton", {0.5f, 0.0f}, {130, 24}, {230, 76}},
    // Settings.
    {"TiltButton", {0.5f, 0.5f}, {-200, 70}, {170, 80}},
    {"TouchButton", {0.5f, 0.5f}, {0, 70}, {170, 80}},
    {"SteerButton", {0.5f, 0.5f}, {200, 70}, {170, 80}},
    {"SoundToggle", {0.5f, 0.5f}, {-110, -50}, {90, 90}},
    {"MusicToggle", {0.5f, 0.5f}, {110, -50}, {90, 90}},
    {"SoundLabel", {0.5f, 0.5f}, {-110, -120}, {180, 40}},
    {"MusicLabel", {0.5f, 0.5f}, {110, -120}, {180, 40}},
    {"SettingCloseButton", {1.0f, 1.0f}, {-16, -16}, {64, 64}},
    // Rating and the vehicle offer.
    {"RateQuestion", {0.5f, 1.0f}, {0, -40}, {600, 120}},
    {"RateButton", {0.5f, 0.0f}, {-130, 24}, {230, 76}},
    {"RateLaterButton", {0.5f, 0.0f}, {130, 24}, {230, 76}},
    {"RecommendationText", {0.5f, 1.0f}, {0, -30}, {600, 80}},
    {"RecommendationYes", {0.5f, 0.0f}, {-130, 24}, {230, 76}},
    {"RecommendationClose", {0.5f, 0.0f}, {130, 24}, {230, 76}},
};

constexpr std::string_view kPanels[] = {"ObjectivePanel", "PauseCanvas",
                                        "ClearCanvas",    "FailedCanvas",
                                        "RespawnPanel",   "SettingPanel",
                                        "RatePanel",      "PanelOfAttachDeAttach",
                                        "PanelOfPark",    "PanelOfProgressBosster",
                                        "TractorObjects"};

RectLayout& layoutOf(GameObject& o) {
    RectLayout* layout = o.getComponent<RectLayout>();
    return layout ? *layout : o.addComponent<RectLayout>();
}

bool isPanel(std::string_view name) {
    for (std::string_view p : kPanels) {
        if (p == name) return true;
    }
    return false;
}

void placeOne(GameObject& o) {
    const std::string& name = o.name();
    if (name == "MainCanvas") {
        layoutOf(o).stretch(0.0f);
        return;
    }
    if (name == "FadeInFadeOut") {
        layoutOf(o).stretch(0.0f);
        return;
    }
    if (name == "ObjectivePanel") {
        for (const Slot& slot : kSlots) {
            if (slot.name == name) layoutOf(o).place(slot.anchor, slot.position, slot.size);
        }
        if (!o.getComponent<Image>())
            o.addComponent<Image>().color = Color{0.06f, 0.12f, 0.07f, 0.92f};
        return;
    }
    if (isPanel(name)) {
        // Right of the middle: the rectangle ad that comes up with the pause, settings, clear
        // and fail screens has the bottom left (300 x 250 reference pixels) to itself.
        layoutOf(o).place(Vec2{0.5f, 0.5f}, Vec2{kBesideAds, 0}, Vec2{700, 440});
        // Nearly opaque: two panels up at once must not show each other's words through.
        if (!o.getComponent<Image>())
            o.addComponent<Image>().color = Color{0.06f, 0.12f, 0.07f, 0.95f};
        return;
    }
    // The offer panels' own buttons are named after the panel.
    const bool offerYes = name.size() > 3 && name.compare(name.size() - 3, 3, "Yes") == 0;
    const bool offerNo = name.size() > 2 && name.compare(name.size() - 2, 2, "No") == 0;
    for (const Slot& slot : kSlots) {
        if (slot.name == name) {
            layoutOf(o).place(slot.anchor, slot.position, slot.size);
            return;
        }
    }
    const bool offerQuestion = name.size() > 8 && name.compare(name.size() - 8, 8, "Question") == 0;
    if (o.parent() && isPanel(o.parent()->name()) && offerQuestion) {
        layoutOf(o).place(Vec2{0.5f, 1.0f}, Vec2{0, -50}, Vec2{600, 160});
        return;
    }
    if (o.parent() && isPanel(o.parent()->name()) && (offerYes || offerNo) &&
        o.getComponent<Button>()) {
        layoutOf(o).place(Vec2{0.5f, 0.0f}, Vec2{offerYes ? -130.0f : 130.0f, 24.0f},
                          Vec2{230, 76});
    }
}

void styleText(GameObject& o) {
    Text* t = o.getComponent<Text>();
    if (!t) return;
    // Words on the dark panels and over the land read in white, centred.
    t->color = Color::white();
    t->alignment = TextAlignment::MiddleCenter;
    if (t->fontSize <= 14) t->fontSize = 26;
}

void walk(GameObject& o) {
    placeOne(o);
    styleText(o);
    for (GameObject* child : o.children()) walk(*child);
}

// Stat lines stack inside their group.
void stackStats(GameObject& o) {
    if (o.name().size() > 5 && o.name().compare(o.name().size() - 5, 5, "Stats") == 0) {
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            const float y = -18.0f - 36.0f * static_cast<float>(i);
            // the figure left-aligned right of the middle, its name right-aligned before it
            GameObject& line = *o.child(i);
            layoutOf(line).place(Vec2{0.5f, 1.0f}, Vec2{130, y}, Vec2{240, 34});
            if (Text* t = line.getComponent<Text>()) t->alignment = TextAlignment::MiddleLeft;
            if (line.childCount() > 0) {
                layoutOf(*line.child(0)).place(Vec2{0.0f, 0.5f}, Vec2{-250, 0}, Vec2{240, 34});
                if (Text* t = line.child(0)->getComponent<Text>()) {
                    t->alignment = TextAlignment::MiddleRight;
                    t->color = Color{0.85f, 0.9f, 0.8f, 1.0f};
                }
            }
        }
    }
    for (GameObject* child : o.children()) stackStats(*child);
}

}  // namespace

void LevelUiLayout::apply(GameObject& levelUi) {
    layoutOf(levelUi).stretch(0.0f);
    for (GameObject* child : levelUi.children()) walk(*child);
    stackStats(levelUi);
}

}  // namespace lv
