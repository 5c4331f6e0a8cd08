#pragma once

#include "engine/core/Component.h"

namespace lv {

// The splash scene: hides the top banner, warms up the adaptive banner and passes on to the main
// menu after a second. The banner and interstitial steps are scheduled on this component, so they
// are dropped if the main menu is already up when they fall due.
class SceneLoad : public Component {
    LV_COMPONENT(SceneLoad)
public:
    void InitilizeAdaptivebanner();
    void DelayBanner();
    void ShowInterstailAd();
    void SceneDelay();

    void awake() override;
    void onDestroy() override;
};

}  // namespace lv
