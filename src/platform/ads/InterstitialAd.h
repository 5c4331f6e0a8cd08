#pragma once

#include "platform/ads/AdObject.h"

namespace lv {

// A full-screen ad of the primary SDK; it can be shown once per load.
class InterstitialAd : public AdObject {
public:
    InterstitialAd(AdBackend& backend, std::string unitId, int serial)
        : AdObject(backend, Kind::Interstitial, std::move(unitId), serial) {}

    void Show() { requestShow(); }
};

}  // namespace lv
