#pragma once

#include <memory>

#include "platform/ads/AdObject.h"
#include "platform/ads/NativeAd.h"

namespace lv {

// Loads native ads for one unit; each load that fills raises OnUnifiedNativeAdLoaded.
class AdLoader : public AdObject {
public:
    AdLoader(AdBackend& backend, std::string unitId, int serial)
        : AdObject(backend, Kind::NativeLoader, std::move(unitId), serial) {}

    AdEvent<std::shared_ptr<NativeAd>> OnUnifiedNativeAdLoaded;
};

}  // namespace lv
