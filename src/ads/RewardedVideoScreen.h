#pragma once

#include <utility>

#include "ads/RewardedVideoFlow.h"

namespace lv {

// A screen that offers a video for a reward holds its flow here, and with it the operations its
// buttons, the driver and the flow's own reload call by name, forwarded to the flow once for every
// such screen (its `reflect` registers them as its own: `.op(LV_MEMBER(Screen, ...))`).
class RewardedVideoScreen {
public:
    explicit RewardedVideoScreen(RewardedVideoFlow::Config config) : flow_(std::move(config)) {}

    void ShowRewardedWithFallback() { flow_.ShowRewardedWithFallback(); }
    void CreateAndLoadRewardedAd() { flow_.CreateAndLoadRewardedAd(); }
    void ShowPrimaryRewardedVideo() { flow_.ShowPrimaryRewardedVideo(); }
    void ShowFallbackRewardedVideo() { flow_.ShowFallbackRewardedVideo(); }

    const RewardedVideoFlow& videoFlow() const { return flow_; }

protected:
    RewardedVideoScreen(const RewardedVideoScreen&) = default;
    RewardedVideoScreen& operator=(const RewardedVideoScreen&) = delete;
    ~RewardedVideoScreen() = default;

    RewardedVideoFlow flow_;
};

}  // namespace lv
