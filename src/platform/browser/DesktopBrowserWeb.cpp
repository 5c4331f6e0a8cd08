// In the browser an address opens in a new tab, beside the game's own.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/core/Log.h"
#include "platform/browser/DesktopBrowser.h"
#include "platform/journal/Journal.h"
#include "platform/settings/Settings.h"

namespace lv {

namespace {

// With "noopener" the browser hands back no window, so a blocked tab cannot be told apart.
// clang-format off
EM_JS(int, openInNewTab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener");
    return 1;
});
// clang-format on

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
