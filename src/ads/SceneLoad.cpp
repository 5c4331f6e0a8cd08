/*
 * Runs the splash as a timetable of named calls set up in awake: banner requests, the move to the
 * main menu, then the banner and interstitial. The ad steps go through AdsCalls to AdsManager, and
 * onDestroy hides the adaptive banner.
 */
#include "ads/SceneLoad.h"

#include "ads/AdsCalls.h"
#include "ads/AdsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(SceneLoad)

void SceneLoad::reflect(TypeBuilder<SceneLoad>& t) {
    t.op(LV_MEMBER(SceneLoad, InitilizeAdaptivebanner))
        .op(LV_MEMBER(SceneLoad, DelayBanner))
        .op(LV_MEMBER(SceneLoad, ShowInterstailAd))
        .op(LV_MEMBER(SceneLoad, SceneDelay));
}

void SceneLoad::awake() {
    AdsCalls::call("splash", &AdsManager::Onbannerhidetop);
    invoke("InitilizeAdaptivebanner", 0.3f);
    invoke("InitilizeAdaptivebanner", 0.5f);
    // With the menu requested at 1.0 s, the interstitial at 5.6 s runs only if the splash lasts
    // another 4.6 s.
    invoke("SceneDelay", 1.0f);
    invoke("DelayBanner", 1.5f);
    invoke("ShowInterstailAd", 5.6f);
}

void SceneLoad::onDestroy() {
    AdsCalls::call("splash", &AdsManager::HideAdaptiveBanner);
}

void SceneLoad::InitilizeAdaptivebanner() {
    AdsCalls::call("splash", &AdsManager::RequestAdaptiveBannerTop);
}

void SceneLoad::DelayBanner() {
    AdsCalls::call("splash", &AdsManager::ShowAdaptiveBanner);
}

void SceneLoad::ShowInterstailAd() {
    AdsCalls::call("splash", &AdsManager::OnShowInterstitialtwo);
}

void SceneLoad::SceneDelay() {
    engine().loadSceneAsync("MainMenu");
}

}  // namespace lv
