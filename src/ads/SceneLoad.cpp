#include "ads/SceneLoad.h"

#include "ads/AdsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"

namespace lv {

LV_REFLECT(SceneLoad)

void SceneLoad::reflect(TypeBuilder<SceneLoad>& t) {
    t.op("InitilizeAdaptivebanner", &SceneLoad::InitilizeAdaptivebanner)
        .op("DelayBanner", &SceneLoad::DelayBanner)
        .op("ShowInterstailAd", &SceneLoad::ShowInterstailAd)
        .op("SceneDelay", &SceneLoad::SceneDelay);
}

namespace {

AdsManager* ads(const char* step) {
    if (!AdsManager::instance)
        Log::warn(std::string("splash: no ad manager for ") + step + "; skipped");
    return AdsManager::instance;
}

}  // namespace

void SceneLoad::awake() {
    if (AdsManager* a = ads("Onbannerhidetop")) a->Onbannerhidetop();
    invoke("InitilizeAdaptivebanner", 0.3f);
    invoke("InitilizeAdaptivebanner", 0.5f);
    invoke("SceneDelay", 1.0f);
    invoke("DelayBanner", 1.5f);
    invoke("ShowInterstailAd", 5.6f);
}

void SceneLoad::onDestroy() {
    if (AdsManager* a = AdsManager::instance) a->HideAdaptiveBanner();
}

void SceneLoad::InitilizeAdaptivebanner() {
    if (AdsManager* a = ads("RequestAdaptiveBannerTop")) a->RequestAdaptiveBannerTop();
}

void SceneLoad::DelayBanner() {
    if (AdsManager* a = ads("ShowAdaptiveBanner")) a->ShowAdaptiveBanner();
}

void SceneLoad::ShowInterstailAd() {
    if (AdsManager* a = ads("OnShowInterstitialtwo")) a->OnShowInterstitialtwo();
}

void SceneLoad::SceneDelay() {
    engine().loadSceneAsync("MainMenu");
}

}  // namespace lv
