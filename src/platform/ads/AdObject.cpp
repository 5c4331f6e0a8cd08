/*
 * Keeps an ad's state and passes its requests to the backend, recording each call first, even on a
 * destroyed ad. Loads and shows are only started here; the SDK side reports back through setState
 * and the raise methods.
 */
#include "platform/ads/AdObject.h"

#include "platform/ads/AdBackend.h"

namespace lv {

const char* adKindName(AdObject::Kind kind) {
    switch (kind) {
        case AdObject::Kind::Banner:
            return "banner";
        case AdObject::Kind::Interstitial:
            return "interstitial";
        case AdObject::Kind::Rewarded:
            return "rewarded";
        case AdObject::Kind::RewardBasedVideo:
            return "rewardBasedVideo";
        case AdObject::Kind::NativeLoader:
            return "native";
    }
    return "ad";
}

AdObject::AdObject(AdBackend& backend, Kind kind, std::string unitId, int serial)
    : backend_(backend),
      kind_(kind),
      unitId_(std::move(unitId)),
      label_(std::string(adKindName(kind)) + "#" + std::to_string(serial)) {}

void AdObject::LoadAd(const AdRequest& request) {
    backend_.record(*this, request.plain() ? "LoadAd plain" : "LoadAd full");
    if (state_ == State::Destroyed) return;
    // A shown ad stays on screen; the new load is for the next show.
    if (state_ != State::Showing) state_ = State::Loading;
    // Counted before the backend is called, so it already sees this load's own number: after a
    // second load the count is 2, and a result for load 1 can be told apart.
    ++loadGeneration_;
    backend_.load(*this, request);
}

bool AdObject::IsLoaded() const {
    backend_.record(*this, "IsLoaded");
    return state_ == State::Loaded;
}

void AdObject::Destroy() {
    backend_.record(*this, "Destroy");
    if (state_ == State::Destroyed) return;
    // Set before the backend is told, so destroyed() is already true there; a repeated Destroy is
    // recorded but goes no further.
    state_ = State::Destroyed;
    backend_.destroyed(*this);
}

void AdObject::requestShow() {
    backend_.record(*this, "Show");
    backend_.show(*this);
}

}  // namespace lv
