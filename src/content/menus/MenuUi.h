#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace lv {

class Button;
class Canvas;
class GameObject;
class Image;
class Scene;
class Toggle;

// Widget builders for the menu screens, laid out in the canvas's 1280 x 720 reference pixels.
// `anchor` is both the anchor point in the parent and the widget's pivot: (0, 1) pins the
// top-left corner, (0.5, 0) the bottom centre. Captions are bound to terms named by their
// English words, so they follow the language once the language source has them.
struct MenuUi {
    struct Place {
        Vec2 anchor;
        Vec2 position;
        Vec2 size;
    };

    static constexpr Color kPanel{0.09f, 0.16f, 0.10f, 0.90f};
    static constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.70f};
    static constexpr Color kGreen{0.26f, 0.60f, 0.22f, 1.0f};
    static constexpr Color kAmber{0.94f, 0.62f, 0.12f, 1.0f};
    static constexpr Color kGrey{0.36f, 0.38f, 0.36f, 1.0f};
    static constexpr Color kBlue{0.21f, 0.45f, 0.78f, 1.0f};
    static constexpr Color kRed{0.76f, 0.22f, 0.18f, 1.0f};
    static constexpr Color kCream{0.98f, 0.95f, 0.86f, 1.0f};
    static constexpr Color kGold{1.0f, 0.84f, 0.20f, 1.0f};
    static constexpr Color kSky{0.52f, 0.74f, 0.90f, 1.0f};
    static constexpr Color kSoil{0.45f, 0.31f, 0.18f, 1.0f};

    // A root canvas (or a canvas under `parent`), stretched over its parent.
    static Canvas& canvas(Scene& scene, const std::string& name, int sortingOrder,
                          GameObject* parent = nullptr);
    static Image& cover(Scene& scene, GameObject& parent, const std::string& name, Color color,
                        const std::string& sprite = {});
    static Image& panel(Scene& scene, GameObject& parent, const std::string& name, Place place,
                        Color color, const std::string& sprite = {});
    // A label showing `text` as it is.
    static Text& label(Scene& scene, GameObject& parent, const std::string& name,
                       const std::string& text, Place place, int fontSize,
                       TextAlignment alignment = TextAlignment::MiddleCenter, Color color = kCream);
    // A label translated from the term `term` (its English words).
    static Text& caption(Scene& scene, GameObject& parent, const std::string& name,
                         const std::string& term, Place place, int fontSize,
                         TextAlignment alignment = TextAlignment::MiddleCenter,
                         Color color = kCream);
    // A button with a caption, calling `operation` of `component` on `target`; an empty caption
    // makes an icon button.
    static Button& button(Scene& scene, GameObject& parent, const std::string& name,
                          const std::string& captionTerm, Place place, Color color,
                          GameObject& target, const std::string& component,
                          const std::string& operation, const std::string& sprite = {});
    // A switch whose change calls `operation` of `component` on `target`.
    static Toggle& toggle(Scene& scene, GameObject& parent, const std::string& name,
                          const std::string& captionTerm, Place place, GameObject& target,
                          const std::string& component, const std::string& operation);
};

}  // namespace lv
