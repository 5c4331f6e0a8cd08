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

// Widget builders shared by every screen, laid out in the canvas's 1280 x 720 reference
// pixels. `anchor` is both the anchor point in the parent and the widget's pivot: (0, 1) pins
// the top-left corner, (0.5, 0) the bottom centre, so a widget keeps its distance to its edge
// when a 4:3 window narrows the screen. Captions are bound to terms named by their English
// words, so they follow the language.
struct UiKit {
    struct Place {
        Vec2 anchor;
        Vec2 position;
        Vec2 size;
    };

    static constexpr Color kCream{0.98f, 0.95f, 0.86f, 1.0f};
    static constexpr Color kGold{1.0f, 0.84f, 0.20f, 1.0f};

    // A root canvas (or a canvas under `parent`), stretched over its parent.
    static Canvas& canvas(Scene& scene, const std::string& name, int sortingOrder,
                          GameObject* parent = nullptr);
    // A full-size cover of its parent.
    static Image& cover(Scene& scene, GameObject& parent, const std::string& name, Color color,
                        const std::string& sprite = {});
    static Image& panel(Scene& scene, GameObject& parent, const std::string& name, Place place,
                        Color color, const std::string& sprite = {});
    // A label showing `text` as it is: numbers, names, and texts a component writes.
    static Text& label(Scene& scene, GameObject& parent, const std::string& name,
                       const std::string& text, Place place, int fontSize,
                       TextAlignment alignment = TextAlignment::MiddleCenter, Color color = kCream);
    // A label translated from the term `term` (its English words).
    static Text& caption(Scene& scene, GameObject& parent, const std::string& name,
                         const std::string& term, Place place, int fontSize,
                         TextAlignment alignment = TextAlignment::MiddleCenter,
                         Color color = kCream);
    // A button with a term-bound caption, calling `operation` of `component` on `target`; an
    // empty caption makes an icon button, an empty operation a button bound later.
    static Button& button(Scene& scene, GameObject& parent, const std::string& name,
                          const std::string& captionTerm, Place place, Color color,
                          GameObject& target, const std::string& component,
                          const std::string& operation, const std::string& sprite = {});
    // A button whose caption is a sign, not a word ("<", ">"): shown as it is.
    static Button& signButton(Scene& scene, GameObject& parent, const std::string& name,
                              const std::string& sign, Place place, Color color, GameObject& target,
                              const std::string& component, const std::string& operation);
    // The caption label of a button made here.
    static Text& captionOf(Button& button);
    // A switch whose change calls `operation` of `component` on `target`.
    static Toggle& toggle(Scene& scene, GameObject& parent, const std::string& name,
                          const std::string& captionTerm, Place place, Color back, Color mark,
                          GameObject& target, const std::string& component,
                          const std::string& operation);
};

}  // namespace lv
