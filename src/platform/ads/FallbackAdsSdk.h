#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace lv {

// The second ads service, which plays videos by placement name ("video", "backup_video",
// "rewardedVideo"). The result callback runs at a frame boundary, never inside Show.
class FallbackAdsSdk {
public:
    using ResultCallback = std::function<void(ShowResult)>;

    virtual ~FallbackAdsSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // Whether the default placement is ready.
    virtual bool IsReady() = 0;
    virtual bool IsReady(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual void Show(const std::string& placement, ResultCallback onResult) = 0;
};

}  // namespace lv
