/*
 * Downloads images with libcurl on one worker thread and hands the results back on the main
 * thread. fetchImage() stores the handler and queues a job; run() takes jobs in order, fetches and
 * decodes each, and queues the outcome; deliver() then calls the handlers. The mutex guards the
 * job, result and cancellation containers, while the handlers stay with the main thread and need
 * no lock.
 */
#include "platform/web/WebTextureDownloader.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "platform/settings/Settings.h"
#include "platform/web/ImageDecoder.h"

namespace lv {

namespace {

void initCurlOnce() {
    // Not thread-safe in older libcurl: done once, before the worker exists.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State shared by the curl callbacks of one transfer. It lives on the stack of fetch(), which
// outlasts the transfer.
struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never grows past the limit; a body of exactly maxBytes
    // is still accepted.
    if (t.body.size() + n > t.maxBytes) {
        t.tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t.body.append(data, n);
    return n;
}

// A nonzero return makes curl abort the transfer, which lets the destructor end a download without
// waiting for its timeout.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& t = *static_cast<Transfer*>(user);
    return t.stopping->load() ? 1 : 0;
}

}  // namespace

WebTextureDownloader::WebTextureDownloader() : WebTextureDownloader(Limits{}) {}

WebTextureDownloader::WebTextureDownloader(Limits limits) : limits_(limits) {
    initCurlOnce();
}

WebTextureDownloader::~WebTextureDownloader() {
    {
        // Set under the mutex so that the change cannot fall between the worker's check of the
        // condition and its going to sleep, where the wake-up would be lost.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

WebRequestId WebTextureDownloader::fetchImage(const std::string& url, ImageHandler onDone) {
    if (!Settings::isWebAddress(url)) {
        Log::warn("web download refused: not an http or https address");
        return 0;
    }
    // Ids start at 1, which leaves 0 free to mean a refused address.
    const WebRequestId id = nextId_++;
    handlers_[id] = std::move(onDone);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{id, url});
    }
    // The worker starts with the first download, so a game that never downloads has no thread.
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    wake_.notify_one();
    return id;
}

void WebTextureDownloader::cancel(WebRequestId id) {
    // An id that is unknown or already delivered has no handler and leaves no mark. Otherwise the
    // mark tells the worker to skip the job or drop its result.
    if (handlers_.erase(id) == 0) return;
    std::lock_guard lock(mutex_);
    cancelled_.insert(id);
}

void WebTextureDownloader::deliver() {
    {
        std::lock_guard lock(mutex_);
        if (done_.empty()) return;
        // Only the swap happens under the lock. Handlers run after it is released, because they
        // may call fetchImage() or cancel(), which lock the same non-recursive mutex.
        delivering_.swap(done_);
    }
    for (Done& d : delivering_) {
        auto it = handlers_.find(d.id);
        if (it == handlers_.end()) continue;  // cancelled after the transfer finished
        // Moved out and erased before the call, so a handler that starts a download can change the
        // map freely and pending() no longer counts this one.
        ImageHandler handler = std::move(it->second);
        handlers_.erase(it);
        if (!d.result.ok) Log::warn("web download failed: " + d.result.error);
        // A handler may start another download or cancel one: both only touch handlers_.
        if (handler) handler(d.result);
    }
    delivering_.clear();
}

void WebTextureDownloader::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tested before the queue is touched, so jobs still waiting at shutdown are dropped.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            if (cancelled_.erase(job.id) > 0) continue;
        }
        // Runs without the lock, so the main thread can queue, cancel and deliver during a slow
        // transfer.
        WebImageResult result = fetch(job.url);
        std::lock_guard lock(mutex_);
        // Catches a cancel that arrived while the transfer was running.
        if (cancelled_.erase(job.id) > 0) continue;
        done_.push_back(Done{job.id, std::move(result)});
    }
}

WebImageResult WebTextureDownloader::fetch(const std::string& url) {
    WebImageResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "no transfer handle";
        return result;
    }
    Transfer t;
    t.maxBytes = limits_.maxBytes;
    t.stopping = &stopping_;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    // Refuses a body whose announced length is over the limit; onBody enforces the same limit on
    // the bytes that actually arrive.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    // Signals cannot be used from a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The machine itself is never reached through a proxy.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Loamvale");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // Curl leaves progress callbacks off by default, and without this onProgress would not be
    // called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // Tested before the general error, since a stop by onBody would otherwise be reported as a
    // plain write error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "larger than " + std::to_string(limits_.maxBytes) + " bytes";
        return result;
    }
    if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
        return result;
    }
    // Curl counts a 404 page as a successful transfer, so the status has to be checked separately.
    if (status < 200 || status >= 300) {
        result.error = "HTTP " + std::to_string(status);
        return result;
    }
    std::string why;
    auto image = ImageDecoder::decode(t.body, &why);
    if (!image) {
        result.error = why;
        return result;
    }
    result.ok = true;
    result.image = std::move(*image);
    return result;
}

}  // namespace lv
