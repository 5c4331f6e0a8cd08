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

// Small builders for the garage screens' widgets, laid out in the canvas's 1280 x 720
// reference pixels. `anchor` is both the anchor point in the parent and the widget's pivot
// (RectLayout::place): (0, 1) pins the top-left corner, (0.5, 0) the bottom centre.
struct GarageUi {
    struct Place {
        Vec2 anchor;
        Vec2 position;
        Vec2 size;
    };

    // Colours shared by the garage screens.
    static constexpr Color kPanel{0.10f, 0.13f, 0.10f, 0.82f};
    static constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.65f};
    static constexpr Color kGreen{0.24f, 0.62f, 0.24f, 1.0f};
    static constexpr Color kAmber{0.93f, 0.63f, 0.13f, 1.0f};
    static constexpr Color kGrey{0.35f, 0.38f, 0.35f, 1.0f};
    static constexpr Color kBlue{0.20f, 0.45f, 0.80f, 1.0f};
    static constexpr Color kRed{0.75f, 0.22f, 0.18f, 1.0f};
    static constexpr Color kCream{0.98f, 0.95f, 0.86f, 1.0f};
    static constexpr Color kGold{1.0f, 0.84f, 0.20f, 1.0f};

    static Canvas& canvas(Scene& scene, const std::string& name, int sortingOrder);
    // The cover over everything while a scene is pending, with its counting figure; shown.
    static GameObject& loadingPanel(Scene& scene);
    // A full-size cover of its parent.
    static Image& cover(Scene& scene, GameObject& parent, const std::string& name, Color color);
    static Image& panel(Scene& scene, GameObject& parent, const std::string& name, Place place, Color color);
    static Text& label(Scene& scene, GameObject& parent, const std::string& name, const std::string& text, Place place,
                       int fontSize, TextAlignment alignment = TextAlignment::MiddleCenter,
                       Color color = kCream);
    // A button with its caption as a child label, calling `operation` of class `component` on
    // `target` when clicked.
    static Button& button(Scene& scene, GameObject& parent, const std::string& name, const std::string& caption,
                          Place place, Color color, GameObject& target, const std::string& component,
                          const std::string& operation);
    // The caption label of a button made by button().
    static Text& caption(Button& button);
};

}  // namespace lv
