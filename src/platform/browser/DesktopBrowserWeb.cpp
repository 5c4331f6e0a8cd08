// In the browser an address opens in a new tab, beside the game's own.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/core/Log.h"
#include "platform/browser/DesktopBrowser.h"
#include "platform/journal/Journal.h"
#include "platform/settings/Settings.h"

namespace lv {

namespace {

EM_JS(int, openInNewTab, (const char* address), {
    const w = window.open(UTF8ToString(address), "_blank", "noopener");
    return w ? 1 : 0;
});

}  // namespace

bool DesktopBrowser::open(const std::string& address) {
    if (!Settings::isWebAddress(address)) {
        Log::warn("refused to open an address that is not http or https");
        return false;
    }
    journal_.record("opened", address);
    return openInNewTab(address.c_str()) != 0;
}

}  // namespace lv
#endif
