#pragma once

#include "platform/browser/Browser.h"

namespace lv {

class Journal;

// The headless runner's browser: starts nothing, records each address under "opened".
class RecordingBrowser final : public Browser {
public:
    explicit RecordingBrowser(Journal& journal) : journal_(journal) {}
    bool open(const std::string& address) override;

private:
    Journal& journal_;
};

}  // namespace lv
