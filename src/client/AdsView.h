#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"

struct ImDrawList;

namespace lv {

class LabelCache;
class SimulatedAdsPlatform;
class BannerView;

// The simulated ads as the player sees them: banners in their slots, and the full-screen ad
// (interstitial or rewarded video) over everything with its countdown and a close button.
// Coordinates are window pixels, y down.
class AdsView {
public:
    explicit AdsView(LabelCache& labels) : labels_(labels) {}

    void draw(ImDrawList& list, Vec2 screen, const SimulatedAdsPlatform& ads);
    // Whether a full-screen ad was up at the last draw (it takes every tap then).
    bool covering() const { return covering_; }
    // A tap on the close button of the full-screen ad.
    bool onClose(Vec2 p) const;
    // Where that close button was drawn (window pixels, y down); false with no ad up.
    bool closeButton(Vec2& topLeft, Vec2& bottomRight) const {
        topLeft = {closeX0_, closeY0_};
        bottomRight = {closeX1_, closeY1_};
        return covering_;
    }

private:
    LabelCache& labels_;
    std::vector<const BannerView*> banners_;
    std::string countdown_;
    bool covering_ = false;
    float closeX0_ = 0, closeY0_ = 0, closeX1_ = 0, closeY1_ = 0;
};

}  // namespace lv
