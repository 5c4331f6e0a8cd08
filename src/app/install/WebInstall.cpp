#include <memory>

#include "app/GameHost.h"
#include "platform/web/WebTextureDownloader.h"

namespace lv {

void installWeb(GameHost& host);

void installWeb(GameHost& host) {
    auto& web = host.keep(std::make_shared<WebTextureDownloader>());
    host.platform().web = &web;
    // Finished downloads reach the scene here, on the main thread, between frames.
    host.addFrameHook([&web](float) { web.deliver(); });
}

}  // namespace lv
