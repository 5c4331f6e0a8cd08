#pragma once

#include "platform/browser/Browser.h"

namespace lv {

class Journal;

// Hands the address to the desktop's default browser through xdg-open, as one argument of a
// spawned process (never through a shell, so nothing in the address is interpreted).
class DesktopBrowser final : public Browser {
public:
    explicit DesktopBrowser(Journal& journal) : journal_(journal) {}
    bool open(const std::string& address) override;

private:
    Journal& journal_;
};

}  // namespace lv
