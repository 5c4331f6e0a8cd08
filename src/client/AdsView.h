#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"
#include "platform/ads/AdTypes.h"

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

    // Where a banner of this size stands in a window of `screen` pixels (a `Rect`: from the
    // bottom-left corner, y up, as the widgets' layout rectangles). One density-independent pixel
    // of an ad is one reference pixel of the game's canvas, so a banner keeps its share of the
    // screen in every window and the layouts can leave its strip free.
    static Rect bannerRect(AdSize size, AdPosition position, Vec2 screen);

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
    float adSeconds_ = 0.0f;  // how long the ad up now counts down from
    float closeX0_ = 0, closeY0_ = 0, closeX1_ = 0, closeY1_ = 0;
};

}  // namespace lv
