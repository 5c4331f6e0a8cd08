/*
 * Draws the simulated ads over the game, banners first and then an opened full-screen ad that
 * covers them. Each draw asks the ads platform what is showing, and text goes through the shared
 * label cache. draw also records whether an ad covers the window and where its close button
 * stands, so onClose judges a tap against the last frame drawn.
 */
#include "client/AdsView.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "client/LabelCache.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/SimulatedAdsPlatform.h"

namespace lv {

namespace {

// Widened to pointer size first, so the cast to ImTextureID does not change the width.
ImTextureID texId(unsigned tex) {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex));
}

// Centres cached text on a point and tints it with the colour; a label without a texture draws
// nothing. The corner is rounded to whole pixels so the text is not blurred by sampling between
// them.
void label(ImDrawList& list, LabelCache& labels, const std::string& text, int px, ImVec2 centre,
           ImU32 colour) {
    TextStyle style;
    // Small windows can scale a size down to 0, so 6 pixels is the least asked for.
    style.pixelSize = std::max(6, px);
    style.align = TextAlign::Center;
    const LabelCache::Label& l = labels.get(text, style);
    if (!l.texture) return;
    const float x = std::round(centre.x - static_cast<float>(l.width) / 2);
    const float y = std::round(centre.y - static_cast<float>(l.height) / 2);
    list.AddImage(texId(l.texture), {x, y},
                  {x + static_cast<float>(l.width), y + static_cast<float>(l.height)}, {0, 0},
                  {1, 1}, colour);
}

}  // namespace

Rect AdsView::bannerRect(AdSize size, AdPosition position, Vec2 screen) {
    // The canvas's own scale (1280 x 720 reference, matched half by width, half by height).
    const float dp =
        screen.x > 0 && screen.y > 0 ? std::sqrt(screen.x / 1280.0f * (screen.y / 720.0f)) : 1.0f;
    // A full-width banner takes the window's width as it is, while its height still scales with
    // dp. At 2560 x 1440 dp is 2, so a 320 x 50 banner becomes 640 x 100.
    const float w =
        size.kind == AdSize::Kind::FullWidth ? screen.x : static_cast<float>(size.width) * dp;
    const float h = static_cast<float>(size.height) * dp;
    // These defaults are the top centre, so each case changes only what differs from it.
    float x = (screen.x - w) / 2, y = 0;
    switch (position) {
        case AdPosition::Top:
            break;
        case AdPosition::Bottom:
            y = screen.y - h;
            break;
        case AdPosition::TopLeft:
            x = 0;
            break;
        case AdPosition::TopRight:
            x = screen.x - w;
            break;
        case AdPosition::BottomLeft:
            x = 0;
            y = screen.y - h;
            break;
        case AdPosition::BottomRight:
            x = screen.x - w;
            y = screen.y - h;
            break;
        case AdPosition::Center:
            y = (screen.y - h) / 2;
            break;
    }
    // y was counted down from the top, but Rect counts up from the bottom. A 50 pixel banner at
    // the bottom of a 720 window has y = 670 and returns 720 - 670 - 50 = 0.
    return {x, screen.y - y - h, w, h};
}

void AdsView::draw(ImDrawList& list, Vec2 screen, const SimulatedAdsPlatform& ads) {
    const float dp = std::sqrt(screen.x / 1280.0f * (screen.y / 720.0f));
    // The list is a member so that its storage is reused from draw to draw.
    banners_.clear();
    ads.displayedBanners(banners_);
    for (const BannerView* b : banners_) {
        const Rect r = bannerRect(b->size(), b->position(), screen);
        const float x = r.x, y = r.topLeftY(screen.y), w = r.width, h = r.height;
        list.AddRectFilled({x, y}, {x + w, y + h}, IM_COL32(250, 248, 240, 255));
        list.AddRect({x, y}, {x + w, y + h}, IM_COL32(60, 120, 60, 255), 0, 0, 2);
        label(list, labels_, b->label().empty() ? std::string("Test ad") : b->label(),
              static_cast<int>(std::min(h * 0.35f, 22.0f * dp)), {x + w / 2, y + h / 2},
              IM_COL32(40, 40, 40, 255));
    }

    const auto& full = ads.screen().fullScreen();
    // An ad that is present but not yet opened does not cover the window, and onClose refuses taps
    // until one does.
    covering_ = full && full->opened;
    if (!covering_) {
        adSeconds_ = 0.0f;  // the next ad's length is its own
        return;
    }
    list.AddRectFilled({0, 0}, {screen.x, screen.y}, IM_COL32(16, 22, 16, 245));
    // The smaller ratio, unlike the banners' dp, lets the 660 x 380 card fit a window of any
    // shape.
    const float unit = std::min(screen.x / 1280.0f, screen.y / 720.0f);
    // The advertiser's card in the middle, marked as an ad in its corner.
    const ImVec2 c0{screen.x * 0.5f - 330 * unit, screen.y * 0.5f - 190 * unit};
    const ImVec2 c1{screen.x * 0.5f + 330 * unit, screen.y * 0.5f + 190 * unit};
    list.AddRectFilledMultiColor(c0, c1, IM_COL32(70, 120, 190, 255), IM_COL32(70, 120, 190, 255),
                                 IM_COL32(120, 180, 90, 255), IM_COL32(120, 180, 90, 255));
    list.AddRect(c0, c1, IM_COL32(240, 240, 230, 200), 8 * unit, 0, 2 * unit);
    list.AddRectFilled({c0.x + 10 * unit, c0.y + 10 * unit}, {c0.x + 58 * unit, c0.y + 38 * unit},
                       IM_COL32(250, 210, 60, 255), 4 * unit);
    label(list, labels_, "Ad", static_cast<int>(20 * unit), {c0.x + 34 * unit, c0.y + 24 * unit},
          IM_COL32(30, 30, 30, 255));
    label(list, labels_, full->label.empty() ? std::string("Advertisement") : full->label,
          static_cast<int>(40 * unit), {screen.x / 2, screen.y * 0.5f},
          IM_COL32(250, 250, 245, 255));

    // The close button, top right as on a phone, with the time left beside it in a ring that
    // empties as it runs down.
    const float s = 56 * unit, m = 20 * unit;
    // Kept for onClose and closeButton. The whole square takes the tap, including the corners
    // outside the round button.
    closeX0_ = screen.x - m - s;
    closeY0_ = m;
    closeX1_ = screen.x - m;
    closeY1_ = m + s;
    if (full->counting) {
        // The longest time left seen since the ad opened stands for its full length. If the first
        // draw finds 5 seconds, a later 2 leaves 2 / 5 = 0.4 of the ring.
        if (full->secondsLeft > adSeconds_) adSeconds_ = static_cast<float>(full->secondsLeft);
        const float left = static_cast<float>(std::max(0.0, full->secondsLeft));
        // Rounded up, so 0.2 seconds still reads 1 and 0 appears only when the time is out.
        countdown_ = std::to_string(static_cast<int>(std::ceil(left)));
        const ImVec2 ring{closeX0_ - 0.9f * s, (closeY0_ + closeY1_) / 2};
        const float r = s * 0.42f;
        list.AddCircleFilled(ring, r, IM_COL32(0, 0, 0, 160), 40);
        const float share = adSeconds_ > 0 ? std::clamp(left / adSeconds_, 0.0f, 1.0f) : 0.0f;
        constexpr float kTop = -1.5707964f;
        // Angles grow clockwise with y down, so the arc runs clockwise from the top; a share of
        // 0.25 ends at the right.
        list.PathArcTo(ring, r, kTop, kTop + share * 6.2831855f, 40);
        list.PathStroke(IM_COL32(250, 210, 60, 255), 0, 4 * unit);
        label(list, labels_, countdown_, static_cast<int>(26 * unit), ring,
              IM_COL32(250, 250, 245, 255));
    }
    list.AddCircleFilled({(closeX0_ + closeX1_) / 2, (closeY0_ + closeY1_) / 2}, s / 2,
                         IM_COL32(240, 240, 240, 230));
    const float c = s * 0.22f;
    const ImVec2 mid{(closeX0_ + closeX1_) / 2, (closeY0_ + closeY1_) / 2};
    list.AddLine({mid.x - c, mid.y - c}, {mid.x + c, mid.y + c}, IM_COL32(30, 30, 30, 255),
                 4 * unit);
    list.AddLine({mid.x - c, mid.y + c}, {mid.x + c, mid.y - c}, IM_COL32(30, 30, 30, 255),
                 4 * unit);
}

// The corners keep their values after an ad has gone, so covering_ has to be tested with them.
bool AdsView::onClose(Vec2 p) const {
    return covering_ && p.x >= closeX0_ && p.x <= closeX1_ && p.y >= closeY0_ && p.y <= closeY1_;
}

}  // namespace lv
