/*
 * Keeps the wish to see a banner apart from whether it has loaded, and tells the backend when Show
 * or Hide is called on a banner not yet destroyed.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdBackend.h"

namespace lv {

BannerView::BannerView(AdBackend& backend, std::string unitId, int serial, AdSize size,
                       AdPosition position)
    : AdObject(backend, Kind::Banner, std::move(unitId), serial),
      size_(size),
      position_(position) {}

void BannerView::Show() {
    backend().record(*this, "Show");
    if (destroyed()) return;
    // Set before the backend is notified, so that it reads the new value from visible() and
    // displayed().
    visible_ = true;
    backend().visibilityChanged(*this);
}

void BannerView::Hide() {
    backend().record(*this, "Hide");
    if (destroyed()) return;
    visible_ = false;
    backend().visibilityChanged(*this);
}

void BannerView::SetPosition(AdPosition position) {
    backend().record(*this, std::string("SetPosition ") + positionName(position));
    position_ = position;
}

bool BannerView::displayed() const {
    return visible_ && state() == State::Loaded;
}

}  // namespace lv
