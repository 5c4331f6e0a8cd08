#include "content/menus/SplashScene.h"

#include "ads/AdsManager.h"
#include "ads/SceneLoad.h"
#include "content/ads/AdsManagerObject.h"
#include "content/menus/MenuUi.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundations/LoadingTime.h"

namespace lv {

void buildSplashScene(Scene& scene) {
    // The first ad manager of the run keeps itself across loads; a splash opened again (or
    // after the driver made the kept one) does not make a second.
    if (scene.engine().keptScene().findObjectOfType<AdsManager>(true) == nullptr)
        buildAdsManagerObject(scene);

    Canvas& canvas = UiKit::canvas(scene, "SplashCanvas", 0);
    GameObject& root = canvas.gameObject();
    UiKit::cover(scene, root, "SplashBackground", MenuUi::kGreen, "splash/background");
    // The badge is drawn square; a square place keeps the panel's tint from showing as a box
    // around it.
    Image& logo =
        UiKit::panel(scene, root, "SplashLogo", {{0.5f, 0.5f}, {0.0f, 90.0f}, {230.0f, 230.0f}},
                     MenuUi::kCream, "splash/logo");
    logo.raycastTarget = false;
    UiKit::label(scene, root, "SplashTitle", "Loamvale",
                 {{0.5f, 0.5f}, {0.0f, -80.0f}, {800.0f, 90.0f}}, 64);
    // The word sits above the bar and the percentage beside it, so the count never runs into
    // the word in any language.
    UiKit::caption(scene, root, "LoadingCaption", "Loading",
                   {{0.5f, 0.0f}, {0.0f, 112.0f}, {480.0f, 40.0f}}, 26);
    Image& track = UiKit::panel(scene, root, "LoadingBar",
                                {{0.5f, 0.0f}, {0.0f, 70.0f}, {480.0f, 30.0f}}, MenuUi::kDim);
    track.raycastTarget = false;
    Image& fill = UiKit::cover(scene, track.gameObject(), "LoadingBarFill", MenuUi::kGold);
    fill.raycastTarget = false;
    fill.imageType = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = 0;
    fill.setFillAmount(0.0f);
    Text& count = UiKit::label(scene, root, "LoadingCount", "0",
                               {{0.5f, 0.0f}, {290.0f, 65.0f}, {80.0f, 40.0f}}, 26,
                               TextAlignment::MiddleRight);
    UiKit::label(scene, root, "LoadingPercent", "%",
                 {{0.5f, 0.0f}, {345.0f, 65.0f}, {30.0f, 40.0f}}, 26, TextAlignment::MiddleLeft);
    auto& loading = root.addComponent<LoadingTime>();
    loading.Speed = 1.5f;
    loading.LoadingText = &count;
    loading.Bar = &fill;

    scene.createObject("SceneLoad").addComponent<SceneLoad>();
}

}  // namespace lv
