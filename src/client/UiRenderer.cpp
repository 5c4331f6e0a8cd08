#include "client/UiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/ButtonCaptions.h"
#include "client/ButtonIcons.h"
#include "client/LabelCache.h"
#include "client/TextureLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/Platform.h"
#include "platform/localization/Localization.h"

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

}  // namespace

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
}

void UiRenderer::walk(GameObject& object, Context& ctx) {
    if (!object.activeSelf()) return;
    if (const Canvas* c = object.getComponent<Canvas>(); c && !c->enabled()) return;
    if (std::find(hiddenGraphics_.begin(), hiddenGraphics_.end(), &object) != hiddenGraphics_.end())
        return;

    if (const RectLayout* layout = object.getComponent<RectLayout>()) {
        const Rect r = layout->worldRect(ctx.screen);
        const Button* button = object.getComponent<Button>();
        const Toggle* toggle = object.getComponent<Toggle>();
        const Slider* slider = object.getComponent<Slider>();
        const Image* image = object.getComponent<Image>();
        const Text* text = object.getComponent<Text>();
        // A control's own look dims while it cannot be worked, and brightens under the pointer.
        float dim = 1.0f;
        const Selectable* control = button   ? static_cast<const Selectable*>(button)
                                    : toggle ? static_cast<const Selectable*>(toggle)
                                             : static_cast<const Selectable*>(slider);
        if (control) {
            if (!control->canInteract()) {
                dim = 0.55f;
            } else if (r.contains(ctx.mouse)) {
                dim = ctx.mouseDown ? 0.8f : 1.1f;
            }
        }
        const ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
        if (image && image->enabled()) {
            drawImage(*image, r, ctx, dim, button && !object.getComponentInChildren<Text>());
        } else if (button) {
            // A button the scene gave no picture still has to be seen.
            ctx.list->AddRectFilled(a, b, colour(Color{0.85f, 0.85f, 0.85f, 1.0f}, dim),
                                    6.0f * ctx.scale);
        }
        if (toggle) {
            if (toggle->graphic && !toggle->isOn()) hiddenGraphics_.push_back(toggle->graphic);
            if (!toggle->graphic) {
                // A plain box with a tick, left in its rectangle.
                const float s = std::min(r.width, r.height) * 0.8f;
                const ImVec2 c0{a.x + 2, (a.y + b.y - s) * 0.5f};
                const ImVec2 c1{c0.x + s, c0.y + s};
                ctx.list->AddRectFilled(c0, c1, colour(Color::white(), dim), 3);
                ctx.list->AddRect(c0, c1, colour(Color{0.2f, 0.2f, 0.2f, 1}, dim), 3, 0, 2);
                if (toggle->isOn()) {
                    ctx.list->AddLine({c0.x + s * 0.2f, c0.y + s * 0.5f},
                                      {c0.x + s * 0.45f, c0.y + s * 0.75f},
                                      colour(Color{0.1f, 0.5f, 0.1f, 1}, dim), s * 0.12f);
                    ctx.list->AddLine({c0.x + s * 0.45f, c0.y + s * 0.75f},
                                      {c0.x + s * 0.8f, c0.y + s * 0.25f},
                                      colour(Color{0.1f, 0.5f, 0.1f, 1}, dim), s * 0.12f);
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
            ctx.list->AddCircleFilled({hx, cy}, std::max(6.0f, r.height * 0.45f),
                                      colour(Color::white(), dim));
        }
        if (text && text->enabled()) {
            drawText(*text, r, ctx, dim);
        }
        ++widgets_;
    }
    for (GameObject* child : object.children()) walk(*child, ctx);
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
    const std::string* words = icon == ButtonIcons::Icon::None ? &caption(image.sprite) : nullptr;
    if (words && words->empty()) return false;
    const bool chosen = std::string_view(image.sprite).ends_with("_selected");
    const Color face = chosen ? Color{1.0f, 0.84f, 0.32f, 1.0f} : Color{0.92f, 0.92f, 0.9f, 1.0f};
    const ImU32 paper = colour(face, dim), ink = colour(Color{0.15f, 0.15f, 0.15f, 1}, dim);
    const ImVec2 a = topLeft(r, ctx.screen.y), b = bottomRight(r, ctx.screen.y);
    ctx.list->AddRectFilled(a, b, colour(face, dim, 0.9f), 8.0f * ctx.scale);
    if (!words) {
        ButtonIcons::draw(*ctx.list, icon, a, b, ink, paper);
        return true;
    }
    TextStyle style;
    style.pixelSize =
        std::clamp(static_cast<int>(std::min(r.height * 0.35f, 22.0f * ctx.scale)), 8, 64);
    style.wrapWidth = std::floor(r.width * 0.9f);
    style.align = TextAlign::Center;
    style.visualRightToLeft = ctx.arabic && hasArabic(*words);
    const LabelCache::Label& label = labels_.get(*words, style);
    if (label.texture) {
        const float x = std::round((a.x + b.x - static_cast<float>(label.width)) * 0.5f);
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
        drawFace(image, r, ctx, dim))
        return;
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
    const float f = image.fillAmount();
    if (image.imageType != ImageType::Filled || f >= 1.0f) {
        ctx.list->AddImage(texId(tex), a, b, {0, 0}, {1, 1}, col);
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
    ctx.list->AddImage(texId(label.texture), {x, y}, {x + lw, y + lh}, {0, 0}, {1, 1},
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
