/*
 * Maps sprite names to built-in pictures and paints them as flat shapes on an ImGui draw list.
 * pictureFor() reads the name into a Named, and draw() fits a square Frame into the target box and
 * hands it to the small shape helpers, or to drawWheel() for the prize wheel. The helpers work in
 * -1..1 coordinates that the Frame turns, mirrors and scales to pixels, except the star, the coin,
 * the logo and the wheel, which work in pixels. Nothing is kept between calls. Shapes are painted
 * back to front, so the order of the calls decides what covers what.
 */
#include "client/UiPictures.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lv {

namespace {

using Picture = UiPictures::Picture;
constexpr float kPi = std::numbers::pi_v<float>;

// The fade multiplies the colour's own opacity: alpha 0.5 with a = 90 gives 45. Only alpha is
// clamped, so r, g and b must already be 0..255.
ImU32 rgba(int r, int g, int b, float alpha, int a = 255) {
    return IM_COL32(r, g, b, static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * a)));
}

// Points in a picture's own square, x right and y down in -1..1, turned and placed on screen.
struct Frame {
    // The centre in screen pixels; h below is half the square's side, so a coordinate of 1 lands
    // on its edge.
    ImVec2 c;
    float h;
    float cs, sn;
    float mirror;
    // Mirrors first, then turns, then scales and moves, so a mirrored picture still turns the same
    // way as a plain one. With y pointing down a positive angle is clockwise: at a quarter turn
    // (cs = 0, sn = 1) the top point (0, -1) lands at (1, 0), on the right.
    ImVec2 p(float x, float y) const {
        x *= mirror;
        return {c.x + (x * cs - y * sn) * h, c.y + (x * sn + y * cs) * h};
    }
};

// Only the centre goes through the frame; a circle looks the same at any angle, so its radius just
// needs scaling by f.h.
void disc(ImDrawList& l, const Frame& f, float x, float y, float r, ImU32 col) {
    l.AddCircleFilled(f.p(x, y), r * f.h, col, 48);
}

// xy holds n pairs of x and y, going round the outline in order. The outline must be convex, and
// points past the sixteenth are dropped because pts has room for no more.
void poly(ImDrawList& l, const Frame& f, const float* xy, int n, ImU32 col) {
    ImVec2 pts[16];
    n = std::min(n, 16);
    for (int i = 0; i < n; ++i) pts[i] = f.p(xy[2 * i], xy[2 * i + 1]);
    l.AddConvexPolyFilled(pts, n, col);
}

// Built from four corners rather than an axis-aligned rectangle, so that it turns with the frame.
void box(ImDrawList& l, const Frame& f, float x0, float y0, float x1, float y1, ImU32 col) {
    const float q[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
    poly(l, f, q, 4, col);
}

void star(ImDrawList& l, ImVec2 c, float r, ImU32 fill, ImU32 rim) {
    // A five-pointed star as five kite-shaped fans, so the convex filler can draw it.
    ImVec2 outer[5], inner[5];
    for (int i = 0; i < 5; ++i) {
        // Starts at the top and steps 72 degrees clockwise; b lies 36 degrees further on, halfway
        // to the next tip.
        const float a = -kPi / 2 + 2 * kPi * static_cast<float>(i) / 5.0f;
        const float b = a + kPi / 5.0f;
        outer[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
        inner[i] = {c.x + 0.45f * r * std::cos(b), c.y + 0.45f * r * std::sin(b)};
    }
    for (int i = 0; i < 5; ++i) {
        // Each kite runs from the centre to the notch before the tip, the tip, and the notch after
        // it. For i = 0 the notch before is inner[4], which is why the index wraps.
        const ImVec2 k[4] = {c, inner[(i + 4) % 5], outer[i], inner[i]};
        l.AddConvexPolyFilled(k, 4, fill);
    }
    ImVec2 edge[10];
    for (int i = 0; i < 5; ++i) {
        // Tips and notches alternate, giving the ten-point outline in drawing order. A polyline
        // need not be convex, so the rim can be drawn in one go.
        edge[2 * i] = outer[i];
        edge[2 * i + 1] = inner[i];
    }
    l.AddPolyline(edge, 10, rim, ImDrawFlags_Closed, std::max(1.0f, r * 0.1f));
}

void coin(ImDrawList& l, ImVec2 c, float r, float alpha) {
    // A darker disc 8% of the radius lower shows as a crescent under the face and gives the coin
    // its thickness.
    l.AddCircleFilled({c.x, c.y + r * 0.08f}, r, rgba(150, 95, 10, alpha), 40);
    l.AddCircleFilled(c, r, rgba(255, 196, 40, alpha), 40);
    l.AddCircleFilled(c, r * 0.74f, rgba(240, 168, 20, alpha), 40);
    l.AddCircle(c, r * 0.74f, rgba(255, 232, 140, alpha), 40, std::max(1.0f, r * 0.08f));
    // a stalk of wheat, the farm's own mark
    const float w = std::max(1.0f, r * 0.1f);
    l.AddLine({c.x, c.y + r * 0.5f}, {c.x, c.y - r * 0.45f}, rgba(255, 240, 170, alpha), w);
    for (int i = 0; i < 3; ++i) {
        // The three pairs of ears sit at 0.35 r and 0.10 r above the centre and 0.15 r below it.
        const float y = c.y - r * (0.35f - 0.25f * static_cast<float>(i));
        l.AddLine({c.x, y + r * 0.1f}, {c.x - r * 0.25f, y - r * 0.08f}, rgba(255, 240, 170, alpha),
                  w);
        l.AddLine({c.x, y + r * 0.1f}, {c.x + r * 0.25f, y - r * 0.08f}, rgba(255, 240, 170, alpha),
                  w);
    }
}

void lock(ImDrawList& l, const Frame& f, float alpha) {
    // the shackle in steel with a dark rim, so it reads on a light face and on a dark one
    l.AddCircle(f.p(0.0f, -0.2f), 0.36f * f.h, rgba(40, 40, 48, alpha), 32, 0.22f * f.h);
    // Same circle as the dark one but 0.12 wide instead of 0.22, which leaves a dark edge of 0.05
    // on either side.
    l.AddCircle(f.p(0.0f, -0.2f), 0.36f * f.h, rgba(200, 202, 212, alpha), 32, 0.12f * f.h);
    // Drawn after the rings so that the body hides their lower half and only the arch of the
    // shackle is left showing.
    box(l, f, -0.56f, -0.15f, 0.56f, 0.75f, rgba(240, 190, 50, alpha));
    box(l, f, -0.56f, 0.5f, 0.56f, 0.75f, rgba(200, 140, 30, alpha));
    disc(l, f, 0.0f, 0.2f, 0.13f, rgba(90, 60, 20, alpha));
    box(l, f, -0.05f, 0.2f, 0.05f, 0.5f, rgba(90, 60, 20, alpha));
}

// disc0 is used as it comes, so the caller must already have faded it; alpha here applies to the
// white mark alone.
void tick(ImDrawList& l, const Frame& f, float alpha, ImU32 disc0) {
    disc(l, f, 0.0f, 0.0f, 0.9f, disc0);
    const ImVec2 pts[3] = {f.p(-0.45f, 0.02f), f.p(-0.12f, 0.36f), f.p(0.5f, -0.35f)};
    l.AddPolyline(pts, 3, rgba(255, 255, 255, alpha), 0, 0.2f * f.h);
}

void tractor(ImDrawList& l, const Frame& f, ImU32 body, ImU32 wheel) {
    box(l, f, -0.7f, -0.1f, 0.5f, 0.3f, body);
    box(l, f, -0.55f, -0.6f, -0.05f, -0.1f, body);
    box(l, f, 0.35f, -0.35f, 0.45f, -0.1f, body);
    // The wheels come last so that they overlap the body; the rear one is the larger.
    disc(l, f, -0.4f, 0.35f, 0.36f, wheel);
    disc(l, f, 0.45f, 0.45f, 0.24f, wheel);
}

void drone(ImDrawList& l, const Frame& f, ImU32 body) {
    box(l, f, -0.25f, -0.15f, 0.25f, 0.2f, body);
    // The two arms cross at the centre and end at (±0.7, ±0.45), the same points the rotor rings
    // below are centred on.
    l.AddLine(f.p(-0.7f, -0.45f), f.p(0.7f, 0.45f), body, 0.1f * f.h);
    l.AddLine(f.p(-0.7f, 0.45f), f.p(0.7f, -0.45f), body, 0.1f * f.h);
    for (float x : {-0.7f, 0.7f})
        for (float y : {-0.45f, 0.45f}) l.AddCircle(f.p(x, y), 0.22f * f.h, body, 20, 0.07f * f.h);
}

void person(ImDrawList& l, const Frame& f, float alpha) {
    disc(l, f, 0.0f, -0.5f, 0.26f, rgba(240, 200, 160, alpha));
    // straw hat
    box(l, f, -0.42f, -0.72f, 0.42f, -0.64f, rgba(230, 190, 80, alpha));
    // The crown reaches down to -0.7, just past the brim's top edge at -0.72, so no gap opens
    // between them.
    box(l, f, -0.22f, -0.92f, 0.22f, -0.7f, rgba(230, 190, 80, alpha));
    // overalls
    const float body[8] = {-0.45f, -0.18f, 0.45f, -0.18f, 0.55f, 0.95f, -0.55f, 0.95f};
    poly(l, f, body, 4, rgba(60, 110, 190, alpha));
    box(l, f, -0.2f, -0.18f, 0.2f, 0.15f, rgba(200, 60, 50, alpha));
}

}  // namespace

// Compares two forms of the name: `sprite` is the full path, for pictures tied to one place, and
// `name` is the last path part without its state suffixes, for pictures that may appear in any
// folder. For example "ui/lock_grey" gives Lock with grey set. A name that matches nothing keeps
// Picture::None, which draw() ignores.
UiPictures::Named UiPictures::pictureFor(std::string_view sprite) {
    Named n;
    std::string_view name = sprite;
    if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    auto cut = [&](std::string_view suffix) {
        if (!name.ends_with(suffix)) return false;
        name.remove_suffix(suffix.size());
        return true;
    };
    // "_flipped" is cut first, so it has to be the last suffix: "x_grey_flipped" sets both flags,
    // while "x_flipped_grey" sets only grey and leaves "x_flipped" as the name.
    n.mirror = cut("_flipped");
    // At most one of the two is cut, as the second is tried only if the first was not there.
    n.grey = cut("_grey") || cut("_locked");
    if (name == "coin" || sprite == "shop/coins") n.picture = Picture::Coin;
    if (sprite == "ads/native_icon") n.picture = Picture::Logo;
    if (name == "star") n.picture = Picture::Star;
    // The six characters of "stars_" plus one digit make 7, so "stars_3" gives a count of 3, while
    // "stars_10" and "stars_6" are not taken as rows.
    if (name.starts_with("stars_") && name.size() == 7 && name[6] >= '0' && name[6] <= '5') {
        n.picture = Picture::StarRow;
        n.count = name[6] - '0';
    }
    if (name == "lock") n.picture = Picture::Lock;
    if (name == "check" || name == "toggle_check") n.picture = Picture::Tick;
    if (sprite == "splash/logo") n.picture = Picture::Logo;
    if (sprite == "wheel/disc") n.picture = Picture::WheelDisc;
    if (sprite == "wheel/pointer") n.picture = Picture::WheelPointer;
    if (name == "wheel_button") n.picture = Picture::WheelBadge;
    if (name == "daily_icon") n.picture = Picture::Gift;
    if (name == "guide_character") n.picture = Picture::Guide;
    if (sprite == "levels/kind_tractor") n.picture = Picture::Tractor;
    if (sprite == "levels/kind_drone") n.picture = Picture::Drone;
    if (sprite == "levels/kind_machine") n.picture = Picture::Truck;
    if (name == "hint_follow_arrow") n.picture = Picture::HintArrow;
    if (name == "next_flag") n.picture = Picture::Flag;
    if (name == "walk_joystick" || name == "TiltMarker") n.picture = Picture::Joystick;
    return n;
}

// Compares the full path exactly and strips no suffix, which is why the flipped and grey variants
// have entries of their own. Only the level rows are matched by prefix.
bool UiPictures::isSurface(std::string_view sprite) {
    for (std::string_view s : {"ui/dialog",
                               "ui/tutorial_panel",
                               "ui/tutorial_panel_flipped",
                               "daily/card",
                               "daily/card_ready",
                               "daily/card_claimed",
                               "daily/frame",
                               "ui/fade",
                               "ui/loading",
                               "splash/background",
                               "menu/daily_button",
                               "menu/daily_button_grey",
                               "ui/toggle_back",
                               "ui/walk_to_tractor",
                               "levels/background",
                               "levels/button",
                               "shop/offer",
                               "start/fields",
                               "ads/native_frame",
                               "ads/native_image"}) {
        if (sprite == s) return true;
    }
    return sprite.starts_with("levels/row_");
}

void UiPictures::draw(ImDrawList& list, const Named& what, const ImVec2& min, const ImVec2& max,
                      float angle, float alpha) {
    const float w = max.x - min.x, hgt = max.y - min.y;
    // The shorter side sets the size, so a picture keeps its proportions and is centred in a box
    // that is not square.
    const float side = std::min(w, hgt);
    // Also catches a box whose max lies before its min, which would give a negative size.
    if (side <= 0.0f || alpha <= 0.0f) return;
    const ImVec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    const Frame f{c, side * 0.5f, std::cos(angle), std::sin(angle), what.mirror ? -1.0f : 1.0f};
    // Grey does not change the colours, it fades them to 55%: an alpha of 0.8 becomes 0.44.
    const float a = what.grey ? alpha * 0.55f : alpha;
    switch (what.picture) {
        case Picture::None:
            return;
        case Picture::Coin:
            return coin(list, c, side * 0.46f, a);
        case Picture::Star:
            return star(list, c, side * 0.48f, rgba(255, 200, 40, a), rgba(170, 110, 10, a));
        case Picture::StarRow: {
            // Three stars for a level's result, five for a rating: as many as the row is wide.
            const int n = w >= hgt * 4.0f ? 5 : 3;
            // A count of 4 or 5 fills a row of three.
            const int earned = n == 3 ? std::min(what.count, 3) : what.count;
            // The spacing is capped by the height so that stars in a very wide box stay together.
            // At 300 x 40 with five stars the width would allow 60, but 40 * 1.15 = 46 is used,
            // and the row is centred in the box.
            const float step = std::min(w / static_cast<float>(n), hgt * 1.15f);
            const float x0 = c.x - step * static_cast<float>(n - 1) * 0.5f;
            for (int i = 0; i < n; ++i) {
                const ImVec2 p{x0 + step * static_cast<float>(i), c.y};
                const bool on = i < earned;
                star(list, p, std::min(step, hgt) * 0.5f,
                     on ? rgba(255, 200, 40, a) : rgba(70, 60, 50, a, 170),
                     on ? rgba(170, 110, 10, a) : rgba(200, 190, 170, a));
            }
            return;
        }
        case Picture::Lock:
            return lock(list, f, a);
        case Picture::Tick:
            return tick(list, f, a, rgba(60, 170, 70, a));
        case Picture::Logo: {
            // A round badge: sun over green hills and a furrowed field, the name drawn beside it.
            const float r = side * 0.48f;
            list.AddCircleFilled({c.x, c.y + r * 0.05f}, r * 1.02f, rgba(40, 30, 20, a, 90), 64);
            list.AddCircleFilled(c, r, rgba(120, 190, 235, a), 64);
            list.AddCircleFilled({c.x + r * 0.3f, c.y - r * 0.25f}, r * 0.26f,
                                 rgba(255, 215, 80, a), 40);
            // The hills are segments of the badge itself, so nothing shows past its rim.
            auto segment = [&](float from, float to, ImU32 colour) {
                // Filling an arc closes it with a straight chord, which becomes the hill's slope.
                // Angles run clockwise from the right, so 0.3 to 3.1 passes through the bottom and
                // its chord crosses just below the centre.
                list.PathArcTo(c, r, from, to, 48);
                list.PathFillConvex(colour);
            };
            segment(0.3f, 3.1f, rgba(80, 160, 60, a));
            segment(-0.2f, 1.7f, rgba(60, 135, 50, a));
            // Each furrow ends on the rim.
            for (int i = 0; i < 4; ++i) {
                const float dy = 0.5f + 0.12f * static_cast<float>(i);
                // Half the chord of a circle at height dy, using 0.9 in place of 1 to stay just
                // inside the edge: dy = 0.5 gives 0.81 r and dy = 0.86 gives 0.40 r.
                const float half = std::sqrt(std::max(0.0f, 0.9f - dy * dy)) * r;
                const float y = c.y + r * dy;
                list.AddLine({c.x - half, y}, {c.x + half, y + r * 0.05f}, rgba(150, 100, 50, a),
                             r * 0.07f);
            }
            // Drawn last, so the ring covers the outer edges of the sky and the hills.
            list.AddCircle(c, r, rgba(250, 240, 210, a), 64, r * 0.07f);
            return;
        }
        case Picture::WheelDisc:
            return drawWheel(list, c, side * 0.5f, angle, 12, -1, a);
        case Picture::WheelPointer: {
            const float q[6] = {-0.45f, -0.9f, 0.45f, -0.9f, 0.0f, 0.9f};
            Frame g = f;
            // The shadow is moved in screen pixels after the turn, so it falls to the lower right
            // whatever way the pointer is turned.
            g.c.x += side * 0.03f;
            g.c.y += side * 0.05f;
            poly(list, g, q, 3, rgba(0, 0, 0, a, 90));
            poly(list, f, q, 3, rgba(220, 50, 40, a));
            disc(list, f, 0.0f, -0.55f, 0.22f, rgba(255, 240, 220, a));
            return;
        }
        case Picture::WheelBadge:
            // The badge has a fixed tilt of 0.3 radians and eight slices, and does not follow
            // `angle`.
            return drawWheel(list, c, side * 0.46f, 0.3f, 8, -1, a);
        case Picture::Gift:
            box(list, f, -0.75f, -0.3f, 0.75f, 0.8f, rgba(200, 60, 60, a));
            box(list, f, -0.85f, -0.55f, 0.85f, -0.25f, rgba(230, 80, 70, a));
            box(list, f, -0.12f, -0.55f, 0.12f, 0.8f, rgba(255, 210, 60, a));
            list.AddCircle(f.p(-0.25f, -0.72f), 0.22f * f.h, rgba(255, 210, 60, a), 20, 0.1f * f.h);
            list.AddCircle(f.p(0.25f, -0.72f), 0.22f * f.h, rgba(255, 210, 60, a), 20, 0.1f * f.h);
            return;
        case Picture::Guide:
            return person(list, f, a);
        case Picture::HintArrow: {
            const float q[14] = {-0.3f, -0.9f, 0.3f, -0.9f, 0.3f, 0.1f,  0.7f,
                                 0.1f,  0.0f,  0.9f, -0.7f, 0.1f, -0.3f, 0.1f};
            Frame g = f;
            // the arrow's shape is not convex: a shaft and a head
            const float shaft[8] = {q[0], q[1], q[2], q[3], q[4], q[5], q[12], q[13]};
            const float head[6] = {q[6], q[7], q[8], q[9], q[10], q[11]};
            poly(list, g, shaft, 4, rgba(255, 210, 40, a));
            poly(list, g, head, 3, rgba(255, 210, 40, a));
            return;
        }
        case Picture::Joystick:
            disc(list, f, 0.0f, 0.0f, 0.95f, rgba(20, 30, 20, a, 120));
            list.AddCircle(f.p(0, 0), 0.95f * f.h, rgba(255, 255, 255, a, 200), 48, 0.06f * f.h);
            return disc(list, f, 0.0f, 0.0f, 0.42f, rgba(250, 245, 230, a, 230));
        case Picture::WalkToTractor: {
            // Two half-size copies of the frame, side by side: with f.h = 40 each has h = 20, and
            // the centres move 20 pixels left and 18 right.
            Frame left = f, right = f;
            left.h = f.h * 0.5f;
            left.c.x -= f.h * 0.5f;
            right.h = f.h * 0.5f;
            right.c.x += f.h * 0.45f;
            person(list, left, a);
            return tractor(list, right, rgba(200, 50, 40, a), rgba(40, 40, 40, a));
        }
        case Picture::Tractor:
            return tractor(list, f, rgba(200, 50, 40, a), rgba(40, 40, 40, a));
        case Picture::Drone:
            return drone(list, f, rgba(40, 40, 50, a));
        case Picture::Truck:
            box(list, f, -0.85f, -0.5f, 0.3f, 0.3f, rgba(60, 110, 190, a));
            box(list, f, 0.35f, -0.25f, 0.85f, 0.3f, rgba(230, 170, 40, a));
            box(list, f, 0.45f, -0.15f, 0.75f, 0.05f, rgba(200, 230, 250, a));
            // The wheels follow the boxes so that they overlap the truck's lower edge.
            disc(list, f, -0.55f, 0.42f, 0.2f, rgba(40, 40, 40, a));
            disc(list, f, 0.0f, 0.42f, 0.2f, rgba(40, 40, 40, a));
            return disc(list, f, 0.6f, 0.42f, 0.2f, rgba(40, 40, 40, a));
        case Picture::Flag: {
            // a red pennant on a pole planted in a little mound
            disc(list, f, -0.35f, 0.86f, 0.3f, rgba(90, 60, 30, a));
            // The pole goes over the mound, and its right edge at -0.3 is where the cloth begins.
            box(list, f, -0.42f, -0.95f, -0.3f, 0.85f, rgba(60, 45, 30, a));
            const float cloth[6] = {-0.3f, -0.92f, 0.85f, -0.55f, -0.3f, -0.15f};
            poly(list, f, cloth, 3, rgba(225, 45, 40, a));
            // A darker triangle that lies wholly inside the cloth, sharing its lower corner at the
            // pole.
            const float fold[6] = {-0.3f, -0.55f, 0.35f, -0.52f, -0.3f, -0.15f};
            return poly(list, f, fold, 3, rgba(170, 25, 25, a));
        }
    }
}

void UiPictures::drawWheel(ImDrawList& list, const ImVec2& c, float radius, float angle,
                           int segments, int lit, float alpha) {
    static constexpr ImU32 kSlices[6] = {IM_COL32(231, 76, 60, 255),  IM_COL32(241, 196, 15, 255),
                                         IM_COL32(46, 204, 113, 255), IM_COL32(52, 152, 219, 255),
                                         IM_COL32(155, 89, 182, 255), IM_COL32(230, 126, 34, 255)};
    // Guards the divisions by `segments` below, and skips a wheel too small to show.
    if (segments <= 0 || radius <= 1.0f) return;
    // Scales just the alpha byte and leaves the colour bits alone: an alpha of 160 at half fade
    // becomes 80.
    const auto fade = [&](ImU32 col) {
        const auto a0 = static_cast<float>((col >> IM_COL32_A_SHIFT) & 0xFF);
        return (col & ~IM_COL32_A_MASK) |
               (static_cast<ImU32>(std::lround(a0 * std::clamp(alpha, 0.0f, 1.0f)))
                << IM_COL32_A_SHIFT);
    };
    list.AddCircleFilled({c.x + radius * 0.03f, c.y + radius * 0.05f}, radius * 1.04f,
                         fade(IM_COL32(0, 0, 0, 90)), 96);
    const float slice = 2.0f * kPi / static_cast<float>(segments);
    // About 96 arc steps for the whole wheel, shared out: 12 slices get 8 each, and very thin
    // slices still get 4.
    const int steps = std::max(4, 96 / segments);
    for (int i = 0; i < segments; ++i) {
        // slice i centred at i slices clockwise from the top, then turned
        const float mid = -kPi / 2 + slice * static_cast<float>(i) + angle;
        const float a0 = mid - slice / 2, a1 = mid + slice / 2;
        // Colours repeat every six slices. When one slice is left over, the last would match slice
        // 0 beside it, so it takes the next colour: with 7 slices, slice 6 would be colour 0 again
        // and gets colour 1 instead.
        ImU32 col = fade(kSlices[(segments % 6 == 1 && i == segments - 1 ? i + 1 : i) % 6]);
        if (i == lit) col = fade(IM_COL32(255, 250, 200, 255));
        // The centre followed by the arc makes the wedge. The fill also empties the path, so each
        // slice starts afresh.
        list.PathLineTo(c);
        list.PathArcTo(c, radius * 0.93f, a0, a1, steps);
        list.PathFillConvex(col);
        list.AddLine(c, {c.x + radius * 0.93f * std::cos(a0), c.y + radius * 0.93f * std::sin(a0)},
                     fade(IM_COL32(255, 255, 255, 160)), std::max(1.0f, radius * 0.01f));
    }
    // the rim with its studs, and the hub
    list.AddCircle(c, radius * 0.965f, fade(IM_COL32(120, 70, 30, 255)), 96, radius * 0.07f);
    for (int i = 0; i < segments; ++i) {
        // The extra half slice puts the studs on the borders between slices: with 12 slices the
        // first is 15 degrees clockwise of the top before turning.
        const float a = -kPi / 2 + slice * (static_cast<float>(i) + 0.5f) + angle;
        list.AddCircleFilled(
            {c.x + radius * 0.965f * std::cos(a), c.y + radius * 0.965f * std::sin(a)},
            radius * 0.022f, fade(IM_COL32(255, 225, 120, 255)), 12);
    }
    // The range check lets -1, or any index outside the wheel, mean no win. The bright arc waits
    // until all slices and the rim are down, so neither can cover it.
    if (lit >= 0 && lit < segments) {
        const float mid = -kPi / 2 + slice * static_cast<float>(lit) + angle;
        list.PathArcTo(c, radius * 0.93f, mid - slice / 2, mid + slice / 2, steps);
        list.PathStroke(fade(IM_COL32(255, 255, 255, 255)), 0, radius * 0.04f);
    }
    // The hub goes on last and hides the point where the slices and their dividing lines meet.
    list.AddCircleFilled(c, radius * 0.13f, fade(IM_COL32(120, 70, 30, 255)), 40);
    list.AddCircleFilled(c, radius * 0.08f, fade(IM_COL32(255, 225, 120, 255)), 40);
}

}  // namespace lv
