// In the browser the page has no threads to spare: the browser's fetch does the transfer, and
// its bytes are decoded on the main thread when deliver() runs, between frames.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/settings/Settings.h"
#include "platform/web/ImageDecoder.h"
#include "platform/web/WebTextureDownloader.h"

namespace lv {

namespace {

// The downloader the page's fetches report to (the game has one).
WebTextureDownloader* reporting = nullptr;

// clang-format off
EM_JS(void, startFetch, (double id, const char* url, double maxBytes, double timeoutMs), {
    var controller = new AbortController();
    var timer = setTimeout(function() { controller.abort(); }, timeoutMs);
    function report(bytes, failed) {
        // At least one byte is requested, because malloc(0) may return null. The buffer passes to
        // loamvale_fetched, which frees it.
        var p = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, p);
        _loamvale_fetched(id, p, bytes.length, failed);
    }
    fetch(UTF8ToString(url), {signal: controller.signal, redirect: "follow"})
        .then(function(r) {
            // The browser's fetch also resolves for statuses such as 404, so they are turned into
            // failures here.
            if (!r.ok) throw new Error("HTTP " + r.status);
            return r.arrayBuffer();
        })
        .then(function(b) {
            // The timer is stopped only once the whole body is in, so the timeout covers the body
            // as well as the headers.
            clearTimeout(timer);
            if (b.byteLength > maxBytes) throw new Error("larger than " + maxBytes + " bytes");
            report(new Uint8Array(b), 0);
        })
        .catch(function(e) {
            // Network errors, the timeout's abort and the errors thrown above all arrive here, and
            // their message text is sent in place of image bytes.
            clearTimeout(timer);
            report(new TextEncoder().encode(String(e && e.message ? e.message : e)), 1);
        });
});
// clang-format on

}  // namespace

WebTextureDownloader::WebTextureDownloader() : WebTextureDownloader(Limits{}) {}
WebTextureDownloader::WebTextureDownloader(Limits limits) : limits_(limits) {
    reporting = this;
}
WebTextureDownloader::~WebTextureDownloader() {
    // Cleared only if it still points here, so destroying an older downloader does not disconnect
    // a newer one.
    if (reporting == this) reporting = nullptr;
}

WebRequestId WebTextureDownloader::fetchImage(const std::string& url, ImageHandler onDone) {
    if (!Settings::isWebAddress(url)) {
        Log::warn("web download refused: not an http or https address");
        return 0;
    }
    const WebRequestId id = nextId_++;
    handlers_[id] = std::move(onDone);
    // The id crosses to JavaScript as a double, which is exact up to 2^53. The address is copied
    // into a JavaScript string during the call, so the pointer need not outlive it.
    startFetch(static_cast<double>(id), url.c_str(), static_cast<double>(limits_.maxBytes),
               static_cast<double>(limits_.totalTimeoutMs));
    return id;
}

void WebTextureDownloader::cancel(WebRequestId id) {
    // The page's fetch carries on; deliver() finds no handler for its result and drops it.
    handlers_.erase(id);
}

void WebTextureDownloader::deliver() {
    // No lock is needed, as fetch reports and handlers run on the same thread.
    delivering_.swap(done_);
    for (Done& d : delivering_) {
        const auto it = handlers_.find(d.id);
        if (it == handlers_.end()) continue;  // cancelled
        ImageHandler handler = std::move(it->second);
        handlers_.erase(it);
        if (!d.result.ok) Log::info("web download failed: " + d.result.error);
        handler(d.result);
    }
    delivering_.clear();
}

void WebTextureDownloader::run() {}

WebImageResult WebTextureDownloader::fetch(const std::string&) {
    return {};
}

}  // namespace lv

// The page's fetch is done: bytes (or the reason it failed) for request `id`.
extern "C" EMSCRIPTEN_KEEPALIVE void loamvale_fetched(double id, std::uint8_t* data, int size,
                                                      int failed) {
    // The bytes are decoded as soon as the fetch reports; finished() only queues the result, and
    // the handler waits for deliver().
    lv::WebImageResult result;
    if (failed) {
        // The text has no terminating zero, so its length is passed explicitly.
        result.error.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    } else if (auto image =
                   lv::ImageDecoder::decode(data, static_cast<std::size_t>(size), &result.error)) {
        result.ok = true;
        result.image = std::move(*image);
    }
    // Frees the buffer startFetch allocated, on success and failure alike; the pixels or the error
    // text have been copied out by now.
    std::free(data);
    // A fetch that ends after the downloader is gone has nowhere to report, and its result is
    // dropped.
    if (lv::reporting)
        lv::reporting->finished(static_cast<lv::WebRequestId>(id), std::move(result));
}
#endif
