#include "content/menus/SplashScene.h"

#include "ads/AdsManager.h"
#include "ads/SceneLoad.h"
#include "content/ads/AdsManagerObject.h"
#include "content/menus/MenuUi.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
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
    UiKit::panel(scene, root, "SplashLogo", {{0.5f, 0.5f}, {0.0f, 60.0f}, {420.0f, 240.0f}},
                 MenuUi::kCream, "splash/logo");
    UiKit::label(scene, root, "SplashTitle", "Loamvale",
                 {{0.5f, 0.5f}, {0.0f, -110.0f}, {800.0f, 90.0f}}, 64);
    UiKit::caption(scene, root, "LoadingCaption", "Loading",
                   {{0.5f, 0.0f}, {-40.0f, 60.0f}, {300.0f, 40.0f}}, 26,
                   TextAlignment::MiddleRight);
    Text& count = UiKit::label(scene, root, "LoadingCount", "0",
                               {{0.5f, 0.0f}, {70.0f, 60.0f}, {120.0f, 40.0f}}, 26,
                               TextAlignment::MiddleLeft);
    auto& loading = root.addComponent<LoadingTime>();
    loading.Speed = 1.5f;
    loading.LoadingText = &count;

    scene.createObject("SceneLoad").addComponent<SceneLoad>();
}

}  // namespace lv
