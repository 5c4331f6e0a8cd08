#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/web/WebDownloader.h"

namespace lv {

// The desktop downloader, on libcurl. One worker thread fetches and decodes in turn; a slow or
// hostile server is cut off by the timeouts and the size cap, and redirects may only lead to
// other http or https addresses.
class WebTextureDownloader : public WebDownloader {
public:
    struct Limits {
        long connectTimeoutMs = 5000;
        long totalTimeoutMs = 20000;
        std::size_t maxBytes = 8u * 1024u * 1024u;
        long maxRedirects = 3;
    };

    WebTextureDownloader();
    explicit WebTextureDownloader(Limits limits);
    WebTextureDownloader(const WebTextureDownloader&) = delete;
    WebTextureDownloader& operator=(const WebTextureDownloader&) = delete;
    // Aborts a transfer under way and waits for the worker.
    ~WebTextureDownloader() override;

    WebRequestId fetchImage(const std::string& url, ImageHandler onDone) override;
    void cancel(WebRequestId id) override;
    void deliver() override;
    int pending() const override { return static_cast<int>(handlers_.size()); }

    const Limits& limits() const { return limits_; }
    // In the browser: the page's fetch of `id` is over.
    void finished(WebRequestId id, WebImageResult result) {
        done_.push_back({id, std::move(result)});
    }

private:
    struct Job {
        WebRequestId id = 0;
        std::string url;
    };
    struct Done {
        WebRequestId id = 0;
        WebImageResult result;
    };

    void run();
    WebImageResult fetch(const std::string& url);

    Limits limits_;
    WebRequestId nextId_ = 1;
    // Main thread only.
    std::unordered_map<WebRequestId, ImageHandler> handlers_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    std::vector<Done>
        delivering_;  // main thread: swapped with done_, so delivering allocates nothing
    std::unordered_set<WebRequestId> cancelled_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace lv
