/*
 * Assembles widgets from scene objects, each given a RectLayout and then the component that draws
 * or reacts. The larger builders stack on the smaller: a button is a panel with a Button and a
 * caption on it, a toggle is a panel with a check mark and a caption. Clicks and changes are bound
 * by component and operation name on a target object. A button's caption is made as its first
 * child, and captionOf depends on that.
 */
#include "content/ui/UiKit.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Toggle.h"

namespace lv {

namespace {

// Tall buttons get the larger caption; small ones keep their words inside the face.
int captionSizeFor(Vec2 size) {
    // Only the height counts: a wide button 60 high still gets 22, one exactly 70 high gets 28.
    return size.y >= 70.0f ? 28 : 22;
}

}  // namespace

Canvas& UiKit::canvas(Scene& scene, const std::string& name, int sortingOrder, GameObject* parent) {
    GameObject& o = scene.createObject(name, parent);
    o.addComponent<RectLayout>().stretch();
    auto& c = o.addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

Image& UiKit::cover(Scene& scene, GameObject& parent, const std::string& name, Color color,
                    const std::string& sprite) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<RectLayout>().stretch();
    auto& image = o.addComponent<Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

Image& UiKit::panel(Scene& scene, GameObject& parent, const std::string& name, Place place,
                    Color color, const std::string& sprite) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<RectLayout>().place(place.anchor, place.position, place.size);
    auto& image = o.addComponent<Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

Text& UiKit::label(Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& text, Place place, int fontSize, TextAlignment alignment,
                   Color color) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<RectLayout>().place(place.anchor, place.position, place.size);
    auto& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.color = color;
    // A caption covers the whole face of its button, so it must not become the pointer's target in
    // the button's place.
    t.raycastTarget = false;
    return t;
}

Text& UiKit::caption(Scene& scene, GameObject& parent, const std::string& name,
                     const std::string& term, Place place, int fontSize, TextAlignment alignment,
                     Color color) {
    Text& t = label(scene, parent, name, term, place, fontSize, alignment, color);
    // The text already holds the term itself, so the label has readable words before any
    // translation replaces them.
    t.term = term;
    return t;
}

Button& UiKit::button(Scene& scene, GameObject& parent, const std::string& name,
                      const std::string& captionTerm, Place place, Color color, GameObject& target,
                      const std::string& component, const std::string& operation,
                      const std::string& sprite) {
    Image& face = panel(scene, parent, name, place, color, sprite);
    GameObject& o = face.gameObject();
    auto& b = o.addComponent<Button>();
    // With an empty operation nothing is bound, and target and component go unused.
    if (!operation.empty()) b.onClick.add(target, component, operation);
    if (!captionTerm.empty()) {
        // Centred with the button's own size, the caption fills the face exactly.
        caption(scene, o, name + "Caption", captionTerm, {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size},
                captionSizeFor(place.size));
    }
    return b;
}

Button& UiKit::signButton(Scene& scene, GameObject& parent, const std::string& name,
                          const std::string& sign, Place place, Color color, GameObject& target,
                          const std::string& component, const std::string& operation) {
    // The empty caption keeps button from adding a child, so the sign's label becomes the first
    // one, where captionOf looks. Using label rather than caption leaves the term unset, and the
    // sign stays the same in every language.
    Button& b = button(scene, parent, name, "", place, color, target, component, operation);
    label(scene, b.gameObject(), name + "Caption", sign, {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size},
          captionSizeFor(place.size));
    return b;
}

Text& UiKit::captionOf(Button& button) {
    // Call this only for a button made with a caption or a sign: an icon button has no caption
    // child to find.
    return *button.gameObject().child(0)->getComponent<Text>();
}

Toggle& UiKit::toggle(Scene& scene, GameObject& parent, const std::string& name,
                      const std::string& captionTerm, Place place, Color back, Color markColor,
                      GameObject& target, const std::string& component,
                      const std::string& operation) {
    Image& face = panel(scene, parent, name, place, back, "ui/toggle_back");
    GameObject& o = face.gameObject();
    auto& t = o.addComponent<Toggle>();
    // Unlike button, this binds without testing for an empty operation, so callers must name a
    // real one.
    t.onValueChanged.add(target, component, operation);
    // The mark is a square with 8 pixels free above, below and to its left, so a toggle 300 by 60
    // gets one of 44 by 44. The toggle must be taller than 16 for any mark to remain.
    Image& mark = panel(scene, o, name + "Check",
                        {{0.0f, 0.5f}, {8.0f, 0.0f}, {place.size.y - 16.0f, place.size.y - 16.0f}},
                        markColor, "ui/toggle_check");
    t.graphic = &mark.gameObject();
    // In that same toggle the caption is 230 wide and runs from 60 to 290, clear of the mark,
    // which ends at 52.
    caption(scene, o, name + "Caption", captionTerm,
            {{1.0f, 0.5f}, {-10.0f, 0.0f}, {place.size.x - place.size.y - 10.0f, place.size.y}}, 24,
            TextAlignment::MiddleRight);
    return t;
}

}  // namespace lv
