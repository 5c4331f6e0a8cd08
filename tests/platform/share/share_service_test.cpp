/*
 * Covers sharing a subject and a text, and what happens when the clipboard cannot be reached.
 * RecordingShareService puts both into the journal's "shared" channel, joined by a bar, and
 * reports Shared. ClipboardShareService feeds them to a command-line tool from its list and then
 * queues a localized notice: that the link was copied or, if no tool works, the link itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/journal/Journal.h"
#include "platform/localization/ArabicShaper.h"
#include "platform/localization/FileLocalization.h"
#include "platform/notices/ToastQueue.h"
#include "platform/settings/Settings.h"
#include "platform/share/ClipboardShareService.h"
#include "platform/share/RecordingShareService.h"
#include "support/TempDir.h"

using lv::ClipboardShareService;
using lv::ShareService;

namespace {

// Members are built from top to bottom, so dir has to stand before localization, which takes its
// path. It is also destroyed last, after the objects that were given the folder.
struct Services {
    lv::test::TempDir dir;
    lv::Journal journal;
    lv::ToastQueue notices;
    lv::FileLocalization localization{
        dir.path(), lv::Settings::shippedDefaults().parent_path() / "localization" / "terms.json",
        "en_US.UTF-8"};
    lv::ArabicShaper shaper;
    std::vector<std::string> shown;

    Services() {
        // The callback holds this, so a Services object must stay where it was built and not be
        // copied or moved.
        notices.setOnShown([this](const lv::ToastQueue::Shown& s) { shown.push_back(s.text); });
    }
    void flushNotices() {
        // The steps add up to 0.2 s, well short of the time a notice lasts, so none runs out here.
        for (int i = 0; i < 2; ++i) notices.update(0.1f);
    }
    std::string read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST(RecordingShareService, RecordsSubjectAndTextInTheSharedChannel) {
    lv::Journal journal;
    lv::RecordingShareService share(journal);
    EXPECT_EQ(share.share("Loamvale", "loamvale.example/store"), ShareService::Outcome::Shared);
    EXPECT_EQ(journal.all("shared"), std::vector<std::string>{"Loamvale | loamvale.example/store"});
}

TEST(ClipboardShareService, TheTextReachesTheToolOnItsInputUntouched) {
    Services s;
    const auto out = s.dir.path() / "clipboard.txt";
    // `tee FILE` stands in for a clipboard tool: it stores what arrives on its input.
    ClipboardShareService share(s.journal, s.notices, s.localization, s.shaper,
                                {{"tee", {out.string()}, ""}});
    // A shell would expand or split this at the substitutions, separator, pipe and quotes, so it
    // arrives unchanged only if none interprets it.
    const std::string hostile = "x$(touch pwned); `id` | rm -rf ~ && \"quoted\"";
    EXPECT_EQ(share.share("Loamvale", hostile), ShareService::Outcome::CopiedToClipboard);
    // Subject and text arrive on separate lines, with no newline after the text.
    EXPECT_EQ(s.read(out), "Loamvale\n" + hostile);
    EXPECT_FALSE(std::filesystem::exists(s.dir.path() / "pwned"));
    s.flushNotices();
    EXPECT_EQ(s.shown, std::vector<std::string>{"Link copied to the clipboard"});
}

TEST(ClipboardShareService, WithoutAWorkingToolTheNoticeShowsTheLinkInTheCurrentLanguage) {
    Services s;
    s.localization.setCurrentLanguage("French");
    // Three ways for a tool to be unusable: no such program, one that exits with a failure, and
    // one whose third field names an environment variable that is not set. Since tee itself would
    // succeed, only that variable rules it out.
    ClipboardShareService share(s.journal, s.notices, s.localization, s.shaper,
                                {{"loamvale-no-such-clipboard-tool", {}, ""},
                                 {"false", {}, ""},
                                 {"tee", {}, "LOAMVALE_VARIABLE_THAT_IS_NEVER_SET"}});
    EXPECT_EQ(share.share("Loamvale", "loamvale.example/store"), ShareService::Outcome::ShownOnly);
    s.flushNotices();
    EXPECT_EQ(s.shown, std::vector<std::string>{"Partagez ce lien : loamvale.example/store"});
    // The share is journaled even though no tool took the text.
    EXPECT_EQ(s.journal.count("shared", "Loamvale | loamvale.example/store"), 1u);
}

TEST(ClipboardShareService, AToolThatQuitsWithoutReadingDoesNotEndTheGame) {
    Services s;
    ClipboardShareService share(s.journal, s.notices, s.localization, s.shaper, {{"true", {}, ""}});
    // Big enough to overflow the pipe, so the write meets a closed reader.
    const std::string big(1 << 20, 'a');
    // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process, so
    // getting past this call is the main check.
    const auto outcome = share.share("Loamvale", big);
    // Both outcomes are accepted, because the tool exits with success although it read nothing.
    EXPECT_TRUE(outcome == ShareService::Outcome::CopiedToClipboard ||
                outcome == ShareService::Outcome::ShownOnly);
}
