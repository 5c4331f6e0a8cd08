#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "platform/localization/Localization.h"
#include "support/ClientFixture.h"

namespace lv {
namespace {

// The game's own scenes in the window: each draws its 3D world and its UI. Pixel statistics
// only, so the checks hold while the scenes' looks change.
class ClientScenesTest : public test::ClientFixture {
protected:
    test::Pixels open(const std::string& scene, int frames = 20) {
        EXPECT_TRUE(host->open(scene)) << scene;
        return draw(frames);
    }
    // How many pixels the scene's labels account for: the frame again with every label off.
    int labelPixels() {
        const std::vector<std::uint8_t> with = rgba;
        std::vector<Text*> texts;
        host->engine().findObjectsOfType<Text>(texts);
        for (Text* t : texts) t->setEnabled(false);
        draw();
        int differing = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            if (std::abs(rgba[i] - with[i]) + std::abs(rgba[i + 1] - with[i + 1]) +
                    std::abs(rgba[i + 2] - with[i + 2]) >
                60) {
                ++differing;
            }
        }
        for (Text* t : texts) t->setEnabled(true);
        return differing;
    }
};

TEST_F(ClientScenesTest, TheGarageShowsItsVehicleAndItsScreen) {
    ASSERT_TRUE(host->engine().sceneRegistry().has("garage"));
    const auto px = open("garage");
    EXPECT_GT(client->drawnRenderers(), 5);
    EXPECT_GT(client->drawnWidgets(), 5u);
    EXPECT_GT(px.distinctColours(), 40);
    EXPECT_GT(labelPixels(), 2000);  // captions
}

TEST_F(ClientScenesTest, EveryLevelDrawsItsLand) {
    int levels = 0;
    for (int n = 1; n <= 50; ++n) {
        const std::string name = std::to_string(n);
        if (!host->engine().sceneRegistry().has(name)) continue;
        ++levels;
        const auto px = open(name, 5);
        EXPECT_GT(client->drawnRenderers(), 0) << "level " << name;
        EXPECT_GT(px.distinctColours(), 10) << "level " << name;
    }
    EXPECT_GT(levels, 0);
}

TEST_F(ClientScenesTest, TheGarageInArabicAndInJapanese) {
    for (const char* language : {"Arabic", "japanese"}) {
        host->platform().localization->setCurrentLanguage(language);
        open("garage");
        EXPECT_GT(client->drawnWidgets(), 5u) << language;
        EXPECT_GT(labelPixels(), 1000) << language;
    }
}

}  // namespace
}  // namespace lv

#include <SDL.h>

namespace lv {
namespace {

void tap(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

// A player with only a keyboard gets past the start screen: Tab to its button, Return.
TEST_F(ClientScenesTest, TheStartScreenAnswersTheKeyboard) {
    ASSERT_TRUE(host->boot());
    const std::string start = host->engine().activeSceneName();
    draw(10);
    ASSERT_GT(client->drawnWidgets(), 0u);
    tap(SDL_SCANCODE_TAB);
    draw();
    tap(SDL_SCANCODE_RETURN);
    draw(120);
    EXPECT_NE(host->engine().activeSceneName(), start);
}

}  // namespace
}  // namespace lv
