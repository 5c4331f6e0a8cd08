/*
 * Checks that the event log and the push service record what they do in a shared Journal, which
 * the tests read back by channel name. The log also writes one line per event to a file, placed
 * here in a temporary folder. Callbacks from both services wait for frame(), so the tests look for
 * silence before that call and a result after it.
 */
#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/journal/Journal.h"
#include "platform/push/PushService.h"
#include "platform/settings/Settings.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

TEST(Analytics, EventsGoToTheFileAndTheJournalInOrder) {
    lv::test::TempDir dir;
    lv::Journal journal;
    lv::Settings settings;
    const auto file = dir.path() / lv::Analytics::kFileName;
    {
        // The inner scope destroys this object before a second one opens the same path, so finding
        // three lines at the end proves that reopening appends and does not truncate.
        lv::Analytics analytics(journal, settings, file);
        analytics.logEvent("A_001_PlayBtn");
        analytics.logEvent("odd \"name\"\n");
    }
    lv::Analytics again(journal, settings, file);
    again.logEvent("E_007_Level7Completed");
    EXPECT_EQ(journal.all("events"), (std::vector<std::string>{"A_001_PlayBtn", "odd \"name\"\n",
                                                               "E_007_Level7Completed"}));
    const auto written = lines(file);
    ASSERT_EQ(written.size(), 3u);
    // With a start position of 0, rfind can match at the beginning alone, which makes this a
    // starts-with test; the rest of the line is left open.
    EXPECT_EQ(written[0].rfind("{\"event\":\"A_001_PlayBtn\",", 0), 0u) << written[0];
    // The journal keeps the raw name, but the file must escape it: a raw newline would split this
    // event and give four lines, not three.
    EXPECT_EQ(written[1].rfind("{\"event\":\"odd \\\"name\\\"\\n\",", 0), 0u) << written[1];
    EXPECT_EQ(written[2].rfind("{\"event\":\"E_007_Level7Completed\",", 0), 0u) << written[2];
}

TEST(Analytics, AnUnwritableFileStillReachesTheJournal) {
    lv::test::TempDir dir;
    lv::Journal journal;
    lv::Settings settings;
    lv::Analytics analytics(journal, settings,
                            dir.path() / "missing" / "dir" / lv::Analytics::kFileName);
    analytics.logEvent("A_002_Exit");
    analytics.logEvent("A_002_Exit");
    EXPECT_EQ(journal.count("events", "A_002_Exit"), 2u);
}

TEST(Analytics, TheDependencyCheckCompletesAtTheNextFrameWithTheConfiguredStatus) {
    for (const char* status : {"", "available", "missing"}) {
        lv::Journal journal;
        lv::Settings settings;
        // The empty case leaves the setting unset, so it tests the default, "available".
        if (*status) settings.set("analytics.dependency_status", status);
        lv::Analytics analytics(journal, settings);
        std::vector<std::string> got;
        analytics.CheckAndFixDependenciesAsync([&](const std::string& s) { got.push_back(s); });
        EXPECT_TRUE(got.empty());
        analytics.frame();
        EXPECT_EQ(got, std::vector<std::string>{*status ? status : "available"});
        // A second frame must not run the callback again.
        analytics.frame();
        EXPECT_EQ(got.size(), 1u);
    }
}

TEST(PushService, InitialisesWithoutLoggingTheIdAndDeliversOpenedNotificationsAtAFrame) {
    lv::Journal journal;
    lv::PushService push(journal);
    std::vector<std::string> opened;
    // Opened before any handler exists, this one is dropped and not saved up: the final list holds
    // just the later notification.
    push.openNotification("before init");
    push.frame();
    const std::string id = "00000000-0000-4000-8000-00000000c0de";
    push.StartInit(id)
        .HandleNotificationOpened(
            [&](const lv::PushService::OpenedNotification& n) { opened.push_back(n.body); })
        .EndInit();
    push.SetInFocusDisplaying(lv::PushService::InFocusDisplay::Notification);
    push.openNotification("Fresh seeds are here");
    EXPECT_TRUE(opened.empty());
    push.frame();
    EXPECT_EQ(opened, std::vector<std::string>{"Fresh seeds are here"});
    EXPECT_TRUE(push.initialized());
    for (const std::string& e : journal.all("push")) EXPECT_EQ(e.find(id), std::string::npos);
    EXPECT_EQ(journal.count("push", "SetInFocusDisplaying Notification"), 1u);
}

TEST(PushService, RecognisesTheApplicationIdForm) {
    EXPECT_TRUE(lv::PushService::isAppId("00000000-0000-4000-8000-00000000c0de"));
    EXPECT_TRUE(lv::PushService::isAppId("ABCDEF01-2345-6789-abcd-ef0123456789"));
    // The last group has 11 digits where 12 are needed.
    EXPECT_FALSE(lv::PushService::isAppId("00000000-0000-4000-8000-00000000c0d"));
    // The length is right, but an x stands where the first hyphen belongs.
    EXPECT_FALSE(lv::PushService::isAppId("00000000x0000-4000-8000-00000000c0de"));
    EXPECT_FALSE(lv::PushService::isAppId("g0000000-0000-4000-8000-00000000c0de"));
}
