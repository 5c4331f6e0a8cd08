/*
 * Runs a billboard component against a local HTTP server and checks which picture ends up on which
 * mesh. The component's own renderer gets the downloaded picture and a separate cube gets the one
 * carried in the component. A test builds the scene, calls settle to alternate deliveries with
 * frames, then looks up each material's texture name among the runtime textures. Settings must be
 * in place before build.
 */
#include "scenery/Rendeingonline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../platform/web/LocalHttpServer.h"
#include "../platform/web/PngBytes.h"
#include "engine/render/MeshRenderer.h"
#include "platform/web/RuntimeTextures.h"
#include "platform/web/WebTextureDownloader.h"
#include "support/GameFixture.h"

using lv::test::LocalHttpServer;
using Answer = LocalHttpServer::Answer;

namespace {

// The server and the downloader outlive the engine: its teardown still cancels downloads.
struct WebSide {
    LocalHttpServer server;
    // The 3 second limit is shorter than settle's ten, so a stuck download fails before settle
    // gives up.
    lv::WebTextureDownloader web{[] {
        lv::WebTextureDownloader::Limits limits;
        limits.totalTimeoutMs = 3000;
        limits.maxBytes = 4096;
        return limits;
    }()};
};

// The order of the bases matters: WebSide comes first, so it is built before the engine and
// destroyed after it.
struct Billboard : WebSide, lv::test::GameFixture {
    lv::Rendeingonline* board = nullptr;
    lv::MeshRenderer* own = nullptr;
    lv::MeshRenderer* cube = nullptr;

    Billboard() {
        platform.web = &web;
        server.route("/sky.png", Answer::of(200, "image/png",
                                            lv::test::pngBytes(3, 2, lv::test::samplePixels())));
        server.route("/page", Answer::of(200, "text/html", "<html></html>"));
        // The body is 9000 bytes against a limit of 4096, so this download fails on size despite
        // its good status and type.
        server.route("/big", Answer::of(200, "image/png", std::string(9000, 'x')));
    }
    void build(const std::string& url, const std::string& carried) {
        open([&](lv::Scene& s) {
            auto& o = s.createObject("Billboard");
            own = &o.addComponent<lv::MeshRenderer>();
            own->material().mainTexture = "billboard";
            auto& c = s.createObject("Newwcube");
            cube = &c.addComponent<lv::MeshRenderer>();
            cube->material().mainTexture = "crate";
            board = &o.addComponent<lv::Rendeingonline>();
            board->url = url;
            board->imageTA = carried;
            board->Newwcube = cube;
        });
    }
    // Frames with the host's delivery between them, until nothing is pending (ten seconds at most).
    void settle() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The body runs before pending is tested, so a board that requests nothing still gets a
        // delivery and a frame. Running out of time is not reported here; the checks after settle
        // have to show it.
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            web.deliver();
            frames(1);
        } while (web.pending() > 0 && std::chrono::steady_clock::now() < end);
    }
    // Returns null while the material still has its starting name, "billboard" or "crate", since
    // those are not runtime textures. A non-null result therefore means that the picture was
    // replaced.
    const lv::DecodedImage* texture(lv::MeshRenderer* r) {
        return engine.services().getOrCreate<lv::RuntimeTextures>().find(r->material().mainTexture);
    }
};

const std::string& carriedPng() {
    static const std::string png = lv::test::pngBytes(1, 1, {9, 8, 7, 255});
    return png;
}

}  // namespace

TEST(Rendeingonline, ShowsTheDownloadedPictureThenTheCarriedOne) {
    Billboard f;
    f.build(f.server.url("/sky.png"), carriedPng());
    f.settle();
    const lv::DecodedImage* sky = f.texture(f.own);
    ASSERT_NE(sky, nullptr) << f.own->material().mainTexture;
    EXPECT_EQ(sky->width, 3);
    EXPECT_EQ(sky->rgba, lv::test::samplePixels());
    const lv::DecodedImage* carried = f.texture(f.cube);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->rgba, (std::vector<std::uint8_t>{9, 8, 7, 255}));
}

TEST(Rendeingonline, AFailedDownloadKeepsTheTextureItHad) {
    for (const std::string path : {"/missing.png", "/page", "/big"}) {
        Billboard f;
        f.build(f.server.url(path), carriedPng());
        f.settle();
        EXPECT_EQ(f.own->material().mainTexture, "billboard") << path;
        EXPECT_NE(f.texture(f.cube), nullptr) << path;
    }
}

TEST(Rendeingonline, TheAddressInTheSettingsWinsAndMustBeAWebAddress) {
    {
        Billboard f;
        f.settings.set(lv::Rendeingonline::kUrlSetting, f.server.url("/sky.png"));
        // The component's own address has no route on the server, so a picture can only have come
        // from the address in the settings.
        f.build(f.server.url("/missing.png"), carriedPng());
        f.settle();
        EXPECT_NE(f.texture(f.own), nullptr);
    }
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/sky.png", ""}) {
        Billboard f;
        f.settings.set(lv::Rendeingonline::kUrlSetting, url);
        // Here the component's own address would work, so zero requests proves that a refused
        // setting does not fall back to it.
        f.build(f.server.url("/sky.png"), carriedPng());
        f.settle();
        EXPECT_EQ(f.own->material().mainTexture, "billboard") << url;
        EXPECT_EQ(f.server.requests(), 0) << url;
        EXPECT_NE(f.texture(f.cube), nullptr) << url;
    }
}

TEST(Rendeingonline, ACarriedFileThatIsNoPictureLeavesTheCubeAsItWas) {
    Billboard f;
    f.build(f.server.url("/sky.png"), "just some text");
    f.settle();
    EXPECT_NE(f.texture(f.own), nullptr);
    EXPECT_EQ(f.cube->material().mainTexture, "crate");
}

TEST(Rendeingonline, ABillboardGoneBeforeItsPictureArrivesTakesItsTexturesWithIt) {
    Billboard f;
    f.build(f.server.url("/sky.png"), carriedPng());
    // The board and its renderer must not be used after this, so the checks ask the downloader and
    // the texture service instead. The cube still exists, yet the count must be 0: the carried
    // picture goes with the board, not with the cube that shows it.
    f.engine.destroy(f.board->gameObject());
    f.settle();
    EXPECT_EQ(f.web.pending(), 0);
    EXPECT_EQ(f.engine.services().getOrCreate<lv::RuntimeTextures>().size(), 0u);
}
