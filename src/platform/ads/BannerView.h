#pragma once

#include "platform/ads/AdObject.h"

namespace lv {

// A banner of the primary SDK. Like a phone SDK's, it is visible from creation and appears as
// soon as it has loaded, unless hidden; Hide and Show only change whether a loaded banner is on
// screen.
class BannerView : public AdObject {
public:
    BannerView(AdBackend& backend, std::string unitId, int serial, AdSize size,
               AdPosition position);

    void Show();
    void Hide();
    void SetPosition(AdPosition position);

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool visible() const { return visible_; }
    // On screen: loaded (or shown before) and not hidden.
    bool displayed() const;

private:
    AdSize size_;
    AdPosition position_;
    bool visible_ = true;
};

}  // namespace lv
