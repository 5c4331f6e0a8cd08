#pragma once

#include <string>

namespace lv {

// Hands a subject and a text to whatever the device offers for sharing (the phone's share sheet;
// on the desktop, the clipboard).
class ShareService {
public:
    enum class Outcome { Shared, CopiedToClipboard, ShownOnly, Failed };

    virtual ~ShareService() = default;
    virtual Outcome share(const std::string& subject, const std::string& text) = 0;
};

}  // namespace lv
