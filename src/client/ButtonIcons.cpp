/*
 * Turns a button picture's name into a small pictogram and paints it with ImGui draw-list shapes,
 * so no image is needed. The work has two halves joined by the Icon value: iconFor looks the name
 * up in a constant table, and draw fits a Pen to the button's rectangle and hands both to
 * drawIcon. Shapes are written in a unit square and scaled by the Pen, so one set of numbers
 * serves buttons of different sizes. Nothing is kept between calls. Paint order matters inside an
 * icon, because details are cut out by painting the paper colour over ink already laid down.
 */
#include "client/ButtonIcons.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lv {

namespace {

using Icon = ButtonIcons::Icon;

// One row of the lookup table. The name is a view, so it must refer to text that outlives the
// table, as the string literals here do.
struct Entry {
    std::string_view name;
    Icon icon;
};

// The pictures the scenes give their captionless buttons, by the name after "ui/".
constexpr Entry kIcons[] = {
    // tractor, combine and truck pedals and steering
    {"Accelerate", Icon::ArrowUp},
    {"Brake", Icon::ArrowDown},
    {"SteerLeft", Icon::ArrowLeft},
    {"SteerRight", Icon::ArrowRight},
    {"horn", Icon::Horn},
    {"attach", Icon::Attach},
    {"detach", Icon::Detach},
    {"drop", Icon::Unload},
    // drone
    {"UpButton", Icon::Climb},
    {"DownButton", Icon::Descend},
    {"LeftButton", Icon::TurnLeft},
    {"RightButton", Icon::TurnRight},
    {"ForwardButton", Icon::ArrowUp},
    {"BackButton", Icon::ArrowDown},
    {"SprayStartButton", Icon::SprayStart},
    {"SprayStopButton", Icon::SprayStop},
    // forestry machine
    {"ArmLeft", Icon::TurnLeft},
    {"ArmRight", Icon::TurnRight},
    {"ArmUp", Icon::ArrowUp},
    {"ArmDown", Icon::ArrowDown},
    {"CutButton", Icon::Cut},
    {"VehicleControl", Icon::SteeringWheel},
    {"MachineControl", Icon::MachineArm},
    // level screens
    {"PauseButton", Icon::Pause},
    {"ResumeButton", Icon::Play},
    {"SettingsButton", Icon::Settings},
    {"button_settings", Icon::Settings},
    {"CameraButton", Icon::Camera},
    {"DoubleCoinButton", Icon::Video},
    {"NextButton", Icon::Next},
    {"ClearRestartButton", Icon::Restart},
    {"FailRestartButton", Icon::Restart},
    {"PauseRestartButton", Icon::Restart},
    {"ClearHomeButton", Icon::Home},
    {"FailHomeButton", Icon::Home},
    {"PauseHomeButton", Icon::Home},
    {"SettingCloseButton", Icon::Close},
    {"RecommendationClose", Icon::Close},
    {"button_close", Icon::Close},
    {"button_play", Icon::Play},
    {"button_back", Icon::ArrowLeft},
    {"sound_on", Icon::SoundOn},
    {"sound_off", Icon::SoundOff},
    {"music_on", Icon::MusicOn},
    {"music_off", Icon::MusicOff},
    // garage: the previous and next machine
    {"garage_previous", Icon::ArrowLeft},
    {"garage_next", Icon::ArrowRight},
    // menus
    {"button_video", Icon::Video},
    {"button_spin", Icon::Wheel},
    {"button_shop", Icon::Shop},
    {"button_share", Icon::Share},
    {"button_rate", Icon::Rate},
    {"button_quit", Icon::Quit},
    {"button_claim", Icon::Gift},
    {"button_language", Icon::Language},
    {"button_privacy", Icon::Privacy},
    {"button_more", Icon::MoreGames},
    {"button_coins", Icon::Coins},
    {"tilt", Icon::Tilt},
    {"steering", Icon::SteeringWheel},
    {"buttons", Icon::TouchButtons},
    {"control_tilt", Icon::Tilt},
    {"control_steer", Icon::SteeringWheel},
    {"control_buttons", Icon::TouchButtons},
    {"YesButton", Icon::Tick},
    {"NoButton", Icon::Close},
    {"got_it", Icon::Tick},
    {"hint_detach", Icon::Detach},
    {"SteeringWheel", Icon::SteeringWheel},
    {"adchoices", Icon::Privacy},
};

// Screen y grows downwards, so angles grow clockwise: -kPi / 2 is the top of a circle and kPi / 2
// the bottom.
constexpr float kPi = std::numbers::pi_v<float>;

// Draws in a square of half-size `h` around `c`: x right, y down, both -1..1.
struct Pen {
    // Held by reference, so a Pen must not outlive the draw call it is made for.
    ImDrawList& list;
    ImVec2 c;
    float h;
    ImU32 ink;
    // Painted, not transparent: a hole looks like a hole when this matches the colour behind the
    // icon.
    ImU32 paper;
    float w;  // stroke width, pixels

    // With c at (100, 50) and h of 16, p(-0.5, 0.25) gives (92, 54).
    ImVec2 p(float x, float y) const { return {c.x + x * h, c.y + y * h}; }
    // Width is in pixels and not scaled by h, so callers pass multiples of w to keep strokes in
    // proportion; 0 means w itself.
    void line(float x0, float y0, float x1, float y1, float width = 0.0f) const {
        list.AddLine(p(x0, y0), p(x1, y1), ink, width > 0.0f ? width : w);
    }
    // A col of 0 stands for the ink, here and in tri and disc. The corner radius is a fraction of
    // h, unlike a line's width.
    void box(float x0, float y0, float x1, float y1, float round = 0.0f, ImU32 col = 0) const {
        list.AddRectFilled(p(x0, y0), p(x1, y1), col ? col : ink, round * h);
    }
    void frame(float x0, float y0, float x1, float y1, float round) const {
        list.AddRect(p(x0, y0), p(x1, y1), ink, round * h, 0, w);
    }
    void tri(float x0, float y0, float x1, float y1, float x2, float y2, ImU32 col = 0) const {
        list.AddTriangleFilled(p(x0, y0), p(x1, y1), p(x2, y2), col ? col : ink);
    }
    void quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
              float y3) const {
        list.AddQuadFilled(p(x0, y0), p(x1, y1), p(x2, y2), p(x3, y3), ink);
    }
    void disc(float x, float y, float r, ImU32 col = 0) const {
        list.AddCircleFilled(p(x, y), r * h, col ? col : ink);
    }
    void ring(float x, float y, float r) const { list.AddCircle(p(x, y), r * h, ink, 0, w); }
    // An arc from angle a0 to a1 (radians, growing clockwise on screen), with an arrowhead at a1.
    void arcArrow(float x, float y, float r, float a0, float a1) const {
        // The arc's points collect in the draw list's own path, and PathStroke draws and clears
        // it. The two calls must stay paired, or leftover points would join the next shape.
        list.PathArcTo(p(x, y), r * h, a0, a1);
        list.PathStroke(ink, 0, w * 1.4f);
        // An arc running from a larger angle to a smaller one goes counter-clockwise, and this
        // sign turns the arrowhead round to match.
        const float dir = a1 > a0 ? 1.0f : -1.0f;
        const float ex = x + r * std::cos(a1), ey = y + r * std::sin(a1);
        const float tx = -std::sin(a1) * dir, ty = std::cos(a1) * dir;  // along the arc
        const float nx = std::cos(a1), ny = std::sin(a1);               // away from the centre
        const float len = 0.38f, half = 0.26f;
        // The head's base lies across the end of the arc and its tip sits 0.38 further along the
        // tangent, so the arrow reaches visibly past a1.
        tri(ex + tx * len, ey + ty * len, ex + nx * half, ey + ny * half, ex - nx * half,
            ey - ny * half);
    }
    // A straight arrow along (dx, dy), a unit direction, from -0.75 to 0.8 of the half-size.
    void arrow(float dx, float dy) const {
        // The shaft stops at 0.45 while the head runs from 0.1 to 0.8, so the shaft's blunt end is
        // buried in the triangle. For (0, -1) the tip is (0, -0.8) and the base corners are (0.5,
        // -0.1) and (-0.5, -0.1).
        const float head = 0.35f;
        line(-dx * 0.75f, -dy * 0.75f, dx * (0.8f - head), dy * (0.8f - head), w * 1.4f);
        tri(dx * 0.8f, dy * 0.8f, dx * (0.8f - 2 * head) - dy * 0.5f,
            dy * (0.8f - 2 * head) + dx * 0.5f, dx * (0.8f - 2 * head) + dy * 0.5f,
            dy * (0.8f - 2 * head) - dx * 0.5f);
    }
    void chevron(float y, float dy) const {
        // The point leads in the direction of travel (dy: -1 up, 1 down).
        const ImVec2 pts[3] = {p(-0.6f, y - 0.3f * dy), p(0.0f, y + 0.3f * dy),
                               p(0.6f, y - 0.3f * dy)};
        // With y of -0.2 and dy of -1 the ends are at y 0.1 and the point at -0.5, so it points
        // up.
        list.AddPolyline(pts, 3, ink, 0, w * 1.3f);
    }
    void droplet(float x, float y, float r) const {
        disc(x, y, r);
        // At 0.35r above its centre the disc is about 0.94r wide on each side, so the triangle's
        // base at 0.92r stays just inside it and no corner shows.
        tri(x - r * 0.92f, y - r * 0.35f, x + r * 0.92f, y - r * 0.35f, x, y - r * 2.1f);
    }
    void speaker() const {
        box(-0.8f, -0.28f, -0.42f, 0.28f);
        // Starts 0.03 inside the box so that no seam shows, and ends at x 0.1, which leaves the
        // right side free for the waves or the cross.
        quad(-0.45f, -0.28f, 0.1f, -0.72f, 0.1f, 0.72f, -0.45f, 0.28f);
    }
    // Struck through, with a rim of paper so the stroke stays readable across the ink.
    void slash() const {
        // The paper stroke goes first and is twice as wide, leaving a rim of 0.6w on each side of
        // the ink. Call this after the shape it strikes out, or the shape would cover the stroke.
        list.AddLine(p(-0.8f, -0.8f), p(0.8f, 0.8f), paper, w * 2.4f);
        line(-0.8f, -0.8f, 0.8f, 0.8f, w * 1.2f);
    }
    void cross(float x, float y, float r, float width) const {
        line(x - r, y - r, x + r, y + r, width);
        line(x - r, y + r, x + r, y - r, width);
    }
    // Teeth around a disc, as quads on the rim (a gear) or triangles (a saw).
    void teeth(int n, float inner, float outer, float halfWidth, bool pointed) const {
        for (int i = 0; i < n; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
            const float cx = std::cos(a), sy = std::sin(a);
            // The offset across the tooth, at right angles to its spoke, pointing clockwise.
            const float ox = -sy * halfWidth, oy = cx * halfWidth;
            if (pointed) {
                // The tip is shifted 1.4 half-widths clockwise, past the leading corner of the
                // base, so a saw's teeth lean one way.
                tri(cx * inner + ox, sy * inner + oy, cx * inner - ox, sy * inner - oy,
                    cx * outer + ox * 1.4f, sy * outer + oy * 1.4f);
            } else {
                // The outer edge is 0.8 of the root's width, which tapers the gear tooth. Choose
                // an inner radius below that of the disc underneath, so the flat roots are hidden.
                quad(cx * inner + ox, sy * inner + oy, cx * outer + ox * 0.8f,
                     sy * outer + oy * 0.8f, cx * outer - ox * 0.8f, sy * outer - oy * 0.8f,
                     cx * inner - ox, sy * inner - oy);
            }
        }
    }
};

// Cases end by returning, often with the void result of the last stroke. Just the spray and the
// music pairs share a body, and the second of each pair adds the slash at the end.
void drawIcon(const Pen& pen, Icon icon) {
    switch (icon) {
        case Icon::None:
            return;
        case Icon::ArrowUp:
            return pen.arrow(0.0f, -1.0f);
        case Icon::ArrowDown:
            return pen.arrow(0.0f, 1.0f);
        case Icon::ArrowLeft:
            return pen.arrow(-1.0f, 0.0f);
        case Icon::ArrowRight:
            return pen.arrow(1.0f, 0.0f);
        case Icon::TurnLeft:
            // Runs counter-clockwise over the top, from -30 degrees to a little past -150, so the
            // head ends on the left pointing down. TurnRight is its mirror image, so change the
            // two together. The centre is lowered by 0.2 to balance an arc that has no lower half.
            return pen.arcArrow(0.0f, 0.2f, 0.62f, -kPi / 6.0f, -kPi * 5.0f / 6.0f - 0.1f);
        case Icon::TurnRight:
            return pen.arcArrow(0.0f, 0.2f, 0.62f, -kPi * 5.0f / 6.0f, -kPi / 6.0f + 0.1f);
        case Icon::Climb:
            pen.line(-0.75f, -0.8f, 0.75f, -0.8f, pen.w * 1.3f);
            pen.chevron(-0.2f, -1.0f);
            return pen.chevron(0.35f, -1.0f);
        case Icon::Descend:
            pen.line(-0.75f, 0.8f, 0.75f, 0.8f, pen.w * 1.3f);
            pen.chevron(-0.35f, 1.0f);
            return pen.chevron(0.2f, 1.0f);
        case Icon::Pause:
            pen.box(-0.5f, -0.7f, -0.14f, 0.7f, 0.06f);
            return pen.box(0.14f, -0.7f, 0.5f, 0.7f, 0.06f);
        case Icon::Play:
            return pen.tri(-0.45f, -0.75f, 0.75f, 0.0f, -0.45f, 0.75f);
        case Icon::Next:
            pen.tri(-0.7f, -0.7f, 0.35f, 0.0f, -0.7f, 0.7f);
            return pen.box(0.42f, -0.7f, 0.7f, 0.7f);
        case Icon::Restart:
            // Sweeps clockwise from -63 to 234 degrees, 297 in all, and the arrowhead reaches into
            // the gap left at the top.
            return pen.arcArrow(0.0f, 0.0f, 0.62f, -kPi * 0.35f, kPi * 1.3f);
        case Icon::Home:
            pen.tri(-0.9f, -0.05f, 0.0f, -0.85f, 0.9f, -0.05f);
            // The walls begin at -0.12, above the roof's lower edge at -0.05, so the two shapes
            // overlap without a gap.
            pen.box(-0.6f, -0.12f, 0.6f, 0.8f);
            return pen.box(-0.17f, 0.3f, 0.17f, 0.8f, 0.0f, pen.paper);
        case Icon::Close:
            return pen.cross(0.0f, 0.0f, 0.62f, pen.w * 1.6f);
        case Icon::Settings:
            pen.disc(0.0f, 0.0f, 0.6f);
            pen.teeth(8, 0.5f, 0.88f, 0.16f, false);
            // The hub is painted last; drawn earlier, it would be covered by the disc.
            return pen.disc(0.0f, 0.0f, 0.24f, pen.paper);
        case Icon::Camera:
            pen.box(-0.85f, -0.45f, 0.85f, 0.62f, 0.14f);
            pen.box(-0.38f, -0.66f, 0.2f, -0.4f, 0.06f);
            // Paper then ink, on one centre, leaves a pale ring 0.16 wide around the lens.
            pen.disc(0.0f, 0.08f, 0.36f, pen.paper);
            return pen.disc(0.0f, 0.08f, 0.2f);
        case Icon::Video:
            // a screen with a play mark: the coins come for a video
            pen.box(-0.85f, -0.6f, 0.85f, 0.6f, 0.12f);
            return pen.tri(-0.25f, -0.35f, -0.25f, 0.35f, 0.4f, 0.0f, pen.paper);
        case Icon::Horn:
            // a thin tube flaring into a bell, and the sound beyond it
            pen.box(-0.95f, -0.1f, -0.45f, 0.1f);
            pen.quad(-0.5f, -0.1f, 0.2f, -0.5f, 0.2f, 0.5f, -0.5f, 0.1f);
            pen.box(0.16f, -0.62f, 0.32f, 0.62f, 0.06f);
            pen.line(0.5f, -0.45f, 0.82f, -0.7f);
            pen.line(0.55f, 0.0f, 0.9f, 0.0f);
            return pen.line(0.5f, 0.45f, 0.82f, 0.7f);
        case Icon::SprayStart:
        case Icon::SprayStop:
            pen.box(-0.55f, -0.9f, 0.55f, -0.62f, 0.05f);
            pen.droplet(-0.45f, 0.1f, 0.17f);
            pen.droplet(0.45f, 0.1f, 0.17f);
            pen.droplet(0.0f, 0.55f, 0.19f);
            if (icon == Icon::SprayStop) pen.slash();
            return;
        case Icon::Attach:
            // The links overlap between x -0.12 and 0.12 and read as joined. Detach leaves -0.2 to
            // 0.2 empty instead and puts two short marks above and below the gap.
            pen.frame(-0.85f, -0.3f, 0.12f, 0.3f, 0.3f);
            return pen.frame(-0.12f, -0.3f, 0.85f, 0.3f, 0.3f);
        case Icon::Detach:
            pen.frame(-0.95f, -0.3f, -0.2f, 0.3f, 0.3f);
            pen.frame(0.2f, -0.3f, 0.95f, 0.3f, 0.3f);
            pen.line(0.0f, -0.85f, 0.0f, -0.5f);
            return pen.line(0.0f, 0.5f, 0.0f, 0.85f);
        case Icon::Cut:
            pen.disc(0.0f, 0.0f, 0.58f);
            pen.teeth(10, 0.5f, 0.9f, 0.16f, true);
            return pen.disc(0.0f, 0.0f, 0.16f, pen.paper);
        case Icon::Unload:
            // Not a unit direction: 0.7 shrinks the arrow's length and head alike, though not its
            // stroke. The tip lands at y 0.56, inside the tray that spans 0.3 to 0.85.
            pen.arrow(0.0f, 0.7f);
            {
                // Four points drawn as an open polyline, so the tray has no top edge and the arrow
                // enters there.
                const ImVec2 tray[4] = {pen.p(-0.8f, 0.3f), pen.p(-0.8f, 0.85f), pen.p(0.8f, 0.85f),
                                        pen.p(0.8f, 0.3f)};
                pen.list.AddPolyline(tray, 4, pen.ink, 0, pen.w);
            }
            return;
        case Icon::SoundOn:
            pen.speaker();
            // Two arcs of 45 degrees either side of the axis, centred on the mouth of the
            // speaker's cone. Each is stroked before the next begins, otherwise a line would
            // connect them.
            pen.list.PathArcTo(pen.p(0.1f, 0.0f), 0.38f * pen.h, -kPi / 4.0f, kPi / 4.0f);
            pen.list.PathStroke(pen.ink, 0, pen.w);
            pen.list.PathArcTo(pen.p(0.1f, 0.0f), 0.7f * pen.h, -kPi / 4.0f, kPi / 4.0f);
            return pen.list.PathStroke(pen.ink, 0, pen.w);
        case Icon::SoundOff:
            pen.speaker();
            // Covers x 0.32 to 0.82, clear of the cone that ends at 0.1.
            return pen.cross(0.57f, 0.0f, 0.25f, pen.w);
        case Icon::MusicOn:
        case Icon::MusicOff:
            pen.disc(-0.3f, 0.5f, 0.26f);
            // The stem stands just inside the right edge of the note's head, which is at x -0.04.
            pen.line(-0.06f, 0.5f, -0.06f, -0.72f);
            pen.quad(-0.06f, -0.78f, 0.55f, -0.5f, 0.55f, -0.25f, -0.06f, -0.5f);
            if (icon == Icon::MusicOff) pen.slash();
            return;
        case Icon::SteeringWheel:
            pen.ring(0.0f, 0.0f, 0.72f);
            pen.disc(0.0f, 0.0f, 0.2f);
            pen.line(-0.72f, -0.05f, 0.72f, -0.05f);
            return pen.line(0.0f, 0.0f, 0.0f, 0.72f);
        case Icon::Shop:
            // a cart: basket, handle and two wheels
            pen.quad(-0.6f, -0.45f, 0.8f, -0.45f, 0.6f, 0.25f, -0.45f, 0.25f);
            pen.line(-0.95f, -0.75f, -0.6f, -0.75f);
            pen.line(-0.6f, -0.75f, -0.4f, 0.45f);
            pen.line(-0.4f, 0.45f, 0.65f, 0.45f);
            pen.disc(-0.3f, 0.72f, 0.14f);
            return pen.disc(0.5f, 0.72f, 0.14f);
        case Icon::Share:
            pen.line(-0.5f, 0.0f, 0.5f, -0.55f);
            pen.line(-0.5f, 0.0f, 0.5f, 0.55f);
            pen.disc(-0.5f, 0.0f, 0.25f);
            pen.disc(0.5f, -0.55f, 0.25f);
            return pen.disc(0.5f, 0.55f, 0.25f);
        case Icon::Rate: {
            ImVec2 pts[10];
            // Ten points 36 degrees apart, starting at the top: even ones are the star's tips at
            // 0.9, odd ones its notches at 0.38.
            for (int i = 0; i < 10; ++i) {
                const float a = -kPi / 2 + kPi * static_cast<float>(i) / 5.0f;
                const float r = i % 2 ? 0.38f : 0.9f;
                pts[i] = pen.p(r * std::cos(a), r * std::sin(a) + 0.05f);
            }
            for (int i = 0; i < 5; ++i) {
                // A star is concave and the fill below takes convex shapes, so it is built from
                // five kites: centre, notch before, tip, notch after. For i of 0 these are points
                // 9, 0 and 1; the modulo wraps the first one round.
                const ImVec2 k[4] = {pen.p(0.0f, 0.05f), pts[(2 * i + 9) % 10], pts[2 * i],
                                     pts[2 * i + 1]};
                pen.list.AddConvexPolyFilled(k, 4, pen.ink);
            }
            return;
        }
        case Icon::Language:
            pen.ring(0.0f, 0.0f, 0.8f);
            pen.line(-0.8f, 0.0f, 0.8f, 0.0f, pen.w * 0.7f);
            pen.line(0.0f, -0.8f, 0.0f, 0.8f, pen.w * 0.7f);
            // At a height of 0.4 the ring of radius 0.8 is about 0.69 wide on each side, so this
            // line ends on the ring.
            pen.line(-0.7f, -0.4f, 0.7f, -0.4f, pen.w * 0.6f);
            pen.line(-0.7f, 0.4f, 0.7f, 0.4f, pen.w * 0.6f);
            // A quadratic curve goes halfway to its control point, so the meridian bulges to x
            // 0.375, not 0.75.
            pen.list.AddBezierQuadratic(pen.p(0.0f, -0.8f), pen.p(0.75f, 0.0f), pen.p(0.0f, 0.8f),
                                        pen.ink, pen.w * 0.7f);
            return pen.list.AddBezierQuadratic(pen.p(0.0f, -0.8f), pen.p(-0.75f, 0.0f),
                                               pen.p(0.0f, 0.8f), pen.ink, pen.w * 0.7f);
        case Icon::Privacy:
            // The shield is the union of three overlapping pieces: this kite gives the peaked top,
            // the next quad the sides, and the triangle the lower point.
            pen.quad(-0.7f, -0.65f, 0.0f, -0.9f, 0.7f, -0.65f, 0.0f, 0.9f);
            pen.quad(-0.7f, -0.65f, 0.7f, -0.65f, 0.6f, 0.15f, -0.6f, 0.15f);
            return pen.tri(-0.6f, 0.15f, 0.6f, 0.15f, 0.0f, 0.9f);
        case Icon::Wheel:
            pen.ring(0.0f, 0.0f, 0.78f);
            // Each line is a full diameter, so four of them 45 degrees apart make eight sectors.
            for (int i = 0; i < 4; ++i) {
                const float a = kPi * static_cast<float>(i) / 4.0f;
                pen.line(-0.78f * std::cos(a), -0.78f * std::sin(a), 0.78f * std::cos(a),
                         0.78f * std::sin(a), pen.w * 0.7f);
            }
            return pen.disc(0.0f, 0.0f, 0.18f);
        case Icon::Quit:
            // The arc leaves about 65 degrees open at the top, where the upright bar passes
            // through.
            pen.list.PathArcTo(pen.p(0.0f, 0.08f), 0.65f * pen.h, -kPi * 0.32f, kPi * 1.32f);
            pen.list.PathStroke(pen.ink, 0, pen.w * 1.3f);
            return pen.line(0.0f, -0.85f, 0.0f, 0.0f, pen.w * 1.3f);
        case Icon::Gift:
            pen.box(-0.7f, -0.25f, 0.7f, 0.8f, 0.05f);
            pen.box(-0.85f, -0.5f, 0.85f, -0.22f, 0.05f);
            // The ribbon must follow both the box and the lid to show across them. The two loops
            // after it have their lowest point at -0.5, resting on the lid.
            pen.box(-0.1f, -0.5f, 0.1f, 0.8f, 0.0f, pen.paper);
            pen.ring(-0.25f, -0.7f, 0.2f);
            return pen.ring(0.25f, -0.7f, 0.2f);
        case Icon::Tick: {
            const ImVec2 pts[3] = {pen.p(-0.7f, 0.0f), pen.p(-0.2f, 0.5f), pen.p(0.75f, -0.55f)};
            return pen.list.AddPolyline(pts, 3, pen.ink, 0, pen.w * 1.6f);
        }
        case Icon::Tilt:
            // a phone leaning, with the swing it makes
            pen.quad(-0.55f, -0.55f, 0.15f, -0.8f, 0.55f, 0.55f, -0.15f, 0.8f);
            pen.disc(0.13f, 0.5f, 0.08f, pen.paper);
            // Both arcs turn clockwise, this one down the right side and the next up the left, so
            // together they read as a rotation.
            pen.arcArrow(0.0f, 0.0f, 0.95f, -kPi * 0.15f, kPi * 0.15f);
            return pen.arcArrow(0.0f, 0.0f, 0.95f, kPi * 0.85f, kPi * 1.15f);
        case Icon::TouchButtons:
            pen.box(-0.85f, -0.25f, -0.35f, 0.25f, 0.1f);
            pen.box(0.35f, -0.25f, 0.85f, 0.25f, 0.1f);
            pen.box(-0.25f, -0.85f, 0.25f, -0.35f, 0.1f);
            return pen.box(-0.25f, 0.35f, 0.25f, 0.85f, 0.1f);
        case Icon::MoreGames:
            // Four tiles centred 0.45 from the axes with half-size 0.33, which leaves a gap of
            // 0.24 between neighbours.
            for (float x : {-0.45f, 0.45f})
                for (float y : {-0.45f, 0.45f})
                    pen.box(x - 0.33f, y - 0.33f, x + 0.33f, y + 0.33f, 0.08f);
            return;
        case Icon::Coins:
            pen.ring(-0.25f, 0.1f, 0.55f);
            // The solid coin covers part of the ring drawn before it, which puts the ring behind.
            pen.disc(0.25f, -0.1f, 0.55f);
            return pen.disc(0.25f, -0.1f, 0.3f, pen.paper);
        case Icon::MachineArm: {
            pen.box(-0.9f, 0.55f, -0.2f, 0.85f, 0.05f);
            const ImVec2 arm[3] = {pen.p(-0.55f, 0.55f), pen.p(-0.1f, -0.6f), pen.p(0.6f, -0.2f)};
            pen.list.AddPolyline(arm, 3, pen.ink, 0, pen.w * 1.3f);
            // Drawn over the bend of the arm, so the elbow looks like a round joint.
            pen.disc(-0.1f, -0.6f, 0.12f);
            return pen.box(0.45f, -0.2f, 0.8f, 0.25f, 0.05f);
        }
    }
}

}  // namespace

// Matching is exact and case-sensitive, and the table is scanned in order, so the first of two
// equal names would win.
ButtonIcons::Icon ButtonIcons::iconFor(std::string_view sprite) {
    // Keeps what follows the last slash: "ui/horn" becomes "horn". A name without a slash is used
    // whole, and one ending in a slash becomes empty and finds nothing.
    if (const auto slash = sprite.find_last_of('/'); slash != std::string_view::npos)
        sprite.remove_prefix(slash + 1);
    // The full name must be tried before a suffix is removed: "sound_on" and "music_on" are
    // entries themselves and would be lost if "_on" were cut first.
    for (const Entry& e : kIcons) {
        if (e.name == sprite) return e.icon;
    }
    // A chosen option keeps its pictogram ("tilt_selected", "control_tilt_on").
    for (std::string_view mark : {"_selected", "_on"}) {
        if (!sprite.ends_with(mark)) continue;
        // The ends_with test above guarantees that the subtraction can't go below zero. One mark
        // is removed per try, always from the full name, so "tilt_on_selected" becomes "tilt_on"
        // and finds no icon.
        const std::string_view plain = sprite.substr(0, sprite.size() - mark.size());
        for (const Entry& e : kIcons) {
            if (e.name == plain) return e.icon;
        }
    }
    // An unknown name is no error: draw paints nothing for None, and a caller can test for it.
    return Icon::None;
}

void ButtonIcons::draw(ImDrawList& list, Icon icon, const ImVec2& min, const ImVec2& max,
                       std::uint32_t ink, std::uint32_t paper) {
    // The shorter side decides, so the icon keeps its proportions on a wide button. An empty or
    // inverted rectangle gives zero or less and is skipped below.
    const float side = std::min(max.x - min.x, max.y - min.y);
    if (icon == Icon::None || side <= 0.0f) return;
    // The unit square takes 64% of the shorter side. Shapes that reach a little past 1, such as
    // the arrowheads of Tilt, still fit in the margin.
    const float h = side * 0.32f;
    // The centre is rounded to whole pixels so that icons don't sit between two of them. A side of
    // 100 gives h of 32 and a stroke of 6.4; below a side of about 23 the stroke stays at 1.5
    // pixels so thin lines remain visible.
    const Pen pen{list,  {std::round((min.x + max.x) * 0.5f), std::round((min.y + max.y) * 0.5f)},
                  h,     ink,
                  paper, std::max(1.5f, h * 0.2f)};
    drawIcon(pen, icon);
}

}  // namespace lv
