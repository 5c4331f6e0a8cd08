/*
 * Lays out a canvas with one native ad panel at its right side and hands the panel's parts to a
 * NativeAdsMAnager. Parents are made before their children, because each widget needs its parent's
 * object, and the manager comes last, when there is a pointer for each of its fields. It sits on
 * the canvas and not on the panel, so switching the panel off does not switch off the manager's
 * own object.
 */
#include "content/ads/AdsSandboxScene.h"

#include "ads/NativeAdsMAnager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace lv {

namespace {

// Makes a child of parent with its layout already placed, and returns the object so that the
// caller can add the Image or Text in the same expression.
GameObject& widget(Scene& scene, const char* name, GameObject& parent, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<RectLayout>().place(anchor, position, size);
    return o;
}

}  // namespace

void buildAdsSandboxScene(Scene& scene) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectLayout>().stretch();

    GameObject& panel =
        widget(scene, "NativePanel", canvas, {1.0f, 0.5f}, {-180.0f, 0.0f}, {340.0f, 420.0f});
    panel.addComponent<Image>().color = Color{0.96f, 0.94f, 0.88f, 1.0f};
    auto& body = widget(scene, "MainImage", panel, {0.5f, 1.0f}, {0.0f, -130.0f}, {320.0f, 180.0f})
                     .addComponent<Image>();
    // The icon and the AdChoices mark are kept both as object and as image, since the manager
    // takes a pointer to each.
    GameObject& iconObject =
        widget(scene, "Icon", panel, {0.0f, 1.0f}, {40.0f, -260.0f}, {56.0f, 56.0f});
    auto& iconImage = iconObject.addComponent<Image>();
    GameObject& choices =
        widget(scene, "AdChoices", panel, {1.0f, 1.0f}, {-14.0f, -14.0f}, {20.0f, 20.0f});
    auto& choicesImage = choices.addComponent<Image>();
    auto& headline =
        widget(scene, "Headline", panel, {0.5f, 1.0f}, {30.0f, -250.0f}, {240.0f, 30.0f})
            .addComponent<Text>();
    headline.fontSize = 18;
    auto& bodyText = widget(scene, "Body", panel, {0.5f, 1.0f}, {30.0f, -290.0f}, {240.0f, 50.0f})
                         .addComponent<Text>();
    GameObject& cta =
        widget(scene, "CallToAction", panel, {0.5f, 0.0f}, {0.0f, 40.0f}, {200.0f, 50.0f});
    cta.addComponent<Image>().color = Color{0.2f, 0.55f, 0.25f, 1.0f};
    // A child of the button, the same 200 by 50 in size and anchored at its middle, so the centred
    // text lies over the button's picture.
    auto& ctaText = widget(scene, "Label", cta, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 50.0f})
                        .addComponent<Text>();
    ctaText.alignment = TextAlignment::MiddleCenter;
    ctaText.color = Color::white();

    auto& native = canvas.addComponent<NativeAdsMAnager>();
    native.NativePanelgo = &panel;
    native.imagemainbody = &body;
    native.imageicon = &iconImage;
    native.imageadchoice = &choicesImage;
    native.headlinetxt = &headline;
    native.bodytxt = &bodyText;
    native.CallToActionText = &ctaText;
    native.icon = &iconObject;
    native.adchoicebtnobjectgo = &choices;
    native.calltoactionbtnobjectgo = &cta;
}

}  // namespace lv
