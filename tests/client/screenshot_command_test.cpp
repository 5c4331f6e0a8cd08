/*
 * Runs the built game as a child process through the shell and judges it by its exit status, its
 * printed text and the PNG it leaves behind. One test feeds it a script and decodes the saved
 * picture; the other two expect a refusal whose message names the way out or the option at fault.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Pixels.h"
#include "support/TempDir.h"

namespace lv {
namespace {

std::string runBinary(const std::string& args, int& status) {
    // The `:-` defaults apply only where the caller's environment leaves a driver unset or empty.
    // Stderr joins stdout, so error messages can be searched too.
    const std::string cmd =
        "SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "
        "ASAN_OPTIONS=detect_leaks=0 '" +
        std::string(LOAMVALE_BINARY) + "' " + args + " 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        // This is a wait status, not a bare exit code: exit 1 reads as 256 on Linux, so compare it
        // only with zero.
        status = pclose(p);
    } else {
        status = -1;
    }
    return out;
}

// The README's way of showing the game: a script opens a scene, the window saves a PNG.
TEST(ScreenshotCommand, SavesAPictureOfTheScriptedScene) {
    test::TempDir dir;
    const auto script = dir.path() / "open.lvs";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game starts.
    std::ofstream(script) << "open Sandbox\nframes 5\n";
    const auto png = dir.path() / "shot.png";
    int status = 0;
    const std::string out =
        runBinary("--data-dir '" + dir.path().string() + "' --script '" + script.string() +
                      "' --screenshot '" + png.string() + "' --after 0.5",
                  status);
    // Checked before the status, so a machine that can't open a window skips instead of failing.
    if (out.find("cannot open a window") != std::string::npos) GTEST_SKIP() << out;
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("ok"), std::string::npos) << out;
    int w = 0, h = 0, comp = 0;
    // Asking for 4 channels makes the buffer w * h * 4 bytes, whatever `comp` reports.
    unsigned char* data = stbi_load(png.c_str(), &w, &h, &comp, 4);
    ASSERT_NE(data, nullptr) << "no PNG at " << png;
    std::vector<std::uint8_t> rgba(
        data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    const test::Pixels px{&rgba, w, h};
    EXPECT_GT(px.distinctColours(), 8) << "the picture is blank";
}

TEST(ScreenshotCommand, WithoutADisplayThePlayerIsToldWhatToDo) {
    test::TempDir dir;
    int status = 0;
    // Not runBinary, whose offscreen default needs no display.
    const std::string cmd =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 '" +
        std::string(LOAMVALE_BINARY) + "' --data-dir '" + dir.path().string() +
        "' --seconds 1 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        status = pclose(p);
    }
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("cannot open a window"), std::string::npos) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

TEST(ScreenshotCommand, NeedsTheWindow) {
    int status = 0;
    const std::string out = runBinary("--headless --screenshot x.png", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("--screenshot"), std::string::npos) << out;
}

}  // namespace
}  // namespace lv
