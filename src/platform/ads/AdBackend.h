#pragma once

#include <string_view>

namespace lv {

class AdObject;
struct AdRequest;

// What an ad object asks of the SDK behind it. The simulator answers at frame boundaries; a
// real SDK would answer from its own threads and have its events brought to the main thread.
class AdBackend {
public:
    virtual ~AdBackend() = default;
    virtual void load(AdObject& ad, const AdRequest& request) = 0;
    virtual void show(AdObject& ad) = 0;
    virtual void visibilityChanged(AdObject& ad) = 0;
    virtual void destroyed(AdObject& ad) = 0;
    virtual void record(const AdObject& ad, std::string_view call) = 0;
};

}  // namespace lv
