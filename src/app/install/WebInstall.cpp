#include <memory>

#include "app/GameHost.h"
#include "app/install/Installers.h"
#include "platform/web/WebTextureDownloader.h"

namespace lv {

void installWeb(GameHost& host) {
    // Headless runs (tests, the automation driver) never reach out to the network: billboards
    // keep their shipped textures there.
    if (host.options().headless) return;
    auto& web = host.keep(std::make_shared<WebTextureDownloader>());
    host.platform().web = &web;
    // Finished downloads reach the scene here, on the main thread, between frames.
    host.addFrameHook([&web](float) { web.deliver(); });
}

}  // namespace lv
