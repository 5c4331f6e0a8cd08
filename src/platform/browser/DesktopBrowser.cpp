/*
 * Checks that an address is a web address, journals it and starts xdg-open on it without waiting
 * for the result.
 */
#include "platform/browser/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/Log.h"
#include "platform/journal/Journal.h"
#include "platform/settings/Settings.h"

extern char** environ;

namespace lv {

bool DesktopBrowser::open(const std::string& address) {
    if (!Settings::isWebAddress(address)) {
        Log::warn("refused to open an address that is not http or https");
        return false;
    }
    // Recorded before the spawn, so the entry stays even when xdg-open cannot be started.
    journal_.record("opened", address);
    // The child is reaped by the system: we never wait on a browser.
    std::signal(SIGCHLD, SIG_IGN);
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Zero means only that the process was started, not that a page opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::warn("could not start xdg-open to open a web page");
        return false;
    }
    return true;
}

}  // namespace lv
