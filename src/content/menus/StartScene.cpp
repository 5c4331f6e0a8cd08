/*
 * Builds the opening screen and, over it, a hidden cover with the splash look. Both meet in one
 * GotOSplash component: the start button calls it by name, and it holds a pointer to the cover.
 */
#include "content/menus/StartScene.h"

#include "content/menus/MenuUi.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundations/GotOSplash.h"

namespace lv {

namespace {

// The splash screen's look, shared with the cover of later runs.
void splashLook(Scene& scene, GameObject& parent) {
    UiKit::cover(scene, parent, "SplashBackground", MenuUi::kGreen, "splash/background");
    UiKit::panel(scene, parent, "SplashLogo", {{0.5f, 0.5f}, {0.0f, 60.0f}, {420.0f, 240.0f}},
                 MenuUi::kCream, "splash/logo");
    // The logo spans y from 180 down to -60 and the title's box starts at -65, which leaves 5
    // units between them.
    UiKit::label(scene, parent, "SplashTitle", "Loamvale",
                 {{0.5f, 0.5f}, {0.0f, -110.0f}, {800.0f, 90.0f}}, 64);
}

}  // namespace

void buildStartScene(Scene& scene) {
    Canvas& canvas = UiKit::canvas(scene, "StartCanvas", 0);
    GameObject& root = canvas.gameObject();
    UiKit::cover(scene, root, "Background", MenuUi::kSky, "start/fields");
    UiKit::label(scene, root, "Title", "Loamvale", {{0.5f, 0.5f}, {0.0f, 140.0f}, {900.0f, 120.0f}},
                 84);
    UiKit::caption(scene, root, "Welcome", "Welcome to the farm",
                   {{0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 50.0f}}, 30);

    // Made before the button, which takes this object as its target. The button names the
    // component and method as strings, so renaming either in GotOSplash means changing them here
    // too.
    GameObject& logic = scene.createObject("GotOSplash");
    auto& gate = logic.addComponent<GotOSplash>();
    UiKit::button(scene, root, "StartButton", "Tap to start",
                  {{0.5f, 0.5f}, {0.0f, -120.0f}, {360.0f, 90.0f}}, MenuUi::kAmber, logic,
                  "GotOSplash", "UpdateScene");

    // Drawn above everything, hidden until a later run shows it.
    Canvas& coverCanvas = UiKit::canvas(scene, "FakeSplash", 50);
    splashLook(scene, coverCanvas.gameObject());
    coverCanvas.gameObject().setActive(false);
    gate.ffakeSplash = &coverCanvas.gameObject();
}

}  // namespace lv
