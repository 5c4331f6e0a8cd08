#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Pixels.h"
#include "app/GameHost.h"
#include "client/Client.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "support/TempDir.h"

namespace lv::test {

// The client in a hidden window on Mesa's software renderer (SDL's offscreen driver needs no X
// server), on a scene each test builds.
class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // the mixer runs, no sound card needed
        HostOptions o;
        o.dataDir = dir.path().string();
        o.headless = false;  // full-screen ads stay up for their countdown, as on the desktop
        host = std::make_unique<GameHost>(o);
        host->engine().sceneRegistry().add("ClientTest", [this](Scene& s) { build(s); });
        client = std::make_unique<Client>(*host);
        std::string error;
        if (!client->open(true, error)) GTEST_SKIP() << "no OpenGL here: " << error;
        client->keepFrames(true);
    }
    void TearDown() override {
        client.reset();
        host.reset();
    }

    // Opens the scene built by `b` and draws `frames` frames of it.
    Pixels show(std::function<void(Scene&)> b, int frames = 2) {
        build = std::move(b);
        EXPECT_TRUE(host->open("ClientTest"));
        return draw(frames);
    }
    Pixels draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) client->frame(1.0f / 60.0f);
        EXPECT_TRUE(client->lastFrame(rgba, width, height));
        return {&rgba, width, height};
    }

    static GameObject& camera(Scene& s, Color background = Color::black(), bool sky = false) {
        GameObject& cam = s.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 1, -6});
        cam.transform().lookAt({0, 0, 0});
        Camera& c = cam.addComponent<Camera>();
        c.clearFlags = sky ? CameraClear::Skybox : CameraClear::SolidColor;
        c.backgroundColor = background;
        return cam;
    }
    static GameObject& canvas(Scene& s) {
        GameObject& c = s.createObject("Canvas");
        c.addComponent<Canvas>();
        return c;
    }
    // A widget at a bottom-left position in reference pixels (1280 x 720, which is the window).
    static GameObject& widget(Scene& s, GameObject& parent, const char* name, Vec2 pos, Vec2 size) {
        GameObject& o = s.createObject(name, &parent);
        o.addComponent<RectLayout>().place({0, 0}, pos, size);
        return o;
    }
    static Image& image(GameObject& o, Color c) {
        Image& i = o.addComponent<Image>();
        i.color = c;
        return i;
    }
    // Window pixels are y down; widgets are placed y up.
    int flip(int y) const { return height - y; }

    TempDir dir;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<Client> client;
    std::function<void(Scene&)> build = [](Scene&) {};
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
};

}  // namespace lv::test
