/*
 * Builds the daily reward window under its own root object, which also carries the reward
 * components. The interface component is handed the menu's two images, the sprite names, the day
 * cards, the claim button and the time label as each is made. The claim button calls back into
 * that root, while the close button calls the menu. The caller gets pointers to the root and two
 * of its components.
 */
#include <string>

#include "content/menus/MenuUi.h"
#include "content/menus/MenuWindows.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menus/IntegrationDailyRewards.h"
#include "platform/dailyrewards/DailyRewards.h"
#include "platform/dailyrewards/DailyRewardsInterface.h"

namespace lv {

namespace {
// Ten cards a row inside a frame narrow enough for a 4:3 window (about 1108 reference pixels).
constexpr int kDays = 30;
// Columns, card width and gap together set the grid's width: 10 * 96 + 9 * 8 = 1032, which leaves
// 29 on either side of the 1090 wide frame. Raising one of them means checking the frame again.
constexpr int kColumns = 10;
constexpr float kCardW = 96.0f;
constexpr float kCardH = 120.0f;
constexpr float kGap = 8.0f;
}  // namespace

MenuWindows::Daily MenuWindows::buildDailyReward(Scene& scene, GameObject& menu, Image& button1,
                                                 Image& button2) {
    GameObject& root = scene.createObject("DailyReward");
    root.addComponent<DailyRewards>();
    auto& integration = root.addComponent<IntegrationDailyRewards>();
    auto& window = root.addComponent<DailyRewardsInterface>();
    window.DailyReward1 = &button1;
    window.DailyReward2 = &button2;
    window.DailyRewardImage1 = "menu/daily_button_grey";
    window.DailyRewardImage2 = "menu/daily_icon_grey";
    window.cardSprite = "daily/card";
    window.cardReadySprite = "daily/card_ready";
    window.cardClaimedSprite = "daily/card_claimed";

    // The first child: the window's own canvas, switched on by the menu after it opens.
    Canvas& canvas = UiKit::canvas(scene, "DailyRewardWindow", 20, &root);
    // Only the canvas is disabled; the root object and its components are not switched off here.
    canvas.setEnabled(false);
    GameObject& w = canvas.gameObject();
    UiKit::cover(scene, w, "Dim", MenuUi::kDim);
    Image& frame = UiKit::panel(scene, w, "Frame", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1090.0f, 640.0f}},
                                MenuUi::kPanel, "daily/frame");
    GameObject& f = frame.gameObject();
    UiKit::caption(scene, f, "Title", "Daily Rewards",
                   {{0.5f, 1.0f}, {0.0f, -16.0f}, {600.0f, 60.0f}}, 40, TextAlignment::MiddleCenter,
                   MenuUi::kGold);

    const float gridW = kColumns * kCardW + (kColumns - 1) * kGap;
    for (int day = 1; day <= kDays; ++day) {
        const int k = day - 1;
        // Offsets are card centres measured from the frame's middle: day 1 gives -516 + 48 = -468
        // and day 10 gives -468 + 9 * 104 = 468, so each row is centred.
        const float x =
            -gridW / 2 + static_cast<float>(k % kColumns) * (kCardW + kGap) + kCardW / 2;
        // Integer division picks the row: days 1 to 10 sit at 150, 11 to 20 at 22 and 21 to 30 at
        // -106.
        const float y = 150.0f - static_cast<float>(k / kColumns) * (kCardH + kGap);
        Image& card =
            UiKit::panel(scene, f, "Day" + std::to_string(day),
                         {{0.5f, 0.5f}, {x, y}, {kCardW, kCardH}}, MenuUi::kGreen, "daily/card");
        card.raycastTarget = false;
        // In this order: day label, reward label, claimed mark.
        UiKit::label(scene, card.gameObject(), "DayNumber", std::to_string(day),
                     {{0.5f, 1.0f}, {0.0f, -6.0f}, {kCardW, 34.0f}}, 24);
        UiKit::label(scene, card.gameObject(), "Reward", "",
                     {{0.5f, 0.0f}, {0.0f, 10.0f}, {kCardW - 8.0f, 50.0f}}, 18,
                     TextAlignment::MiddleCenter, MenuUi::kGold);
        Image& mark = UiKit::panel(scene, card.gameObject(), "Claimed",
                                   {{0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f}}, MenuUi::kCream,
                                   "daily/check");
        mark.raycastTarget = false;
        mark.gameObject().setActive(false);
        // Cards are added in day order, so day N is at index N - 1.
        window.cards.push_back(&card);
    }

    // The click target is the root because DailyRewardsInterface was added there; the component
    // and method are named by strings, so renaming either must be matched here.
    window.claimButton = &UiKit::button(
        scene, f, "ClaimButton", "Claim", {{0.5f, 0.0f}, {0.0f, 30.0f}, {260.0f, 80.0f}},
        MenuUi::kAmber, root, "DailyRewardsInterface", "ClaimPrize", "ui/button_claim");
    UiKit::caption(scene, f, "NextRewardCaption", "Next reward in",
                   {{1.0f, 0.0f}, {-196.0f, 42.0f}, {200.0f, 56.0f}}, 22,
                   TextAlignment::MiddleRight);
    window.timeLabel = &UiKit::label(scene, f, "NextRewardTime", "",
                                     {{1.0f, 0.0f}, {-30.0f, 50.0f}, {160.0f, 40.0f}}, 24,
                                     TextAlignment::MiddleRight, MenuUi::kGold);
    UiKit::button(scene, f, "CloseButton", "", {{1.0f, 1.0f}, {-10.0f, -10.0f}, {64.0f, 64.0f}},
                  MenuUi::kRed, menu, "MainMenuController", "DailyRewardCanvasClose",
                  "ui/button_close");

    return {&root, &integration, &window};
}

}  // namespace lv
