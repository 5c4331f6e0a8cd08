#pragma once

#include <string>
#include <vector>

#include "platform/share/ShareService.h"

namespace lv {

class Journal;
class Notices;
class Localization;
class ArabicShaper;

// The desktop's share: the subject and the text go on the clipboard through the first clipboard
// tool that works (wl-copy under Wayland, xclip or xsel under X), and a notice says so. With no
// tool the notice shows the text itself, so the player can still pass it on.
//
// Tools are started directly (posix_spawnp with a fixed argument list, never a shell), and the
// text travels on their standard input, so nothing in it can change what runs.
class ClipboardShareService final : public ShareService {
public:
    struct Tool {
        std::string program;
        std::vector<std::string> arguments;
        // Only tried when this environment variable is set (empty: always).
        std::string needsEnvironment;
    };

    static std::vector<Tool> defaultTools();

    ClipboardShareService(Journal& journal, Notices& notices, const Localization& localization,
                          const ArabicShaper& shaper, std::vector<Tool> tools = defaultTools());
    ~ClipboardShareService() override;
    ClipboardShareService(const ClipboardShareService&) = delete;
    ClipboardShareService& operator=(const ClipboardShareService&) = delete;

    Outcome share(const std::string& subject, const std::string& text) override;

    // What lands on the clipboard for a share.
    static std::string clipboardText(const std::string& subject, const std::string& text);

private:
    bool copyWith(const Tool& tool, const std::string& content);
    void reapFinished();
    void notice(std::string text);

    Journal& journal_;
    Notices& notices_;
    const Localization& localization_;
    const ArabicShaper& shaper_;
    std::vector<Tool> tools_;
    // Tools that were still running when we stopped waiting (they hold the selection).
    std::vector<int> running_;
};

}  // namespace lv
