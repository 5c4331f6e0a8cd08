/*
 * Checks how the client turns text from settings and the command line into window sizes, key
 * mappings and screenshot options, without opening a window. The common thread is bad input: a
 * value that makes no sense gives way to a default, an unknown key is ignored or maps to None, and
 * a faulty command line reports errors.
 */
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "client/KeyMap.h"
#include "client/WindowSettings.h"
#include "platform/settings/Settings.h"
#include "platform/store/TestEnv.h"

namespace lv {
namespace {

TEST(WindowSettings, ReadsTheWindowKeysAndKeepsSizesSane) {
    Settings s;
    WindowSettings w = WindowSettings::from(s);
    EXPECT_EQ(w.width, 1280);
    EXPECT_EQ(w.height, 720);
    EXPECT_FALSE(w.fullscreen);
    EXPECT_TRUE(w.vsync);

    s.set("window.width", "1920");
    s.set("window.height", "1080");
    s.set("window.fullscreen", "true");
    s.set("window.vsync", "false");
    w = WindowSettings::from(s);
    EXPECT_EQ(w.width, 1920);
    EXPECT_EQ(w.height, 1080);
    EXPECT_TRUE(w.fullscreen);
    EXPECT_FALSE(w.vsync);

    // No desktop shows these: refused, with a line each, and the defaults taken.
    for (const char* absurd : {"0", "99999999", "2147483647", "-5"}) {
        // A fresh capture for each value, so the two warnings expected are those for this width
        // and this height alone.
        test::LogCapture log;
        s.set("window.width", absurd);
        s.set("window.height", absurd);
        w = WindowSettings::from(s);
        EXPECT_EQ(w.width, WindowSettings::referenceWidth) << absurd;
        EXPECT_EQ(w.height, WindowSettings::referenceHeight) << absurd;
        EXPECT_EQ(log.warningsContaining("is no window size"), 2) << absurd;
    }

    // Text that is no number or no yes or no falls back to the default too, even though usable
    // values were read from these keys earlier.
    s.set("window.width", "wide");
    s.set("window.vsync", "maybe");
    w = WindowSettings::from(s);
    EXPECT_EQ(w.width, 1280);
    EXPECT_TRUE(w.vsync);
}

// A size the settings allow may still be larger than the desktop the window opens on.
TEST(WindowSettings, TheWindowNeverOutgrowsTheDesktop) {
    Settings s;
    s.set("window.width", "16000");
    s.set("window.height", "9000");
    const WindowSettings w = WindowSettings::from(s).fittedTo(1920, 1080);
    EXPECT_EQ(w.width, 1920);
    EXPECT_EQ(w.height, 1080);
    const WindowSettings small = WindowSettings::from(Settings()).fittedTo(1920, 1080);
    EXPECT_EQ(small.width, 1280);
    EXPECT_EQ(small.height, 720);
    // A desktop size of 0 x 0 sets no limit, so the requested size is kept and not shrunk to
    // nothing.
    const WindowSettings unknown = WindowSettings::from(s).fittedTo(0, 0);
    EXPECT_EQ(unknown.width, 16000);
}

TEST(WindowSettings, ShippedDefaultsHaveTheWindowKeys) {
    Settings s;
    ASSERT_TRUE(s.loadFile(Settings::shippedDefaults()));
    EXPECT_TRUE(s.has("window.width"));
    EXPECT_TRUE(s.has("window.height"));
    EXPECT_TRUE(s.has("window.fullscreen"));
    EXPECT_TRUE(s.has("window.vsync"));
}

TEST(KeyMap, MapsPhysicalKeysToGameKeys) {
    EXPECT_EQ(KeyMap::fromScancode(SDL_SCANCODE_W), KeyCode::W);
    EXPECT_EQ(KeyMap::fromScancode(SDL_SCANCODE_A), KeyCode::A);
    EXPECT_EQ(KeyMap::fromScancode(SDL_SCANCODE_Z), KeyCode::Z);
    // SDL puts 0 after 9 on the digit row; the game counts from 0.
    EXPECT_EQ(KeyMap::fromScancode(SDL_SCANCODE_0), KeyCode::Alpha0);
    EXPECT_EQ(KeyMap::fromScancode(SDL_SCANCODE_1), KeyCode::Alpha1);
    EXPECT_EQ(KeyMap::fromScancode(SDL_SCANCODE_9), KeyCode::Alpha9);
    EXPECT_EQ(KeyMap::fromScancode(SDL_SCANCODE_F12), KeyCode::F12);
    EXPECT_EQ(KeyMap::fromScancode(SDL_SCANCODE_UP), KeyCode::Up);
    EXPECT_EQ(KeyMap::fromScancode(SDL_SCANCODE_KP_ENTER), KeyCode::Return);
    EXPECT_EQ(KeyMap::fromScancode(SDL_SCANCODE_CAPSLOCK), KeyCode::None);
}

TEST(KeyMap, SettingsMoveAGameKeyToAnotherPhysicalKey) {
    Settings s;
    s.set("keys.Up", "I");
    s.set("keys.Space", "Left Ctrl");
    // An unknown key name must not disturb the default, so the left arrow still gives Left below.
    s.set("keys.Left", "no such key");
    KeyMap map;
    map.remap(s);
    EXPECT_EQ(map.map(SDL_SCANCODE_I), KeyCode::Up);
    EXPECT_EQ(map.map(SDL_SCANCODE_UP), KeyCode::Up);  // the default still works
    EXPECT_EQ(map.map(SDL_SCANCODE_LCTRL), KeyCode::Space);
    EXPECT_EQ(map.map(SDL_SCANCODE_LEFT), KeyCode::Left);
    // Neither number is a valid scancode. Both must give None, so the lookup has to check its
    // range at both ends.
    EXPECT_EQ(map.map(-1), KeyCode::None);
    EXPECT_EQ(map.map(100000), KeyCode::None);
}

TEST(ClientCommandLine, ScreenshotOptions) {
    auto parse = [](std::vector<const char*> args) {
        // parse() takes arguments in the form main() gets them, so the program's name has to come
        // first or the first option would be taken for it.
        args.insert(args.begin(), "loamvale");
        return CommandLine::parse(static_cast<int>(args.size()), const_cast<char**>(args.data()));
    };
    CommandLine c = parse({"--screenshot", "out.png", "--after", "2.5"});
    EXPECT_TRUE(c.errors.empty());
    EXPECT_EQ(c.screenshot.value_or(""), "out.png");
    EXPECT_FLOAT_EQ(c.after.value_or(-1), 2.5f);
    // Four refusals: a negative delay, a delay with no screenshot to wait for, a screenshot
    // without a window to take it from, and a missing file name.
    EXPECT_FALSE(parse({"--screenshot", "a.png", "--after", "-1"}).errors.empty());
    EXPECT_FALSE(parse({"--after", "1"}).errors.empty());
    EXPECT_FALSE(parse({"--headless", "--screenshot", "a.png"}).errors.empty());
    EXPECT_FALSE(parse({"--screenshot"}).errors.empty());
}

}  // namespace
}  // namespace lv
