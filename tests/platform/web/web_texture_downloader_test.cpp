/*
 * Runs the downloader against a loopback server and checks what reaches the handler: a decoded
 * picture, a failure with a reason, or nothing after a cancel or a refused address. Results are
 * handed over only when the test calls deliver(), so waitFor() keeps pumping it until the handler
 * has run. The final case feeds the image decoder directly, with no network.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/web/ImageDecoder.h"
#include "platform/web/LocalHttpServer.h"
#include "platform/web/PngBytes.h"
#include "platform/web/WebTextureDownloader.h"

using lv::test::LocalHttpServer;
using Answer = LocalHttpServer::Answer;

namespace {

struct Outcome {
    bool called = false;
    lv::WebImageResult result;
    // A default id matches no running thread, so the comparison with the test's own thread cannot
    // pass by accident.
    std::thread::id thread;
};

// Delivers until the handler ran, for at most ten seconds.
void waitFor(lv::WebTextureDownloader& web, const Outcome& outcome) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!outcome.called && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Handlers run inside this call, on the thread that makes it, which is why the called flag
        // can be a plain bool.
        web.deliver();
    }
}

// Starts one download and blocks until its handler has run. An id of 0 means the request was
// refused outright, so it is reported as a failure here.
Outcome fetch(lv::WebTextureDownloader& web, const std::string& url) {
    Outcome outcome;
    const lv::WebRequestId id = web.fetchImage(url, [&outcome](lv::WebImageResult& r) {
        outcome.called = true;
        // The handler gets the result by mutable reference and may move the image out instead of
        // copying it.
        outcome.result = std::move(r);
        outcome.thread = std::this_thread::get_id();
    });
    EXPECT_NE(id, 0u) << url;
    waitFor(web, outcome);
    EXPECT_TRUE(outcome.called) << url;
    return outcome;
}

// Small enough that tests hit the limits quickly: both timeouts end well inside the ten seconds
// waitFor() allows, and 4096 bytes still hold the sample picture.
lv::WebTextureDownloader::Limits smallLimits() {
    lv::WebTextureDownloader::Limits limits;
    limits.connectTimeoutMs = 2000;
    limits.totalTimeoutMs = 3000;
    limits.maxBytes = 4096;
    return limits;
}

}  // namespace

TEST(WebTextureDownloader, AGoodPictureArrivesDecodedOnTheCallingThread) {
    LocalHttpServer server;
    ASSERT_TRUE(server.running());
    server.route("/sky.png",
                 Answer::of(200, "image/png", lv::test::pngBytes(3, 2, lv::test::samplePixels())));
    lv::WebTextureDownloader web(smallLimits());
    const Outcome o = fetch(web, server.url("/sky.png"));
    ASSERT_TRUE(o.result.ok) << o.result.error;
    EXPECT_EQ(o.result.image.width, 3);
    EXPECT_EQ(o.result.image.height, 2);
    // Every byte is compared, so row order, channel order and alpha must all survive the trip
    // through PNG.
    EXPECT_EQ(o.result.image.rgba, lv::test::samplePixels());
    EXPECT_EQ(o.thread, std::this_thread::get_id());
    EXPECT_EQ(web.pending(), 0);
}

TEST(WebTextureDownloader, FailuresComeBackAsFailuresWithAReason) {
    LocalHttpServer server;
    ASSERT_TRUE(server.running());
    // 5000 bytes against a limit of 4096. The sized route announces the excess in its header,
    // while the unsized one gives no length, so the limit must also hold for bytes as they arrive.
    const std::string big(5000, 'x');
    server.route("/page.html", Answer::of(200, "text/html", "<html>hello</html>"));
    server.route("/big", Answer::of(200, "image/png", big));
    server.route("/big-unsized", Answer::of(200, "image/png", big).unsized());
    server.route("/gone", Answer::of(302, "text/plain", "").redirectTo("file:///etc/hostname"));
    struct Case {
        std::string path;
        std::string reason;  // a part of the error
    };
    const std::vector<Case> cases = {
        {"/missing.png", "HTTP 404"},
        {"/page.html", "not an image"},
        {"/big", "larger than 4096"},
        {"/big-unsized", "larger than 4096"},
        {"/gone", ""},  // a redirect may not leave http and https
    };
    lv::WebTextureDownloader web(smallLimits());
    for (const Case& c : cases) {
        const Outcome o = fetch(web, server.url(c.path));
        EXPECT_FALSE(o.result.ok) << c.path;
        EXPECT_NE(o.result.error.find(c.reason), std::string::npos)
            << c.path << ": " << o.result.error;
        // A failed result must carry no pixels, not even partly decoded ones.
        EXPECT_TRUE(o.result.image.empty()) << c.path;
    }
}

TEST(WebTextureDownloader, AServerThatNeverAnswersIsCutOffByTheTimeout) {
    LocalHttpServer server;
    ASSERT_TRUE(server.running());
    server.route("/stall", Answer::of(200, "image/png", "").stalled());
    auto limits = smallLimits();
    // Far below both the ten-second wait and the server's 60-second lifetime, so the failure seen
    // here comes from the downloader's own timeout.
    limits.totalTimeoutMs = 300;
    lv::WebTextureDownloader web(limits);
    const Outcome o = fetch(web, server.url("/stall"));
    EXPECT_FALSE(o.result.ok);
}

TEST(WebTextureDownloader, OnlyWebAddressesAreFetched) {
    lv::WebTextureDownloader web(smallLimits());
    bool called = false;
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/a.png", "127.0.0.1/a.png",
                            "javascript:alert(1)", "http://"}) {
        // A refused address returns 0 straight away and leaves nothing queued, so the handler
        // stays silent even after the deliver() below.
        EXPECT_EQ(web.fetchImage(url, [&](lv::WebImageResult&) { called = true; }), 0u) << url;
    }
    web.deliver();
    EXPECT_FALSE(called);
    EXPECT_EQ(web.pending(), 0);
}

TEST(WebTextureDownloader, ACancelledDownloadNeverReachesItsHandler) {
    LocalHttpServer server;
    ASSERT_TRUE(server.running());
    server.route("/a.png",
                 Answer::of(200, "image/png", lv::test::pngBytes(3, 2, lv::test::samplePixels())));
    lv::WebTextureDownloader web(smallLimits());
    bool cancelledCalled = false;
    const lv::WebRequestId cancelled =
        web.fetchImage(server.url("/a.png"), [&](lv::WebImageResult&) { cancelledCalled = true; });
    Outcome kept;
    // A second request for the same picture shows that cancelling one download leaves its
    // neighbour alone.
    web.fetchImage(server.url("/a.png"), [&](lv::WebImageResult& r) {
        kept.called = true;
        kept.result = std::move(r);
    });
    web.cancel(cancelled);
    // The count drops from two to one at once, without waiting for a deliver().
    EXPECT_EQ(web.pending(), 1);
    waitFor(web, kept);
    EXPECT_TRUE(kept.called);
    EXPECT_TRUE(kept.result.ok);
    EXPECT_FALSE(cancelledCalled);
}

TEST(ImageDecoder, RefusesWhatIsNotAPictureOrTooLarge) {
    std::string why;
    EXPECT_FALSE(lv::ImageDecoder::decode(std::string(), &why));
    EXPECT_FALSE(lv::ImageDecoder::decode(std::string("GIF89a"), &why));
    // A real PNG header claiming a picture past the side limit is refused before decoding.
    const int side = lv::ImageDecoder::kMaxSide + 1;
    // Four bytes per pixel. Only the width exceeds the limit; two rows keep the buffer small.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(side) * 4u, 7);
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 2; ++i) pixels.insert(pixels.end(), row.begin(), row.end());
    const std::string wide = lv::test::pngBytes(side, 2, pixels);
    EXPECT_FALSE(lv::ImageDecoder::decode(wide, &why));
    EXPECT_EQ(why, "image too large");
    // An ordinary picture afterwards shows that the refusals above come from the input and not
    // from a decoder that rejects everything.
    const std::string fine = lv::test::pngBytes(3, 2, lv::test::samplePixels());
    auto image = lv::ImageDecoder::decode(fine, &why);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rgba, lv::test::samplePixels());
}
