#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/web/DecodedImage.h"

namespace lv {

using WebRequestId = std::uint64_t;

// What became of one image download.
struct WebImageResult {
    bool ok = false;
    DecodedImage image;  // when ok
    std::string error;   // when not: a short reason for the log, never shown to the player
};

// Fetches pictures from the web for the game. Transfers run off the main thread; their results
// wait until deliver(), which the host calls on the main thread between frames, so a handler
// may touch the scene freely.
class WebDownloader {
public:
    using ImageHandler = std::function<void(WebImageResult&)>;

    virtual ~WebDownloader() = default;

    // Starts a download. Returns 0 and never calls the handler when the address is refused
    // (only http and https addresses with a host are fetched).
    virtual WebRequestId fetchImage(const std::string& url, ImageHandler onDone) = 0;
    // The handler of this request will not be called (its owner is going away).
    virtual void cancel(WebRequestId id) = 0;
    // Runs the handlers of the downloads that finished since the last call. Main thread only.
    virtual void deliver() = 0;
    // Downloads started and not yet delivered or cancelled.
    virtual int pending() const = 0;
};

}  // namespace lv
