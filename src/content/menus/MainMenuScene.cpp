/*
 * Assembles the main menu around one controller object. Builders create the canvases, buttons and
 * dialogs, bind clicks to controller methods by name, and store pointers to what they made in the
 * controller's fields, through which it can show, hide or repaint them later. The order matters:
 * the controller comes first because buttons bind to its object, the backdrop before the farm
 * extras that hang on it, and the daily button before the reward window that takes its images. The
 * dialogs are left switched off, so the menu opens on its main panel.
 */
#include "content/menus/MainMenuScene.h"

#include <array>
#include <string>

#include "content/menus/FarmLife.h"
#include "content/menus/FarmLookAround.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuUi.h"
#include "content/menus/MenuWindows.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Toggle.h"
#include "foundations/SetLanguageButton.h"
#include "menus/MainMenuController.h"
#include "platform/localization/LanguageNames.h"

namespace lv {

namespace {

using P = MenuUi::Place;
// Bindings find the controller by this string, so it has to stay equal to the component's name.
constexpr char kMenu[] = "MainMenuController";

// Binds op on the controller with no argument. A button whose method needs one is made the same
// way and then has its binding cleared and replaced.
Button& menuButton(Scene& s, GameObject& parent, const char* name, const char* caption, P place,
                   Color color, GameObject& menu, const char* op, const char* sprite = "") {
    return UiKit::button(s, parent, name, caption, place, color, menu, kMenu, op, sprite);
}

// The panels that come up with the rectangle ad at the bottom left stand right of the middle,
// clear of its strip (300 x 250 reference pixels) in a wide and in a squarer window.
constexpr Vec2 kBesideAds{150.0f, 0.0f};

// A panel in the middle of the screen (or `offset` from it) with a title and a close button
// bound to `closeOp`.
GameObject& dialog(Scene& s, GameObject& parent, const char* name, const char* title, Vec2 size,
                   GameObject& menu, const char* closeOp, Value closeArgument = {},
                   Vec2 offset = {}) {
    // The root is a full-screen dim cover and the frame its first child. Callers put their content
    // in the frame, reached through frameOf, and switch the root to show or hide the whole dialog.
    GameObject& root = UiKit::cover(s, parent, name, MenuUi::kDim).gameObject();
    GameObject& frame =
        UiKit::panel(s, root, "Frame", {{0.5f, 0.5f}, offset, size}, MenuUi::kPanel, "ui/dialog")
            .gameObject();
    // The width leaves 70 free on each side, which is what the close button takes at the right: 60
    // wide plus an inset of 10. A 760 wide dialog gives the title 620.
    UiKit::caption(s, frame, "Title", title,
                   {{0.5f, 1.0f}, {0.0f, -14.0f}, {size.x - 140.0f, 56.0f}}, 36,
                   TextAlignment::MiddleCenter, MenuUi::kGold);
    Button& close =
        UiKit::button(s, frame, "CloseButton", "", {{1.0f, 1.0f}, {-10.0f, -10.0f}, {60.0f, 60.0f}},
                      MenuUi::kRed, menu, kMenu, closeOp, "ui/button_close");
    // An empty Value means the plain binding made above is right. Otherwise it is replaced, not
    // added to, or a click would call closeOp twice, once without its argument. The "More Games"
    // dialog uses this to call ClosePanel with "more".
    if (!std::holds_alternative<std::monostate>(closeArgument)) {
        close.onClick.clear();
        close.onClick.add(menu, kMenu, closeOp, closeArgument);
    }
    // Comes back hidden, and callers can go on filling it while it is off.
    root.setActive(false);
    return root;
}

// Relies on dialog making the frame before anything else under the root. It does not check, so
// pass it just roots that dialog returned.
GameObject& frameOf(GameObject& dialogRoot) {
    return *dialogRoot.child(0);
}

// Lays the languages out in a grid of three columns, each a button with a hidden check mark, and
// gives the marks to the chooser, which receives the clicks.
void buildLanguagePanel(Scene& s, GameObject& parent, GameObject& menu, MainMenuController& c) {
    GameObject& panel = dialog(s, parent, "LanguagePanel", "Language", {760.0f, 560.0f}, menu,
                               "LanguagePanelClose");
    GameObject& frame = frameOf(panel);
    // Lives on the frame, and the language buttons below name the frame as their target for that
    // reason.
    auto& chooser = frame.addComponent<SetLanguageButton>();
    // The buttons go in the order the languages are listed; each shows its own name.
    static constexpr std::array<const char*, 9> shown = {"English",   "Français", "中文",
                                                         "Português", "Русский",  "हिन्दी",
                                                         "Español",   "العربية",  "日本語"};
    // Starts out all null; the loop fills one slot for each listed language.
    std::array<GameObject*, LanguageNames::count> marks{};
    // The same i indexes the display names above, so the list may not grow past nine without
    // adding to them, and both must keep the same order.
    for (std::size_t i = 0; i < LanguageNames::all.size(); ++i) {
        const std::string name(LanguageNames::all[i]);
        // The remainder picks the column and the whole division the row. For i = 5 that is column
        // 2 and row 1, so x is 230 and y is 0.
        const float x = (static_cast<float>(i % 3) - 1.0f) * 230.0f;
        const float y = 120.0f - static_cast<float>(i / 3) * 120.0f;
        Image& face =
            UiKit::panel(s, frame, "Language" + name, {{0.5f, 0.5f}, {x, y}, {210.0f, 90.0f}},
                         MenuUi::kGreen, "ui/button_language");
        auto& b = face.gameObject().addComponent<Button>();
        // The argument is the name from LanguageNames, not the text on the button, so the
        // displayed spelling can change without affecting the choice.
        b.onClick.add(frame, "SetLanguageButton", "SetLanguageNow", Value(name));
        UiKit::label(s, face.gameObject(), "Name", shown[i],
                     {{0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 80.0f}}, 26);
        Image& mark =
            UiKit::panel(s, face.gameObject(), "Mark" + name,
                         {{1.0f, 1.0f}, {-4.0f, -4.0f}, {30.0f, 30.0f}}, MenuUi::kGold, "ui/check");
        // Hidden here so that no language looks chosen before the chooser has set the marks.
        mark.gameObject().setActive(false);
        // Stored by markIndex and not by i, because the order of the marks is its own and need not
        // be that of the buttons. Each listed name must have an index, since the result is used
        // unchecked.
        marks[*LanguageNames::markIndex(name)] = &mark.gameObject();
    }
    chooser.toggleLanguage.assign(marks.begin(), marks.end());
    c.LanguagePanel = &panel;
}

void buildSettings(Scene& s, GameObject& parent, GameObject& menu, MainMenuController& c) {
    // Closes through QuitNo, the method the quit dialog uses too, so a change to it affects both.
    // The shift of 150 makes this 760 wide frame span from -230 to 530 around the middle of the
    // screen.
    GameObject& panel =
        dialog(s, parent, "Setings", "Settings", {760.0f, 560.0f}, menu, "QuitNo", {}, kBesideAds);
    GameObject& f = frameOf(panel);
    c.SoundToggle = &UiKit::toggle(s, f, "SoundToggle", "Sound",
                                   {{0.5f, 0.5f}, {-60.0f, 150.0f}, {380.0f, 70.0f}}, MenuUi::kGrey,
                                   MenuUi::kGreen, menu, kMenu, "SoundSpriteChecfFun");
    // The picture beside the toggle is a separate image. The controller gets it together with the
    // sprite names for on and off, and it starts out with the "on" one.
    c.SoundImage =
        &UiKit::panel(s, f, "SoundImage", {{0.5f, 0.5f}, {200.0f, 150.0f}, {64.0f, 64.0f}},
                      MenuUi::kCream, "ui/sound_on");
    c.MusicToggle = &UiKit::toggle(s, f, "MusicToggle", "Music",
                                   {{0.5f, 0.5f}, {-60.0f, 60.0f}, {380.0f, 70.0f}}, MenuUi::kGrey,
                                   MenuUi::kGreen, menu, kMenu, "MusicSpriteChecfFun");
    c.MusicImage =
        &UiKit::panel(s, f, "MusicImage", {{0.5f, 0.5f}, {200.0f, 60.0f}, {64.0f, 64.0f}},
                      MenuUi::kCream, "ui/music_on");
    c.soundOnSprite = "ui/sound_on";
    c.soundOffSprite = "ui/sound_off";
    c.musicOnSprite = "ui/music_on";
    c.musicOffSprite = "ui/music_off";

    UiKit::caption(s, f, "ControlsCaption", "Controls",
                   {{0.5f, 0.5f}, {0.0f, -40.0f}, {500.0f, 50.0f}}, 28);
    // The caption is what the player reads, while the argument is what ChangeControls receives.
    // Captions can be reworded freely; arguments have to match what the controller compares.
    struct Mode {
        const char* name;
        const char* caption;
        const char* argument;
        float x;
    };
    const Mode modes[] = {{"TiltButton", "Tilt", "tilt", -240.0f},
                          {"TouchButton", "Buttons", "Button Touch", 0.0f},
                          {"SteerButton", "Steering", "Steering", 240.0f}};
    for (const Mode& m : modes) {
        Button& b =
            UiKit::button(s, f, m.name, m.caption, {{0.5f, 0.5f}, {m.x, -140.0f}, {210.0f, 110.0f}},
                          MenuUi::kBlue, menu, kMenu, "ChangeControls");
        // Drops the binding without an argument that the button was made with, so one click makes
        // one call carrying the mode.
        b.onClick.clear();
        b.onClick.add(menu, kMenu, "ChangeControls", Value(std::string(m.argument)));
        // The controller wants the button's picture rather than the button, to swap between the
        // plain and highlighted sprites set below.
        Image* face = b.gameObject().getComponent<Image>();
        // The fields are picked by comparing names, so a name changed in the table must be changed
        // here as well, or its field is never set.
        if (std::string(m.name) == "TiltButton") c.TiltButton = face;
        if (std::string(m.name) == "TouchButton") c.TouchButton = face;
        if (std::string(m.name) == "SteerButton") c.SteerButton = face;
    }
    // Sprites come in pairs for each mode, the highlighted one and the plain one, and a new mode
    // needs both.
    c.TiltYellowSprite = "ui/control_tilt_on";
    c.TiltORignal = "ui/control_tilt";
    c.TouchYellowSprite = "ui/control_buttons_on";
    c.TouchORignal = "ui/control_buttons";
    c.SteerYellowSprite = "ui/control_steer_on";
    c.SteerORignal = "ui/control_steer";
    c.Setings = &panel;
}

void buildQuit(Scene& s, GameObject& parent, GameObject& menu, MainMenuController& c) {
    // The cross and the "No" button lead to the same QuitNo, so there is one way of backing out.
    GameObject& panel =
        dialog(s, parent, "QuitPanel", "Quit", {640.0f, 340.0f}, menu, "QuitNo", {}, kBesideAds);
    GameObject& f = frameOf(panel);
    UiKit::caption(s, f, "Question", "Do you really want to leave the farm?",
                   {{0.5f, 0.5f}, {0.0f, 30.0f}, {560.0f, 80.0f}}, 28);
    // Offsets of -130 and 130 with a width of 200 leave 60 between the two answers.
    menuButton(s, f, "YesButton", "Yes", {{0.5f, 0.0f}, {-130.0f, 30.0f}, {200.0f, 80.0f}},
               MenuUi::kRed, menu, "QuitYes");
    menuButton(s, f, "NoButton", "No", {{0.5f, 0.0f}, {130.0f, 30.0f}, {200.0f, 80.0f}},
               MenuUi::kGreen, menu, "QuitNo");
    c.QuitPanel = &panel;
}

void buildShop(Scene& s, GameObject& parent, GameObject& menu, MainMenuController& c) {
    // Takes neither a close argument nor an offset, so it stands in the middle and its cross calls
    // ShopOpenClose plainly.
    GameObject& panel =
        dialog(s, parent, "ShopPanel", "Shop", {900.0f, 520.0f}, menu, "ShopOpenClose");
    GameObject& f = frameOf(panel);
    for (int i = 0; i < 2; ++i) {
        // Cards 320 wide at -200 and 200 cover -360 to -40 and 40 to 360, which fits inside the
        // 900 wide frame with 80 between them.
        const float x = i == 0 ? -200.0f : 200.0f;
        Image& card = UiKit::panel(s, f, "Offer" + std::to_string(i + 1),
                                   {{0.5f, 0.5f}, {x, 10.0f}, {320.0f, 300.0f}}, MenuUi::kGreen,
                                   "shop/offer");
        UiKit::panel(s, card.gameObject(), "CoinPile",
                     {{0.5f, 1.0f}, {0.0f, -20.0f}, {140.0f, 110.0f}}, MenuUi::kGold, "shop/coins");
        UiKit::label(s, card.gameObject(), "Amount", "+250",
                     {{0.5f, 0.5f}, {0.0f, -10.0f}, {300.0f, 50.0f}}, 36,
                     TextAlignment::MiddleCenter, MenuUi::kGold);
        // Kept in a named string because menuButton takes a plain character pointer, which has to
        // stay valid during the call.
        const std::string name = "FreeCoins" + std::to_string(i + 1);
        // Both offers call the same method with no argument, so the call itself does not say which
        // card was pressed.
        Button& free = menuButton(s, card.gameObject(), name.c_str(), "Watch video",
                                  {{0.5f, 0.0f}, {0.0f, 20.0f}, {260.0f, 70.0f}}, MenuUi::kAmber,
                                  menu, "WatchRewardedVideo", "ui/button_video");
        // Added in card order: index 0 is FreeCoins1 and index 1 is FreeCoins2.
        c.CoinsBundle.push_back(&free.gameObject());
    }
    c.ShopPanel = &panel;
}

void buildLinks(Scene& s, GameObject& parent, GameObject& menu, MainMenuController& c) {
    // This dialog has a closing method of its own, unlike the next one, which shares ClosePanel
    // and tells it by a word which panel is meant.
    GameObject& privacy = dialog(s, parent, "PrivacyPanel", "Privacy", {760.0f, 420.0f}, menu,
                                 "PrivacyOpenClose", {}, kBesideAds);
    UiKit::caption(s, frameOf(privacy), "Text", "How we use your data",
                   {{0.5f, 0.5f}, {0.0f, 40.0f}, {660.0f, 120.0f}}, 26);
    menuButton(s, frameOf(privacy), "PolicyButton", "Privacy Policy",
               {{0.5f, 0.0f}, {0.0f, 30.0f}, {320.0f, 80.0f}}, MenuUi::kBlue, menu,
               "PrivacyPolicy");
    c.PrivacyPanel = &privacy;

    // The word "more" here has to equal the one the "More Games" button passes to OPenPanel.
    GameObject& more = dialog(s, parent, "MorePanel", "More Games", {760.0f, 420.0f}, menu,
                              "ClosePanel", Value(std::string("more")), kBesideAds);
    UiKit::caption(s, frameOf(more), "Text", "More games from the makers of Loamvale",
                   {{0.5f, 0.5f}, {0.0f, 40.0f}, {660.0f, 120.0f}}, 26);
    menuButton(s, frameOf(more), "StoreButton", "Open the store",
               {{0.5f, 0.0f}, {0.0f, 30.0f}, {320.0f, 80.0f}}, MenuUi::kBlue, menu, "MoreGames");
    c.MorePanel = &more;
}

// Shown over everything with the main canvas switched off, so it has canvases of its own.
void buildRate(Scene& s, GameObject& menu, MainMenuController& c) {
    // Order 30 puts it above the main canvas at 0, and the ad area takes 31 to lie over the dim
    // cover. It is built by hand because dialog makes a child of an existing object, which would
    // vanish with the main canvas.
    Canvas& rateCanvas = UiKit::canvas(s, "RateUSPanel", 30);
    GameObject& rate = rateCanvas.gameObject();
    UiKit::cover(s, rate, "Dim", MenuUi::kDim);
    // Raised by 80 to leave the bottom of the screen to the ad area, which starts 20 above the
    // lower edge and is 150 tall.
    GameObject& f = UiKit::panel(s, rate, "Frame", {{0.5f, 0.5f}, {0.0f, 80.0f}, {720.0f, 380.0f}},
                                 MenuUi::kPanel, "ui/dialog")
                        .gameObject();
    UiKit::caption(s, f, "Title", "Enjoying Loamvale?",
                   {{0.5f, 1.0f}, {0.0f, -16.0f}, {600.0f, 56.0f}}, 36, TextAlignment::MiddleCenter,
                   MenuUi::kGold);
    UiKit::panel(s, f, "Stars", {{0.5f, 0.5f}, {0.0f, 20.0f}, {400.0f, 80.0f}}, MenuUi::kGold,
                 "ui/stars_5");
    menuButton(s, f, "RateButton", "Rate us", {{0.5f, 0.0f}, {-130.0f, 30.0f}, {220.0f, 80.0f}},
               MenuUi::kAmber, menu, "Rate_us");
    Button& later =
        menuButton(s, f, "LaterButton", "Later", {{0.5f, 0.0f}, {130.0f, 30.0f}, {220.0f, 80.0f}},
                   MenuUi::kGrey, menu, "ClosePanel");
    // ClosePanel needs to be told which panel, so the plain binding is replaced by one that passes
    // "rate".
    later.onClick.clear();
    later.onClick.add(menu, kMenu, "ClosePanel", Value(std::string("rate")));
    rate.setActive(false);
    c.RateUSPanel = &rate;

    // A canvas apart from the rate panel, so the controller can switch the two separately: the
    // question can be up while no ad is shown.
    Canvas& nativeCanvas = UiKit::canvas(s, "NativeAdsRAteCanvas", 31);
    GameObject& native = nativeCanvas.gameObject();
    Image& area =
        UiKit::panel(s, native, "NativeAdArea", {{0.5f, 0.0f}, {0.0f, 20.0f}, {720.0f, 150.0f}},
                     MenuUi::kCream, "ads/native_frame");
    UiKit::label(s, area.gameObject(), "AdMark", "Ad",
                 {{0.0f, 1.0f}, {6.0f, -6.0f}, {40.0f, 24.0f}}, 16, TextAlignment::MiddleCenter,
                 MenuUi::kSoil);
    native.setActive(false);
    c.NativeAdsRAteCanvas = &native;
}

}  // namespace

void buildMainMenuScene(Scene& scene) {
    GameObject& menu = scene.createObject("MainMenuController");
    auto& click = menu.addComponent<AudioSource>();  // becomes SoundSource when the menu opens
    click.playOnAwake = false;
    auto& c = menu.addComponent<MainMenuController>();
    c.ClickSound = AudioClip::make("sfx/click", 0.2f);
    c.SpeedOfSpinWheelButton = 1.5f;
    // On an object of its own, so that a search for an audio source on the menu object finds the
    // click source and not this one.
    GameObject& effects = scene.createObject("MenuEffects");
    auto& effectsSource = effects.addComponent<AudioSource>();
    effectsSource.playOnAwake = false;
    c.AudioSrce = &effectsSource;

    // Must be set before the farm calls further down, which dereference this pointer.
    c.Environmnet = &buildMenuBackdrop(scene);

    Canvas& main = UiKit::canvas(scene, "MainCanvas", 0);
    c.MainCanvas = &main;
    GameObject& root = main.gameObject();

    // Top bar: coins, language, settings.
    UiKit::panel(scene, root, "TopBar", {{0.5f, 1.0f}, {0.0f, 0.0f}, {1280.0f, 90.0f}},
                 Color{0.0f, 0.0f, 0.0f, 0.35f});
    UiKit::panel(scene, root, "CoinIcon", {{0.0f, 1.0f}, {24.0f, -20.0f}, {50.0f, 50.0f}},
                 MenuUi::kGold, "ui/coin");
    // Placed on the canvas root and not on the menu panel, so the balance stays visible when the
    // panel is hidden.
    c.coins =
        &UiKit::label(scene, root, "Coins", "0", {{0.0f, 1.0f}, {84.0f, -20.0f}, {220.0f, 50.0f}},
                      34, TextAlignment::MiddleLeft, MenuUi::kGold);

    // Holds what belongs to the front page alone. The look-around and drone views switch this
    // object off while they are up; the top bar and the dialogs hang on the root beside it and are
    // not affected.
    GameObject& panel = scene.createObject("MenuPanel", &root);
    panel.addComponent<RectLayout>().stretch();
    c.MenuPanel = &panel;
    // The name stands on a plate of its own with a drop shadow: bare, it faded into the sky.
    UiKit::panel(scene, panel, "TitlePlate", {{0.5f, 1.0f}, {0.0f, -104.0f}, {520.0f, 104.0f}},
                 Color{0.12f, 0.26f, 0.10f, 0.82f}, "ui/dialog")
        .raycastTarget = false;
    // Made before the title, to lie beneath it, and set 4 to the right and 4 lower. Text, size and
    // style must stay the same in both or the shadow no longer fits.
    Text& shadow = UiKit::label(scene, panel, "TitleShadow", "Loamvale",
                                {{0.5f, 1.0f}, {4.0f, -104.0f}, {700.0f, 104.0f}}, 76,
                                TextAlignment::MiddleCenter, Color{0.02f, 0.06f, 0.02f, 0.75f});
    shadow.fontStyle = FontStyle::Bold;
    Text& title = UiKit::label(scene, panel, "Title", "Loamvale",
                               {{0.5f, 1.0f}, {0.0f, -100.0f}, {700.0f, 104.0f}}, 76,
                               TextAlignment::MiddleCenter, MenuUi::kGold);
    title.fontStyle = FontStyle::Bold;
    menuButton(scene, panel, "PlayButton", "Play", {{0.5f, 0.5f}, {0.0f, -40.0f}, {320.0f, 110.0f}},
               MenuUi::kAmber, menu, "StartGame", "ui/button_play");

    // Left column: rewards.
    Button& daily = menuButton(scene, panel, "DailyRewardButton", "Daily Reward",
                               {{0.0f, 0.5f}, {30.0f, 120.0f}, {230.0f, 90.0f}}, MenuUi::kGreen,
                               menu, "DailyRewardCanvasOpen", "menu/daily_button");
    // Kept in a variable because the reward window built at the end takes this icon along with the
    // button's own image.
    Image& dailyIcon = UiKit::panel(scene, daily.gameObject(), "DailyRewardIcon",
                                    {{0.0f, 1.0f}, {-14.0f, 14.0f}, {48.0f, 48.0f}}, MenuUi::kGold,
                                    "menu/daily_icon");
    Button& spinOuter = menuButton(scene, panel, "SpinButtonRoarttion", "",
                                   {{0.0f, 0.5f}, {70.0f, -20.0f}, {150.0f, 150.0f}},
                                   MenuUi::kCream, menu, "SpinWheelOpen", "menu/wheel_button");
    // The controller gets the whole object for turning, which is why this button has an empty
    // caption: text on it would turn too.
    c.SpinButtonRoarttion = &spinOuter.gameObject();
    // The wheel turns while it waits to be spun; its name stays still beneath it.
    UiKit::caption(scene, panel, "WheelCaption", "Lucky Wheel",
                   {{0.0f, 0.5f}, {30.0f, -96.0f}, {230.0f, 40.0f}}, 22,
                   TextAlignment::MiddleCenter, MenuUi::kCream);
    // The image and the locked sprite's name go together, giving the controller what it needs to
    // change the wheel's look without searching for the button.
    c.SpinWheelBtn1 = spinOuter.gameObject().getComponent<Image>();
    c.SpinWheelBtnImg = "menu/wheel_button_locked";
    // A second button with the same action as the wheel, so pressing either opens the wheel
    // window. It is an object apart and does not turn with it.
    Button& spinInside = menuButton(scene, panel, "SpinButtonInside", "Spin",
                                    {{0.0f, 0.5f}, {100.0f, -165.0f}, {90.0f, 50.0f}},
                                    MenuUi::kAmber, menu, "SpinWheelOpen");
    c.SpinButtonInside = &spinInside.gameObject();
    // Starts empty, so nothing shows below the wheel until the controller writes to it.
    c.TimerLabel = &UiKit::label(scene, panel, "TimerLabel", "",
                                 {{0.0f, 0.5f}, {30.0f, -220.0f}, {230.0f, 40.0f}}, 24,
                                 TextAlignment::MiddleCenter, MenuUi::kCream);

    // Right column: shop and links.
    menuButton(scene, panel, "ShopButton", "Shop",
               {{1.0f, 0.5f}, {-30.0f, 120.0f}, {230.0f, 80.0f}}, MenuUi::kBlue, menu, "ShopOpen",
               "ui/button_shop");
    Button& rate = menuButton(scene, panel, "RateButton", "Rate us",
                              {{1.0f, 0.5f}, {-30.0f, 30.0f}, {230.0f, 70.0f}}, MenuUi::kGreen,
                              menu, "OPenPanel", "ui/button_rate");
    // The plain binding would call OPenPanel without saying which panel. The word "rate" is the
    // same one the "Later" button passes to ClosePanel.
    rate.onClick.clear();
    rate.onClick.add(menu, kMenu, "OPenPanel", Value(std::string("rate")));
    Button& more = menuButton(scene, panel, "MoreButton", "More Games",
                              {{1.0f, 0.5f}, {-30.0f, -50.0f}, {230.0f, 70.0f}}, MenuUi::kGreen,
                              menu, "OPenPanel");
    // Replaced for the same reason as the rate button's binding, here with "more".
    more.onClick.clear();
    more.onClick.add(menu, kMenu, "OPenPanel", Value(std::string("more")));
    menuButton(scene, panel, "ShareButton", "Share",
               {{1.0f, 0.5f}, {-30.0f, -130.0f}, {230.0f, 70.0f}}, MenuUi::kGreen, menu,
               "shareText", "ui/button_share");
    menuButton(scene, panel, "PrivacyButton", "Privacy",
               {{1.0f, 0.5f}, {-30.0f, -210.0f}, {230.0f, 70.0f}}, MenuUi::kGreen, menu,
               "PrivacyOpen");

    // Bottom left, clear of the top banner: language, settings, quit.
    menuButton(scene, panel, "LanguageButton", "Language",
               {{0.0f, 0.0f}, {20.0f, 20.0f}, {130.0f, 62.0f}}, MenuUi::kBlue, menu,
               "LanguagePanelOpen", "ui/button_language");
    // The three buttons are 130 wide and step by 140, so x runs 20, 160, 300 with gaps of 10. A
    // wider button needs its neighbours moved.
    menuButton(scene, panel, "SettingsButton", "Settings",
               {{0.0f, 0.0f}, {160.0f, 20.0f}, {130.0f, 62.0f}}, MenuUi::kBlue, menu,
               "SettingPanel", "ui/button_settings");
    menuButton(scene, panel, "QuitButton", "Quit", {{0.0f, 0.0f}, {300.0f, 20.0f}, {130.0f, 62.0f}},
               MenuUi::kRed, menu, "Quit", "ui/button_quit");

    // Both farm calls look for the tractor in the backdrop, so they follow its building.
    addFarmLife(scene, *c.Environmnet);
    // Gets the menu panel as well as the root: its opening buttons go on the panel, and its own
    // panels on the root, where they survive the menu panel being hidden.
    buildFarmLookAround(scene, *c.Environmnet, panel, root);
    // The dialogs are made on the root after the menu panel, so that they are drawn over it.
    buildSettings(scene, root, menu, c);
    buildQuit(scene, root, menu, c);
    buildLanguagePanel(scene, root, menu, c);
    buildShop(scene, root, menu, c);
    buildLinks(scene, root, menu, c);
    // Takes no parent, unlike the builders before it, because it makes its own canvases.
    buildRate(scene, menu, c);

    // The window works on the button and icon of the front page, so both have to exist by now, and
    // the button must carry an Image. The result bundles three pointers, and the controller keeps
    // each in its own field.
    MenuWindows::Daily dailyWindow = MenuWindows::buildDailyReward(
        scene, menu, *daily.gameObject().getComponent<Image>(), dailyIcon);
    c.DailyReward = dailyWindow.root;
    c.DailyreardIntegrate = dailyWindow.integration;
    c.dailyRewardInt = dailyWindow.window;
    // Stored as a plain pointer: the scene owns the object and the controller merely refers to it.
    c.SpinWheel = &MenuWindows::buildSpinWheel(scene, menu);
}

}  // namespace lv
