#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"

namespace lv {

class AdBackend;

// An ad of the primary SDK: banner, interstitial, rewarded ad, the shared rewarded video or a
// native ad loader. It loads asynchronously and raises its events later, never inside the call
// that caused them. Owners hold it by shared_ptr; the SDK keeps it alive while it still has
// events to deliver, so an ad that is showing reports to its handlers after being dropped.
class AdObject : public std::enable_shared_from_this<AdObject> {
public:
    enum class Kind { Banner, Interstitial, Rewarded, RewardBasedVideo, NativeLoader };
    enum class State { Idle, Loading, Loaded, FailedToLoad, Showing, Shown, Destroyed };

    AdObject(AdBackend& backend, Kind kind, std::string unitId, int serial);
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;
    virtual ~AdObject() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Destroy();

    Kind kind() const { return kind_; }
    State state() const { return state_; }
    bool destroyed() const { return state_ == State::Destroyed; }
    // The unit is for the SDK only: it is an account identifier and never goes to logs.
    const std::string& unitId() const { return unitId_; }
    // "banner#3": what the journal and the log call this ad.
    const std::string& label() const { return label_; }
    // Counts the loads; a load result for an older load is dropped.
    int loadGeneration() const { return loadGeneration_; }

    // The SDK's side: state changes and the events they raise, at a frame boundary.
    void setState(State state) { state_ = state; }
    // A load that completed while this ad was still on screen: it is ready once the ad closes.
    bool loadedBehindShow = false;
    virtual void raiseOpened() { OnAdOpening.raise(); }
    virtual void raiseStarted() {}
    virtual void raiseRewarded(const Reward&) {}
    virtual void raiseFailedToShow(const std::string&) {}

protected:
    AdBackend& backend() const { return backend_; }
    // Showing is open to the kinds that can be shown full screen.
    void requestShow();

private:
    AdBackend& backend_;
    Kind kind_;
    std::string unitId_;
    std::string label_;
    State state_ = State::Idle;
    int loadGeneration_ = 0;
};

const char* adKindName(AdObject::Kind kind);

}  // namespace lv
