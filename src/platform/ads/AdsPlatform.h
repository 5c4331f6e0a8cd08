#pragma once

namespace lv {

class PrimaryAdsSdk;
class FallbackAdsSdk;

// The Platform::ads slot: both ads SDKs of the phone.
class AdsPlatform {
public:
    virtual ~AdsPlatform() = default;
    virtual PrimaryAdsSdk& primary() = 0;
    virtual FallbackAdsSdk& fallback() = 0;
};

}  // namespace lv
