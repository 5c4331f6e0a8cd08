#include "content/garage/GarageUi.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "foundations/LoadingTime.h"

namespace lv {

Canvas& GarageUi::canvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& o = scene.createObject(name);
    o.addComponent<RectLayout>().stretch();
    auto& c = o.addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

GameObject& GarageUi::loadingPanel(Scene& scene) {
    Canvas& top = canvas(scene, "LoadingCanvas", 10);
    Image& panel = cover(scene, top.gameObject(), "LoadingPanel", Color{0.08f, 0.12f, 0.08f, 1.0f});
    GameObject& o = panel.gameObject();
    label(scene, o, "LoadingText", "Loading...", {{0.5f, 0.5f}, {0, 30}, {600, 80}}, 44);
    auto& count = o.addComponent<LoadingTime>();
    // About a hundred by the time the longest wait (10.6 s at 60 frames a second) is over.
    count.Speed = 0.16f;
    count.LoadingText = &label(scene, o, "LoadingCount", "0", {{0.5f, 0.5f}, {0, -40}, {300, 60}}, 36,
                               TextAlignment::MiddleCenter, kGold);
    return o;
}

Image& GarageUi::cover(Scene& scene, GameObject& parent, const std::string& name, Color color) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<RectLayout>().stretch();
    auto& image = o.addComponent<Image>();
    image.color = color;
    return image;
}

Image& GarageUi::panel(Scene& scene, GameObject& parent, const std::string& name, Place place, Color color) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<RectLayout>().place(place.anchor, place.position, place.size);
    auto& image = o.addComponent<Image>();
    image.color = color;
    return image;
}

Text& GarageUi::label(Scene& scene, GameObject& parent, const std::string& name, const std::string& text, Place place,
                      int fontSize, TextAlignment alignment, Color color) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<RectLayout>().place(place.anchor, place.position, place.size);
    auto& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.color = color;
    t.raycastTarget = false;
    return t;
}

Button& GarageUi::button(Scene& scene, GameObject& parent, const std::string& name, const std::string& caption,
                         Place place, Color color, GameObject& target, const std::string& component,
                         const std::string& operation) {
    Image& face = panel(scene, parent, name, place, color);
    GameObject& o = face.gameObject();
    auto& b = o.addComponent<Button>();
    b.onClick.add(target, component, operation);
    Text& text = label(scene, o, name + "Caption", caption, {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size}, 26);
    text.color = kCream;
    return b;
}

Text& GarageUi::caption(Button& button) { return *button.gameObject().child(0)->getComponent<Text>(); }

}  // namespace lv
