/*
 * Checks an address, writes an accepted one to the journal and reports success; a refused address
 * is logged and leaves no journal entry.
 */
#include "platform/browser/RecordingBrowser.h"

#include "engine/core/Log.h"
#include "platform/journal/Journal.h"
#include "platform/settings/Settings.h"

namespace lv {

bool RecordingBrowser::open(const std::string& address) {
    if (!Settings::isWebAddress(address)) {
        Log::warn("refused to open an address that is not http or https");
        return false;
    }
    journal_.record("opened", address);
    return true;
}

}  // namespace lv
