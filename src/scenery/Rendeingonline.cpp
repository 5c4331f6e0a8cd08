/*
 * Puts two pictures on two renderers: one fetched from an address, one decoded from bytes held in
 * the component. The carried picture waits until the download has ended, either way, or is shown
 * at once when no download can begin. Both become named runtime textures, and `owned_` records
 * those names and the pending request so that forget can release them when the component is
 * destroyed.
 */
#include "scenery/Rendeingonline.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "platform/Platform.h"
#include "platform/settings/Settings.h"
#include "platform/web/ImageDecoder.h"
#include "platform/web/RuntimeTextures.h"
#include "platform/web/WebDownloader.h"

namespace lv {

LV_REFLECT(Rendeingonline)

void Rendeingonline::reflect(TypeBuilder<Rendeingonline>& t) {
    t.field(LV_MEMBER(Rendeingonline, url))
        .field(LV_MEMBER(Rendeingonline, imageTA))
        .field(LV_MEMBER(Rendeingonline, Newwcube));
}

void Rendeingonline::start() {
    Platform* platform = Platform::find(engine());
    // The scene's address is passed as the fallback for a missing setting.
    if (platform && platform->settings) url = platform->settings->getString(kUrlSetting, url);
    WebDownloader* web = platform ? platform->web : nullptr;
    if (!web) {
        Log::warn("Rendeingonline: no web downloader; the billboard keeps its texture");
        showCarriedImage();
        return;
    }
    // The callback captures this component, so a pending request must not outlive it; forget
    // cancels it.
    owned_.request = web->fetchImage(url, [this](WebImageResult& result) {
        // Cleared first, so that forget does not cancel a request that has already ended.
        owned_.request = 0;
        downloaded(result);
    });
    // A refused address (logged by the downloader) leaves only the carried picture to show.
    if (owned_.request == 0) showCarriedImage();
}

void Rendeingonline::downloaded(WebImageResult& result) {
    if (result.ok) {
        if (Renderer* own = gameObject().getComponent<Renderer>()) {
            auto& textures = engine().services().getOrCreate<RuntimeTextures>();
            std::string name = textures.add("Rendeingonline", std::move(result.image));
            // The material refers to the texture by the name the store returned, which need not be
            // the one asked for.
            own->material().mainTexture = name;
            owned_.textures.push_back(std::move(name));
        } else {
            Log::warn("Rendeingonline: no renderer on " + gameObject().name());
        }
    }
    // Reached after a failure too, since the carried picture does not depend on the download.
    showCarriedImage();
}

void Rendeingonline::showCarriedImage() {
    if (!Newwcube) {
        Log::warn("Rendeingonline: no Newwcube on " + gameObject().name());
        return;
    }
    std::string why;
    auto image = ImageDecoder::decode(imageTA, &why);
    if (!image) {
        Log::warn("Rendeingonline: carried image not shown: " + why);
        return;
    }
    auto& textures = engine().services().getOrCreate<RuntimeTextures>();
    std::string name = textures.add("Rendeingonline", std::move(*image));
    Newwcube->material().mainTexture = name;
    owned_.textures.push_back(std::move(name));
}

void Rendeingonline::onDestroy() {
    forget();
}

// Clears the request and the names as it releases them, so a second call finds nothing left to do.
void Rendeingonline::forget() {
    Platform* platform = Platform::find(engine());
    if (owned_.request != 0 && platform && platform->web) platform->web->cancel(owned_.request);
    owned_.request = 0;
    if (!owned_.textures.empty()) {
        auto& textures = engine().services().getOrCreate<RuntimeTextures>();
        for (const std::string& name : owned_.textures) textures.remove(name);
        owned_.textures.clear();
    }
}

}  // namespace lv
