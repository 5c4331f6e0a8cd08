#include "client/UiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/ButtonCaptions.h"
#include "client/ButtonIcons.h"
#include "client/LabelCache.h"
#include "client/TextFit.h"
#include "client/TextureLibrary.h"
#include "client/UiPictures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "garage/MapScroll.h"
#include "menus/SpinWheel.h"
#include "platform/Platform.h"
#include "platform/localization/Localization.h"
#include "tutorial/TutorialFocus.h"

namespace lv {

namespace {

ImU32 colour(const Color& c, float dim = 1.0f, float alpha = 1.0f) {
    auto ch = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return IM_COL32(ch(c.r * dim), ch(c.g * dim), ch(c.b * dim), ch(c.a * alpha));
}

// Whether the label holds Arabic letters (as the shaper leaves them: presentation forms, or
// plain Arabic where a font shapes it). Latin labels on an Arabic screen wrap as usual.
bool hasArabic(std::string_view s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        const auto b1 = static_cast<unsigned char>(s[i + 1]);
        if (b0 >= 0xD8 && b0 <= 0xDB) return true;  // U+0600..U+06FF
        if (b0 == 0xEF && i + 2 < s.size()) {
            // U+FB50..U+FDFF and U+FE70..U+FEFF
            const auto b2 = static_cast<unsigned char>(s[i + 2]);
            if (b1 >= 0xAD && b1 <= 0xB7 && !(b1 == 0xAD && b2 < 0x90)) return true;
            if ((b1 == 0xB9 && b2 >= 0xB0) || b1 == 0xBA || (b1 == 0xBB && b2 < 0xBF)) return true;
        }
    }
    return false;
}

ImTextureID texId(unsigned tex) {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex));
}

// Screen rectangle (y up) to ImGui's top-left corners.
ImVec2 topLeft(const Rect& r, float screenH) {
    return {r.x, screenH - (r.y + r.height)};
}
ImVec2 bottomRight(const Rect& r, float screenH) {
    return {r.x + r.width, screenH - r.y};
}

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

Color lighter(const Color& c, float k) {
    return {c.r + (1.0f - c.r) * k, c.g + (1.0f - c.g) * k, c.b + (1.0f - c.b) * k, c.a};
}
Color darker(const Color& c, float k) {
    return {c.r * (1.0f - k), c.g * (1.0f - k), c.b * (1.0f - k), c.a};
}
Color greyed(const Color& c) {
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {l * 0.6f + c.r * 0.4f, l * 0.6f + c.g * 0.4f, l * 0.6f + c.b * 0.4f, c.a};
}

// A panel opens over 0.18 s, growing from 94 % with a small overshoot.
constexpr float kOpenSeconds = 0.18f;
float openingScale(float age) {
    const float t = std::clamp(age / kOpenSeconds, 0.0f, 1.0f);
    const float back = 1.0f + 2.2f * std::pow(t - 1.0f, 3.0f) + 1.2f * std::pow(t - 1.0f, 2.0f);
    return 0.94f + 0.06f * back;
}

// And closes over 0.16 s, shrinking to 92 % as it fades.
constexpr float kCloseSeconds = 0.16f;

}  // namespace

UiRenderer::Affine UiRenderer::Affine::about(Vec2 pivot, float angle, float s) const {
    // p -> pivot + s R (p - pivot), then this.
    const float cs = std::cos(angle) * s, sn = std::sin(angle) * s;
    Affine local{cs,
                 sn,
                 -sn,
                 cs,
                 pivot.x - (cs * pivot.x - sn * pivot.y),
                 pivot.y - (sn * pivot.x + cs * pivot.y)};
    Affine out;
    out.a = a * local.a + c * local.b;
    out.b = b * local.a + d * local.b;
    out.c = a * local.c + c * local.d;
    out.d = b * local.c + d * local.d;
    out.tx = a * local.tx + c * local.ty + tx;
    out.ty = b * local.tx + d * local.ty + ty;
    return out;
}

float UiRenderer::Affine::angle() const {
    return std::atan2(b, a);
}
float UiRenderer::Affine::scale() const {
    return std::sqrt(a * a + b * b);
}

void UiRenderer::Affine::upright(ImVec2& a, ImVec2& b) const {
    if (identity()) return;
    const float s = scale();
    const Vec2 m = apply({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
    const float hw = (b.x - a.x) * 0.5f * s, hh = (b.y - a.y) * 0.5f * s;
    a = {m.x - hw, m.y - hh};
    b = {m.x + hw, m.y + hh};
}

UiRenderer::Look UiRenderer::lookOf(std::string_view sprite, bool button, bool worded) {
    if (sprite.empty()) return Look::Surface;
    if (ButtonIcons::iconFor(sprite) != ButtonIcons::Icon::None) return Look::Icon;
    if (UiPictures::pictureFor(sprite).picture != UiPictures::Picture::None) return Look::Picture;
    if (UiPictures::isSurface(sprite) || (button && worded)) return Look::Surface;
    if (button && !ButtonCaptions::termFor(sprite).empty()) return Look::Caption;
    return Look::Missing;
}

// A chosen option (a picture named "..._selected" or "..._on") lights up gold.
Color UiRenderer::faceColour(const Image& image) {
    const std::string_view sprite = image.sprite;
    if (sprite.ends_with("_selected") ||
        (sprite.ends_with("_on") && ButtonIcons::iconFor(sprite) != ButtonIcons::Icon::SoundOn &&
         ButtonIcons::iconFor(sprite) != ButtonIcons::Icon::MusicOn))
        return Color{1.0f, 0.8f, 0.25f, std::max(image.color.a, 0.9f)};
    return image.color;
}

UiRenderer::Motion& UiRenderer::motion(std::vector<Motion>& list, ObjectHandle h, bool& fresh) {
    for (Motion& m : list) {
        if (m.object == h) {
            fresh = false;
            m.seen = true;
            return m;
        }
    }
    fresh = true;
    list.push_back({h, 0.0f, true});
    return list.back();
}

void UiRenderer::draw(Engine& engine, ImDrawList& list, Vec2 screen, Vec2 mouseTopLeft,
                      bool mouseDown) {
    taps_.collect(engine, screen);
    widgets_ = 0;
    screen_ = screen;
    canvases_.clear();
    engine.findObjectsOfType<Canvas>(canvases_);
    std::erase_if(canvases_, [](Canvas* c) { return Canvas::rootCanvas(c->gameObject()) != c; });
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    bool arabic = false;
    Platform* platform = Platform::find(engine);
    localization_ = platform ? platform->localization : nullptr;
    if (localization_) arabic = localization_->currentLanguage() == "Arabic";
    arabic_ = arabic;
    // Captions follow a language change at once.
    if (const std::uint64_t revision = localization_ ? localization_->revision() : 0;
        revision != captionsRevision_) {
        captions_.clear();
        captionsRevision_ = revision;
    }
    dt_ = std::clamp(engine.time().unscaledDeltaTime, 0.0f, 0.1f);
    for (Motion& m : presses_) m.seen = false;
    for (Motion& m : openings_) m.seen = false;
    // A strip the player slides learns how big a reference pixel is on this screen.
    if (MapScroll* scroll = engine.findObjectOfType<MapScroll>()) {
        const Canvas* root =
            scroll->content ? Canvas::rootCanvas(scroll->content->gameObject()) : nullptr;
        const float scale = root ? root->scaleFactor(screen) : 1.0f;
        scroll->pixelsPerUnit = scale;
        scroll->viewWidth = screen.x / std::max(0.01f, scale);
    }
    for (Canvas* canvas : canvases_) {
        if (!canvas->enabled()) continue;
        Context ctx{&list,
                    screen,
                    canvas->scaleFactor(screen),
                    arabic,
                    Vec2{mouseTopLeft.x, screen.y - mouseTopLeft.y},
                    mouseDown};
        hiddenGraphics_.clear();
        walk(canvas->gameObject(), ctx);
    }
    // What was not drawn this frame starts afresh when it next appears; a panel that was up
    // eases out.
    std::erase_if(presses_, [](const Motion& m) { return !m.seen; });
    for (const Motion& m : openings_) {
        if (!m.seen && engine.resolve(m.object)) closings_.push_back({m.object, 0.0f, true});
    }
    std::erase_if(openings_, [](const Motion& m) { return !m.seen; });
    clock_ += dt_;
    drawClosings(engine, list, mouseTopLeft);
    drawTutorialFocus(engine, list);
}

void UiRenderer::drawClosings(Engine& engine, ImDrawList& list, Vec2 mouseTopLeft) {
    for (Motion& m : closings_) {
        GameObject* o = engine.resolve(m.object);
        // Shown again (or gone): nothing to ease out.
        if (!o || o->activeInHierarchy() || m.value >= kCloseSeconds) {
            m.seen = false;
            continue;
        }
        const RectLayout* layout = o->getComponent<RectLayout>();
        const Canvas* canvas = Canvas::rootCanvas(*o);
        if (!layout || !canvas) {
            m.seen = false;
            continue;
        }
        const float t = std::clamp(m.value / kCloseSeconds, 0.0f, 1.0f);
        m.value += dt_;
        const Rect r = layout->worldRect(screen_);
        const ImVec2 c{r.x + r.width * 0.5f, screen_.y - (r.y + r.height * 0.5f)};
        Context ctx{&list,
                    screen_,
                    canvas->scaleFactor(screen_),
                    arabic_,
                    Vec2{mouseTopLeft.x, screen_.y - mouseTopLeft.y},
                    false};
        ctx.closing = true;
        hiddenGraphics_.clear();
        const int first = list.VtxBuffer.Size;
        closingRoot_ = o;
        walk(*o, ctx);
        closingRoot_ = nullptr;
        // Everything it drew shrinks about its middle and fades.
        const float s = 1.0f - 0.08f * t * t;
        const float fade = (1.0f - t) * (1.0f - t);
        for (int i = first; i < list.VtxBuffer.Size; ++i) {
            ImDrawVert& v = list.VtxBuffer[i];
            v.pos = {c.x + (v.pos.x - c.x) * s, c.y + (v.pos.y - c.y) * s};
            const auto a = static_cast<float>((v.col >> IM_COL32_A_SHIFT) & 0xFF);
            v.col = (v.col & ~IM_COL32_A_MASK) |
                    (static_cast<ImU32>(std::lround(a * fade)) << IM_COL32_A_SHIFT);
        }
    }
    std::erase_if(closings_, [](const Motion& m) { return !m.seen; });
}

void UiRenderer::drawTutorialFocus(Engine& engine, ImDrawList& list) {
    const TutorialFocus* focus = engine.findObjectOfType<TutorialFocus>();
    Rect r;
    if (!focus || !focus->focus || !taps_.rectOf(*focus->focus, r)) return;
    const float unit = std::min(screen_.x / 1280.0f, screen_.y / 720.0f);
    // A ring that breathes out from the control and back, with a soft glow about it.
    const float beat = 0.5f + 0.5f * std::sin(clock_ * 2.0f * std::numbers::pi_v<float> * 1.1f);
    const float gap = (6.0f + 6.0f * beat) * unit;
    const ImVec2 a{r.x - gap, screen_.y - (r.y + r.height) - gap};
    const ImVec2 b{r.x + r.width + gap, screen_.y - r.y + gap};
    const float round = std::min(r.width, r.height) * 0.5f * 0.6f + gap;
    for (int i = 3; i >= 1; --i) {
        const float g = static_cast<float>(i) * 3.0f * unit;
        list.AddRect(
            {a.x - g, a.y - g}, {b.x + g, b.y + g},
            IM_COL32(255, 214, 60, static_cast<int>((30 + 20 * (3 - i)) * (0.6f + 0.4f * beat))),
            round + g, 0, 3.0f * unit);
    }
    list.AddRect(a, b, IM_COL32(255, 226, 80, static_cast<int>(170 + 85 * beat)), round, 0,
                 4.0f * unit);
}

void UiRenderer::walk(GameObject& object, Context& outer) {
    // A closing panel is drawn although it is hidden; below it, what it hid itself stays hidden.
    const bool closingRoot = &object == closingRoot_;
    if (!object.activeSelf() && !closingRoot) return;
    if (const Canvas* c = object.getComponent<Canvas>(); c && !c->enabled() && !closingRoot) return;
    if (std::find(hiddenGraphics_.begin(), hiddenGraphics_.end(), &object) != hiddenGraphics_.end())
        return;

    Context ctx = outer;
    if (const RectLayout* layout = object.getComponent<RectLayout>()) {
        Rect r = layout->worldRect(ctx.screen);
        // A widget scaled in its transform (a star popping in) draws at that size about its
        // centre; only the drawing follows it, the layout stays.
        const Vec3 grown = object.transform().localScale();
        if (grown.x != 1.0f || grown.y != 1.0f) {
            r.x += r.width * (1.0f - grown.x) * 0.5f;
            r.y += r.height * (1.0f - grown.y) * 0.5f;
            r.width *= grown.x;
            r.height *= grown.y;
        }
        const Button* button = object.getComponent<Button>();
        const Toggle* toggle = object.getComponent<Toggle>();
        const Slider* slider = object.getComponent<Slider>();
        const Image* image = object.getComponent<Image>();
        const Text* text = object.getComponent<Text>();
        const Vec2 centre{r.x + r.width * 0.5f, ctx.screen.y - (r.y + r.height * 0.5f)};
        // A widget turned about its facing axis (the prize wheel, the labels on it) turns its
        // children with it.
        if (const float z = object.transform().localEulerAngles().z;
            std::fabs(z) > 0.01f && std::fabs(z - 360.0f) > 0.01f)
            ctx.place = ctx.place.about(centre, -z * kDegrees, 1.0f);
        // A control's own look dims while it cannot be worked, and brightens under the pointer.
        float dim = 1.0f;
        const Selectable* control = button   ? static_cast<const Selectable*>(button)
                                    : toggle ? static_cast<const Selectable*>(toggle)
                                             : static_cast<const Selectable*>(slider);
        float press = 0.0f;
        if (control) {
            const bool under = r.contains(ctx.mouse);
            if (!control->canInteract()) {
                dim = 0.55f;
            } else if (under && !ctx.mouseDown) {
                dim = 1.08f;
            }
            // A short press: the face sinks over 60 ms while held and springs back on release.
            bool fresh = false;
            Motion scratch;
            Motion& m = ctx.closing ? scratch : motion(presses_, object.handle(), fresh);
            const float target = under && ctx.mouseDown && control->canInteract() ? 1.0f : 0.0f;
            const float rate = dt_ / 0.06f;
            m.value = target > m.value ? std::min(target, m.value + rate)
                                       : std::max(target, m.value - rate);
            press = m.value;
            if (press > 0.0f) ctx.place = ctx.place.about(centre, 0.0f, 1.0f - 0.05f * press);
        }
        // A panel eases open: it grows into place over its first moments on screen.
        const bool cover = r.width >= ctx.screen.x * 0.95f && r.height >= ctx.screen.y * 0.95f;
        if (image && image->enabled() && !control && !cover && !ctx.closing &&
            r.width * r.height > ctx.screen.x * ctx.screen.y * 0.08f && image->color.a > 0.5f) {
            bool fresh = false;
            Motion& m = motion(openings_, object.handle(), fresh);
            if (!fresh) m.value += dt_;
            if (m.value < kOpenSeconds)
                ctx.place = ctx.place.about(centre, 0.0f, openingScale(m.value));
        }
        const ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
        if (image && image->enabled()) {
            const bool worded = object.getComponentInChildren<Text>(ctx.closing) != nullptr;
            if (image->sprite == "wheel/disc" && !sprites_.find(image->sprite)) {
                drawWheel(object, r, ctx, dim);
            } else if (button && !sprites_.find(image->sprite) &&
                       lookOf(image->sprite, true, worded) != Look::Picture) {
                drawButtonFace(r, ctx, faceColour(*image), dim, control->canInteract(), press);
                if (!worded) drawImage(*image, r, ctx, dim, true);
            } else {
                drawImage(*image, r, ctx, dim, button && !worded);
            }
        } else if (button) {
            // A button the scene gave no picture still has to be seen.
            drawButtonFace(r, ctx, Color{0.85f, 0.85f, 0.85f, 1.0f}, dim, button->canInteract(),
                           press);
        }
        if (toggle) {
            if (toggle->graphic && !toggle->isOn()) hiddenGraphics_.push_back(toggle->graphic);
            if (!toggle->graphic) {
                // A rounded box with a tick, left in its rectangle.
                const float s = std::min(r.width, r.height) * 0.8f;
                const ImVec2 c0{a.x + 2, (a.y + b.y - s) * 0.5f};
                const ImVec2 c1{c0.x + s, c0.y + s};
                ctx.list->AddRectFilled({c0.x + 1, c0.y + 2}, {c1.x + 1, c1.y + 2},
                                        IM_COL32(0, 0, 0, 70), s * 0.2f);
                ctx.list->AddRectFilled(c0, c1,
                                        toggle->isOn() ? colour(Color{0.25f, 0.62f, 0.25f, 1}, dim)
                                                       : colour(Color::white(), dim),
                                        s * 0.2f);
                ctx.list->AddRect(c0, c1, colour(Color{0.2f, 0.2f, 0.2f, 0.6f}, dim), s * 0.2f, 0,
                                  1.5f);
                if (toggle->isOn()) {
                    const ImVec2 pts[3] = {{c0.x + s * 0.22f, c0.y + s * 0.52f},
                                           {c0.x + s * 0.43f, c0.y + s * 0.72f},
                                           {c0.x + s * 0.78f, c0.y + s * 0.3f}};
                    ctx.list->AddPolyline(pts, 3, colour(Color::white(), dim), 0, s * 0.13f);
                }
            }
        }
        if (slider) {
            const float t = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
            const float cy = (a.y + b.y) * 0.5f;
            const float th = std::max(4.0f, r.height * 0.25f);
            ctx.list->AddRectFilled({a.x, cy - th / 2}, {b.x, cy + th / 2},
                                    colour(Color{0.3f, 0.3f, 0.3f, 0.9f}, dim), th / 2);
            const float hx = a.x + t * r.width;
            ctx.list->AddRectFilled({a.x, cy - th / 2}, {hx, cy + th / 2},
                                    colour(Color{0.35f, 0.7f, 0.3f, 1}, dim), th / 2);
            const float knob = std::max(6.0f, r.height * 0.45f);
            ctx.list->AddCircleFilled({hx + 1, cy + 2}, knob, IM_COL32(0, 0, 0, 80));
            ctx.list->AddCircleFilled({hx, cy}, knob, colour(Color::white(), dim));
        }
        if (text && text->enabled()) {
            drawText(*text, r, ctx, dim);
        }
        if (!ctx.closing) drawFireworks(object, r, ctx);
        ++widgets_;
        if ((image && image->enabled() && image->color.a > 0.3f) || button) ctx.onFace = true;
    }
    for (GameObject* child : object.children()) walk(*child, ctx);
}

void UiRenderer::quad(unsigned tex, const Rect& r, Context& ctx, Vec2 uv0, Vec2 uv1, unsigned col) {
    const ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
    if (ctx.place.identity()) {
        ctx.list->AddImage(texId(tex), a, b, {uv0.x, uv0.y}, {uv1.x, uv1.y}, col);
        return;
    }
    auto at = [&](float x, float y) {
        const Vec2 p = ctx.place.apply({x, y});
        return ImVec2{p.x, p.y};
    };
    ctx.list->AddImageQuad(texId(tex), at(a.x, a.y), at(b.x, a.y), at(b.x, b.y), at(a.x, b.y),
                           {uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}, col);
}

// Panels stand off the scene on a soft shadow, with rounded corners and a light top edge, so
// they read over a bright field and at night alike.
void UiRenderer::drawPanel(const Rect& r, Context& ctx, const Color& c, float dim, bool raised) {
    ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
    ctx.place.upright(a, b);
    const float h = b.y - a.y, w = b.x - a.x;
    const float round = std::min({14.0f * ctx.scale, h * 0.5f, w * 0.5f});
    if (raised && c.a > 0.3f) {
        // A panel that hides what lies under it shows only its shadow's rim: that is drawn as a
        // band along the shadow's edge reaching just under the panel, not as a filled rectangle
        // the panel then covers (a renderer on the CPU pays for every pixel blended, seen or
        // not). Under a see-through panel the whole shadow shows, and is filled.
        const bool hides = c.a * dim >= 0.9f;
        for (int i = 3; i >= 1; --i) {
            const float grow = static_cast<float>(i) * 2.5f * ctx.scale;
            const ImVec2 s0{a.x - grow * 0.5f, a.y + grow * 0.3f},
                s1{b.x + grow * 0.5f, b.y + grow};
            const ImU32 shade = IM_COL32(0, 0, 0, 22 + 8 * (3 - i));
            if (!hides) {
                ctx.list->AddRectFilled(s0, s1, shade, round + grow);
                continue;
            }
            const float band = grow * 1.2f + 1.0f, half = band * 0.5f;
            ctx.list->AddRect({s0.x + half, s0.y + half}, {s1.x - half, s1.y - half}, shade,
                              std::max(0.0f, round + grow - half), 0, band);
        }
    }
    ctx.list->AddRectFilled(a, b, colour(c, dim), round);
    if (raised && c.a > 0.3f && h > 8.0f) {
        ctx.list->AddRect(a, b, colour(lighter(c, 0.35f), dim, 0.8f), round, 0,
                          std::max(1.0f, ctx.scale * 1.5f));
    }
}

// Buttons: a rounded face lit from above (lighter at the top, darker at the foot), a shadow
// that shrinks as it is pressed, greyed while it cannot be worked.
void UiRenderer::drawButtonFace(const Rect& r, Context& ctx, const Color& c0, float dim,
                                bool enabled, float press) {
    if (c0.a <= 0.01f) return;
    const Color c = enabled ? c0 : greyed(c0);
    ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
    ctx.place.upright(a, b);
    const float h = b.y - a.y, w = b.x - a.x;
    const float round = std::min({12.0f * ctx.scale, h * 0.5f, w * 0.5f});
    const float drop = (1.0f - press) * 4.0f * ctx.scale + 1.0f;
    // Under a face that hides it, only the shadow's lower part shows and is drawn.
    const float shadowTop = c.a * dim >= 0.9f ? std::max(a.y + drop, b.y - round) : a.y + drop;
    ctx.list->AddRectFilled(
        {a.x, shadowTop}, {b.x, b.y + drop}, colour(darker(c, 0.55f), dim, 0.85f), round,
        shadowTop > a.y + drop ? ImDrawFlags_RoundCornersBottom : ImDrawFlags_RoundCornersAll);
    ctx.list->AddRectFilled(a, b, colour(darker(c, 0.12f + 0.1f * press), dim), round);
    // the lit upper half, as a gradient strip inside the rounded face
    const float inset = round * 0.3f;
    ctx.list->AddRectFilledMultiColor(
        {a.x + inset, a.y + 1.5f}, {b.x - inset, a.y + h * 0.55f}, colour(lighter(c, 0.28f), dim),
        colour(lighter(c, 0.28f), dim), colour(c, dim), colour(c, dim));
    ctx.list->AddRectFilled({a.x + inset, a.y + h * 0.55f - 1.0f},
                            {b.x - inset, b.y - std::max(2.0f, round * 0.5f)}, colour(c, dim),
                            0.0f);
    ctx.list->AddRect(a, b, colour(lighter(c, 0.45f), dim, 0.9f), round, 0,
                      std::max(1.0f, ctx.scale * 1.2f));
}

void UiRenderer::drawPicture(const Image& image, const Rect& r, Context& ctx, float dim) {
    UiPictures::Named what = UiPictures::pictureFor(image.sprite);
    ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
    if (what.picture == UiPictures::Picture::Lock) {
        // a lock over a level's button: the button greyed over, the padlock large below its
        // number, where an open stop shows its stars
        drawPanel(r, ctx, Color{0.22f, 0.22f, 0.24f, std::min(0.7f, image.color.a + 0.15f)}, 1.0f,
                  false);
        const float s = std::min(b.x - a.x, b.y - a.y) * 0.42f;
        const ImVec2 c{(a.x + b.x) * 0.5f, b.y - s * 0.56f};
        a = {c.x - s / 2, c.y - s / 2};
        b = {c.x + s / 2, c.y + s / 2};
    }
    ctx.place.upright(a, b);
    const float alpha =
        std::min(1.0f, dim) *
        (what.picture == UiPictures::Picture::Lock ? 1.0f : std::max(image.color.a, 0.0f));
    UiPictures::draw(*ctx.list, what, a, b, ctx.place.angle(), alpha);
}

void UiRenderer::drawWheel(const GameObject& disc, const Rect& r, Context& ctx, float dim) {
    const SpinWheel* wheel = disc.getComponent<SpinWheel>();
    const int segments =
        wheel && !wheel->prize.empty() ? static_cast<int>(wheel->prize.size()) : 12;
    const ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
    const Vec2 c = ctx.place.apply({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
    const float radius = std::min(b.x - a.x, b.y - a.y) * 0.5f * ctx.place.scale();
    // The win glows once the wheel has stopped on it.
    int lit = -1;
    if (wheel && !wheel->spinning && wheel->FireWorkEffect && wheel->FireWorkEffect->activeSelf())
        lit = wheel->itemNumber;
    UiPictures::drawWheel(*ctx.list, {c.x, c.y}, radius, ctx.place.angle(), segments, lit,
                          std::min(1.0f, dim));
    if (!wheel) return;
    // A coin or a machine on each slice, between its label and the rim.
    const float slice = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float ang =
            -std::numbers::pi_v<float> / 2 + slice * static_cast<float>(i) + ctx.place.angle();
        const ImVec2 p{c.x + radius * 0.84f * std::cos(ang), c.y + radius * 0.84f * std::sin(ang)};
        const float s = radius * 0.13f;
        const int prize = wheel->prize[static_cast<std::size_t>(i)];
        UiPictures::Named what;
        what.picture = prize >= 100               ? UiPictures::Picture::Coin
                       : prize == 5 || prize == 6 ? UiPictures::Picture::Drone
                                                  : UiPictures::Picture::Tractor;
        UiPictures::draw(*ctx.list, what, {p.x - s / 2, p.y - s / 2}, {p.x + s / 2, p.y + s / 2},
                         ang + std::numbers::pi_v<float> / 2, std::min(1.0f, dim));
    }
}

void UiRenderer::drawFireworks(const GameObject& object, const Rect& r, Context& ctx) {
    const ParticleSystem* effect = object.getComponent<ParticleSystem>();
    if (!effect || effect->kind != ParticleKind::Fireworks) return;
    fireworks_.update(*effect, r, ctx.screen.y, ctx.scale, dt_);
    fireworks_.draw(*ctx.list);
}

std::string UiRenderer::captionFor(std::string_view sprite) {
    std::string_view name = sprite;
    if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    for (std::string_view suffix :
         {"Button", "Btn", "Icon", "Sprite", "_button", "_btn", "_icon"}) {
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
            name.remove_suffix(suffix.size());
            break;
        }
    }
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '_' || c == '-') c = ' ';
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && !out.empty() && out.back() != ' ' &&
            !(name[i - 1] >= 'A' && name[i - 1] <= 'Z'))
            out += ' ';
        if (!out.empty() || c != ' ') out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

const std::string& UiRenderer::caption(const std::string& sprite) {
    if (auto it = captions_.find(sprite); it != captions_.end()) return it->second;
    const std::string_view term = ButtonCaptions::termFor(sprite);
    std::string words = term.empty()    ? captionFor(sprite)
                        : localization_ ? localization_->translate(term)
                                        : std::string(term);
    return captions_.emplace(sprite, std::move(words)).first->second;
}

const std::string* UiRenderer::captionShown(std::string_view sprite) const {
    const auto it = captions_.find(sprite);
    return it == captions_.end() ? nullptr : &it->second;
}

// A button without its picture: a plain face with a pictogram, or with its words when the
// picture has no pictogram. A chosen option (a picture named "..._selected") lights up.
bool UiRenderer::drawFace(const Image& image, const Rect& r, Context& ctx, float dim) {
    const ButtonIcons::Icon icon = ButtonIcons::iconFor(image.sprite);
    // A pictogram alone, words alone, or both: a picture with a term of its own carries its
    // pictogram at the left and its words beside it.
    const bool both =
        icon != ButtonIcons::Icon::None && !ButtonCaptions::termFor(image.sprite).empty();
    const std::string* words =
        icon == ButtonIcons::Icon::None || both ? &caption(image.sprite) : nullptr;
    if (words && words->empty()) return false;
    // The kit's face is already drawn: the pictogram or words go on it in an ink that stands
    // out from it, dark on a light face and light on a dark one.
    const Color face = faceColour(image);
    const float light = 0.3f * face.r + 0.59f * face.g + 0.11f * face.b;
    const bool darkInk = light > 0.62f || face.a < 0.5f;
    const ImU32 paper = colour(face, dim);
    const ImU32 ink = darkInk ? colour(Color{0.15f, 0.15f, 0.15f, 1}, dim)
                              : colour(Color{1.0f, 0.98f, 0.93f, 1}, dim);
    const ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
    if (!words) {
        ButtonIcons::draw(*ctx.list, icon, a, b, ink, paper);
        return true;
    }
    float textLeft = a.x;
    float textWidth = r.width;
    if (both) {
        const float side = std::min(b.y - a.y, (b.x - a.x) * 0.4f);
        ButtonIcons::draw(*ctx.list, icon, a, ImVec2{a.x + side, b.y}, ink, paper);
        textLeft = a.x + side;
        textWidth = std::max(1.0f, b.x - textLeft);
    }
    TextStyle style;
    style.pixelSize =
        std::clamp(static_cast<int>(std::min(r.height * 0.35f, 22.0f * ctx.scale)), 8, 64);
    // Beside a pictogram the words have less room: small enough that a word fits its line.
    if (both)
        style.pixelSize =
            std::max(8, std::min(style.pixelSize, static_cast<int>(textWidth * 0.22f)));
    style.wrapWidth = std::floor(textWidth * 0.9f);
    style.align = TextAlign::Center;
    style.visualRightToLeft = ctx.arabic && hasArabic(*words);
    const LabelCache::Label& label = labels_.get(*words, style);
    if (label.texture) {
        const float x = std::round((textLeft + b.x - static_cast<float>(label.width)) * 0.5f);
        const float y = std::round((a.y + b.y - static_cast<float>(label.height)) * 0.5f);
        ctx.list->AddImage(
            texId(label.texture), {x, y},
            {x + static_cast<float>(label.width), y + static_cast<float>(label.height)}, {0, 0},
            {1, 1}, ink);
    }
    return true;
}

void UiRenderer::drawImage(const Image& image, const Rect& r, Context& ctx, float dim,
                           bool captionless) {
    unsigned tex = sprites_.find(image.sprite);
    if (!tex && captionless && !image.sprite.empty() && r.height >= 12.0f &&
        lookOf(image.sprite, true, false) != Look::Picture && drawFace(image, r, ctx, dim))
        return;
    const float f = image.fillAmount();
    if (!tex && lookOf(image.sprite, false, false) == Look::Picture) {
        drawPicture(image, r, ctx, dim);
        return;
    }
    if (const ButtonIcons::Icon icon = ButtonIcons::iconFor(image.sprite);
        !tex && icon != ButtonIcons::Icon::None) {
        // A pictogram standing on its own, in the image's colour.
        ButtonIcons::draw(*ctx.list, icon, topLeft(r, ctx.screen.y), bottomRight(r, ctx.screen.y),
                          colour(image.color, dim), IM_COL32(0, 0, 0, 0));
        return;
    }
    if (!tex && (image.imageType != ImageType::Filled || f >= 1.0f) && ctx.place.angle() == 0.0f) {
        // A panel, a card or a backdrop: the kit's surface; what covers the screen stays flat.
        const bool cover = r.width >= ctx.screen.x * 0.95f && r.height >= ctx.screen.y * 0.95f;
        if (image.color.a > 0.0f)
            drawPanel(r, ctx, image.color, dim, !cover && r.width >= 24.0f && r.height >= 24.0f);
        return;
    }
    if (!tex) tex = sprites_.white();
    const ImU32 col = colour(image.color, dim);
    if ((col >> IM_COL32_A_SHIFT) == 0) return;
    ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
    if (image.preserveAspect && r.width > 0 && r.height > 0) {
        // Without the sprite's own size the best guess is square.
        const float s = std::min(r.width, r.height);
        const ImVec2 c{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
        a = {c.x - s / 2, c.y - s / 2};
        b = {c.x + s / 2, c.y + s / 2};
    }
    if (image.imageType != ImageType::Filled || f >= 1.0f) {
        quad(tex, Rect{a.x, ctx.screen.y - b.y, b.x - a.x, b.y - a.y}, ctx, {0, 0}, {1, 1}, col);
        return;
    }
    if (f <= 0.0f) return;
    const float w = b.x - a.x, h = b.y - a.y;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            if (image.fillOrigin == 1) {
                ctx.list->AddImage(texId(tex), {b.x - w * f, a.y}, b, {1 - f, 0}, {1, 1}, col);
            } else {
                ctx.list->AddImage(texId(tex), a, {a.x + w * f, b.y}, {0, 0}, {f, 1}, col);
            }
            return;
        case FillMethod::Vertical:
            if (image.fillOrigin == 1) {
                ctx.list->AddImage(texId(tex), a, {b.x, a.y + h * f}, {0, 0}, {1, f}, col);
            } else {
                ctx.list->AddImage(texId(tex), {a.x, b.y - h * f}, b, {0, 1 - f}, {1, 1}, col);
            }
            return;
        case FillMethod::Radial360: {
            // A pie from the origin edge, cut to the rectangle. Angles in screen space (y down),
            // where a growing angle turns clockwise.
            constexpr float deg = std::numbers::pi_v<float> / 180.0f;
            static constexpr float starts[4] = {90.0f, 0.0f, 270.0f, 180.0f};
            const float start = starts[std::clamp(image.fillOrigin, 0, 3)] * deg;
            const float sweep = f * 360.0f * deg * (image.fillClockwise ? 1.0f : -1.0f);
            const ImVec2 c{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
            const float radius = 0.5f * std::sqrt(w * w + h * h) + 1.0f;
            const int steps = std::max(2, static_cast<int>(std::ceil(f * 64.0f)));
            auto uv = [&](ImVec2 p) { return ImVec2{(p.x - a.x) / w, (p.y - a.y) / h}; };
            ctx.list->PushClipRect(a, b, true);
            ctx.list->PushTextureID(texId(tex));
            ctx.list->PrimReserve(steps * 3, steps * 3);
            for (int i = 0; i < steps; ++i) {
                const float t0 = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
                const float t1 =
                    start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
                const ImVec2 p0{c.x + radius * std::cos(t0), c.y + radius * std::sin(t0)};
                const ImVec2 p1{c.x + radius * std::cos(t1), c.y + radius * std::sin(t1)};
                ctx.list->PrimVtx(c, uv(c), col);
                ctx.list->PrimVtx(p0, uv(p0), col);
                ctx.list->PrimVtx(p1, uv(p1), col);
            }
            ctx.list->PopTextureID();
            ctx.list->PopClipRect();
            return;
        }
    }
}

void UiRenderer::drawText(const Text& text, const Rect& r, Context& ctx, float dim) {
    if (text.text.empty() || r.width <= 0.0f) return;
    TextStyle style;
    style.pixelSize = std::clamp(
        static_cast<int>(std::lround(static_cast<float>(text.fontSize) * ctx.scale)), 4, 256);
    style.wrapWidth = std::floor(r.width);
    style.bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
    style.italic =
        text.fontStyle == FontStyle::Italic || text.fontStyle == FontStyle::BoldAndItalic;
    const int column = static_cast<int>(text.alignment) % 3;
    style.align = column == 0   ? TextAlign::Left
                  : column == 1 ? TextAlign::Center
                                : TextAlign::Right;
    if (ctx.arabic) {
        style.visualRightToLeft = hasArabic(text.text);
        if (style.align == TextAlign::Left) style.align = TextAlign::Right;
    }
    // Words that would spill out of their box (a longer language, a narrow window) shrink to fit.
    const int wanted = style.pixelSize;
    style.pixelSize = TextFit::pixelSize(wanted, {r.width, r.height}, [&](int px) {
        TextStyle s = style;
        s.pixelSize = px;
        const LabelCache::Label& l = labels_.get(text.text, s);
        return Vec2{static_cast<float>(l.width), static_cast<float>(l.height)};
    });
    const LabelCache::Label& label = labels_.get(text.text, style);
    if (!label.texture) return;
    const ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
    const float lw = static_cast<float>(label.width), lh = static_cast<float>(label.height);
    float x = a.x;
    if (style.align == TextAlign::Center) x = (a.x + b.x - lw) * 0.5f;
    if (style.align == TextAlign::Right) x = b.x - lw;
    const int row = static_cast<int>(text.alignment) / 3;
    float y = a.y;
    if (row == 1) y = (a.y + b.y - lh) * 0.5f;
    if (row == 2) y = b.y - lh;
    x = std::round(x);
    y = std::round(y);
    // Light words straight over the land and sky (the timer, the tutorial's hint) stand on a
    // soft shadow, so they read over a bright field or a pale sky.
    const float light = 0.3f * text.color.r + 0.59f * text.color.g + 0.11f * text.color.b;
    if (!ctx.onFace && light > 0.6f && text.color.a > 0.5f) {
        // and lines of reading size on a faint pill of shade just their size (a title has a
        // plate of its own)
        const float padX = 12.0f * ctx.scale, padY = 3.0f * ctx.scale;
        const ImVec2 p0{x - padX, y - padY}, p1{x + lw + padX, y + lh + padY};
        if (ctx.place.identity() && text.fontSize <= 40)
            ctx.list->AddRectFilled(p0, p1, colour(Color{0.0f, 0.0f, 0.0f, 0.28f}, 1.0f, dim),
                                    (p1.y - p0.y) * 0.5f);
        const float d = std::max(1.0f, std::round(1.6f * ctx.scale));
        const unsigned shade = colour(Color{0.0f, 0.0f, 0.0f, 0.55f * text.color.a}, 1.0f);
        quad(label.texture, Rect{x + d, ctx.screen.y - (y + d + lh), lw, lh}, ctx, {0, 0}, {1, 1},
             shade);
        quad(label.texture, Rect{x, ctx.screen.y - (y + d * 0.6f + lh), lw, lh}, ctx, {0, 0},
             {1, 1}, shade);
    }
    quad(label.texture, Rect{x, ctx.screen.y - (y + lh), lw, lh}, ctx, {0, 0}, {1, 1},
         colour(text.color, dim));
}

void UiRenderer::drawToast(ImDrawList& list, const std::string* text, Vec2 screen) {
    if (!text || text->empty()) return;
    const float scale = std::min(screen.x / 1280.0f, screen.y / 720.0f);
    TextStyle style;
    style.pixelSize = std::max(8, static_cast<int>(std::lround(22.0f * scale)));
    style.wrapWidth = std::floor(screen.x * 0.7f);
    style.align = TextAlign::Center;
    style.visualRightToLeft = arabic_ && hasArabic(*text);
    const LabelCache::Label& label = labels_.get(*text, style);
    if (!label.texture) return;
    const float lw = static_cast<float>(label.width), lh = static_cast<float>(label.height);
    const float pad = 14.0f * scale;
    const float x = std::round((screen.x - lw) * 0.5f);
    const float y = std::round(screen.y * 0.82f - lh);
    list.AddRectFilled({x - pad, y - pad * 0.6f}, {x + lw + pad, y + lh + pad * 0.6f},
                       IM_COL32(30, 30, 30, 210), (lh + pad) * 0.5f);
    list.AddImage(texId(label.texture), {x, y}, {x + lw, y + lh}, {0, 0}, {1, 1}, IM_COL32_WHITE);
}

}  // namespace lv
