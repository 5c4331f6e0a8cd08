#pragma once

#include "platform/share/ShareService.h"

namespace lv {

class Journal;

// Headless runs and tests: every share lands in the journal channel "shared" as
// "<subject> | <text>", and nothing leaves the process.
class RecordingShareService final : public ShareService {
public:
    static constexpr char kChannel[] = "shared";

    explicit RecordingShareService(Journal& journal) : journal_(journal) {}
    Outcome share(const std::string& subject, const std::string& text) override;

private:
    Journal& journal_;
};

}  // namespace lv
