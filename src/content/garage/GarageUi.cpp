#include "content/garage/GarageUi.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundations/LoadingTime.h"

namespace lv {

GameObject& GarageUi::loadingPanel(Scene& scene) {
    Canvas& top = UiKit::canvas(scene, "LoadingCanvas", 10);
    Image& panel =
        UiKit::cover(scene, top.gameObject(), "LoadingPanel", Color{0.08f, 0.12f, 0.08f, 1.0f});
    GameObject& o = panel.gameObject();
    UiKit::caption(scene, o, "LoadingText", "Loading", {{0.5f, 0.5f}, {0, 30}, {600, 80}}, 44);
    auto& count = o.addComponent<LoadingTime>();
    // About a hundred by the time the longest wait (10.6 s at 60 frames a second) is over.
    count.Speed = 0.16f;
    count.LoadingText =
        &UiKit::label(scene, o, "LoadingCount", "0", {{0.5f, 0.5f}, {0, -40}, {300, 60}}, 36,
                      TextAlignment::MiddleCenter, kGold);
    return o;
}

}  // namespace lv
