/*
 * Loads one native ad when the component wakes and shows it in a panel that stays hidden until
 * then. The loader's callback only stores the ad and raises a flag; the next update() lowers the
 * flag, fills the panel's pictures and texts, and registers its objects with the ad. The callback
 * reaches the component through a weak pointer to a shared cell, which the destructor clears, so
 * an ad that arrives late is dropped.
 */
#include "ads/NativeAdsMAnager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/ads/AdsPlatform.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/PrimaryAdsSdk.h"
#include "platform/settings/Settings.h"

namespace lv {

LV_REFLECT(NativeAdsMAnager)
void NativeAdsMAnager::reflect(TypeBuilder<NativeAdsMAnager>& t) {
    t.field(LV_MEMBER(NativeAdsMAnager, NativePanelgo))
        .field(LV_MEMBER(NativeAdsMAnager, imagemainbody))
        .field(LV_MEMBER(NativeAdsMAnager, imageicon))
        .field(LV_MEMBER(NativeAdsMAnager, imageadchoice))
        .field(LV_MEMBER(NativeAdsMAnager, headlinetxt))
        .field(LV_MEMBER(NativeAdsMAnager, bodytxt))
        .field(LV_MEMBER(NativeAdsMAnager, CallToActionText))
        .field(LV_MEMBER(NativeAdsMAnager, icon))
        .field(LV_MEMBER(NativeAdsMAnager, adchoicebtnobjectgo))
        .field(LV_MEMBER(NativeAdsMAnager, calltoactionbtnobjectgo))
        .field(LV_MEMBER(NativeAdsMAnager, unifiedNativeAdLoaded));
    // Read-only from outside: reading gives the stored ad's headline, or an empty string before
    // one arrives, and the setter refuses every value.
    t.property(
        "nativeAd",
        [](const NativeAdsMAnager& m) { return m.nativeAd ? m.nativeAd->headline : std::string(); },
        [](NativeAdsMAnager&, const Value&) { return false; });
}

// Only the scene references are copied. The ad, the flag, the loader and self_ are left out: with
// a shared cell, destroying either object would cut off the other's callback.
NativeAdsMAnager::NativeAdsMAnager(const NativeAdsMAnager& other)
    : Component(other),
      NativePanelgo(other.NativePanelgo),
      imagemainbody(other.imagemainbody),
      imageicon(other.imageicon),
      imageadchoice(other.imageadchoice),
      headlinetxt(other.headlinetxt),
      bodytxt(other.bodytxt),
      CallToActionText(other.CallToActionText),
      icon(other.icon),
      adchoicebtnobjectgo(other.adchoicebtnobjectgo),
      calltoactionbtnobjectgo(other.calltoactionbtnobjectgo) {}

NativeAdsMAnager::~NativeAdsMAnager() {
    *self_ = nullptr;
}

void NativeAdsMAnager::awake() {
    // Hidden before the service check, so the early return below also leaves the panel hidden.
    if (NativePanelgo) NativePanelgo->setActive(false);
    Platform* p = Platform::find(engine());
    if (!p || !p->ads) {
        Log::warn("no ads service: the native ad panel stays hidden");
        return;
    }
    const std::string unit = p->settings ? p->settings->getString(kNativeUnit) : std::string();
    loader_ = p->ads->primary().CreateAdLoader(unit);
    std::weak_ptr<NativeAdsMAnager*> weak = self_;
    // Added before LoadAd, so that even a load that finishes at once finds its handler.
    loader_->OnUnifiedNativeAdLoaded.add([weak](std::shared_ptr<NativeAd> ad) {
        if (auto self = weak.lock(); self && *self)
            (*self)->HandleUnifiedNativeAdLoaded(std::move(ad));
    });
    loader_->LoadAd(AdRequest{});
}

void NativeAdsMAnager::HandleUnifiedNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
    nativeAd = std::move(ad);
    unifiedNativeAdLoaded = true;
}

void NativeAdsMAnager::update() {
    if (!unifiedNativeAdLoaded) return;
    // Lowered before the null check, so each raised flag is handled once and a null ad does not
    // bring update() back here every frame.
    unifiedNativeAdLoaded = false;
    if (!nativeAd) return;
    if (NativePanelgo) NativePanelgo->setActive(true);
    const auto& images = nativeAd->GetImageTextures();
    // Only the first image is used; with none, the sprite is emptied so that no earlier picture
    // stays.
    if (imagemainbody) imagemainbody->sprite = images.empty() ? std::string() : images.front();
    if (imageicon) imageicon->sprite = nativeAd->GetIconTexture();
    if (imageadchoice) imageadchoice->sprite = nativeAd->GetAdChoicesLogoTexture();
    if (CallToActionText) CallToActionText->text = nativeAd->GetCallToActionText();
    if (bodytxt) bodytxt->text = nativeAd->GetBodyText();
    if (headlinetxt) headlinetxt->text = nativeAd->GetHeadlineText();
    // A registration that returns false is only logged: the panel stays visible and the remaining
    // objects are still tried.
    if (!nativeAd->RegisterIconImageGameObject(icon))
        Log::info("native ad: no icon object to register");
    if (!nativeAd->RegisterAdChoicesLogoGameObject(adchoicebtnobjectgo)) {
        Log::info("native ad: no ad-choices object to register");
    }
    if (!nativeAd->RegisterCallToActionGameObject(calltoactionbtnobjectgo)) {
        Log::info("native ad: no call-to-action object to register");
    }
}

}  // namespace lv
