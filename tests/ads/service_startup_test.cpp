/*
 * Covers the names and logging of analytics events and the delayed start of the analytics and push
 * services. The startup tests put one component into a scene, run the clock to just before and
 * just after its delay, and read the fixture's journal or the service's state to see when the work
 * happened. Errors are collected through a log sink that is installed for the length of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "ads/AnalyticsEvents.h"
#include "ads/AnalyticsInitializationProcess.h"
#include "ads/PushInitializationProcess.h"
#include "engine/core/Log.h"

namespace {

struct LogCapture {
    std::vector<std::string> errors;
    LogCapture() {
        // The sink is shared by the whole program and holds a pointer to this object, so the
        // destructor has to take it out again before errors goes away.
        lv::Log::setSink([this](lv::LogLevel level, std::string_view line) {
            if (level == lv::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() { lv::Log::setSink({}); }
};

}  // namespace

TEST(AnalyticsEvents, LevelNamesPutDoubleZeroBeforeTheNumber) {
    struct Case {
        int level;
        const char* completed;
        const char* failed;
    };
    // The two zeros are a fixed prefix, not padding to a width: 7 gives 007, but 10 gives 0010 and
    // not 010. The second number in the name has no zeros.
    for (const Case& c : {Case{1, "E_001_Level1Completed", "D_001_Level1Failed"},
                          Case{7, "E_007_Level7Completed", "D_007_Level7Failed"},
                          Case{10, "E_0010_Level10Completed", "D_0010_Level10Failed"},
                          Case{12, "E_0012_Level12Completed", "D_0012_Level12Failed"},
                          Case{50, "E_0050_Level50Completed", "D_0050_Level50Failed"}}) {
        EXPECT_EQ(lv::AnalyticsEvents::levelCompleted(c.level), c.completed);
        EXPECT_EQ(lv::AnalyticsEvents::levelFailed(c.level), c.failed);
    }
}

TEST(AnalyticsEvents, EachLogIsOneEventAndNoServiceDropsIt) {
    lv::test::AdsFixture f;
    lv::Component* from = nullptr;
    f.open([&](lv::Scene& s) {
        from = &s.createObject("Startup").addComponent<lv::AnalyticsInitializationProcess>();
    });
    // The same event twice must give two entries; repeats are not merged.
    lv::AnalyticsEvents::log(*from, lv::AnalyticsEvents::levelFailed(1));
    lv::AnalyticsEvents::log(*from, lv::AnalyticsEvents::levelFailed(1));
    EXPECT_EQ(f.journal.count("events", "D_001_Level1Failed"), 2u);
    // With the service gone, logging must neither crash nor leave an entry.
    f.platform.analytics = nullptr;
    lv::AnalyticsEvents::log(*from, lv::AnalyticsEvents::PlayBtn);
    EXPECT_EQ(f.journal.count("events", "A_001_PlayBtn"), 0u);
}

TEST(ServiceStartup, AnalyticsChecksItsDependenciesAfterOnePointThreeSeconds) {
    for (const char* status : {"available", "unavailable_updaterequired"}) {
        // Declared before the fixture and so destroyed after it, which keeps the sink in place
        // while the fixture shuts down.
        LogCapture log;
        lv::test::AdsFixture f;
        f.settings.set("analytics.dependency_status", status);
        f.open([](lv::Scene& s) {
            s.createObject("Startup").addComponent<lv::AnalyticsInitializationProcess>();
        });
        // 1.25 s is just short of the 1.3 s delay, and the 0.1 s that follows brings the total to
        // 1.35 s, just past it.
        f.run(1.25f);
        EXPECT_EQ(f.journal.count("sdk", "analytics CheckAndFixDependenciesAsync"), 0u);
        f.run(0.1f);
        EXPECT_EQ(f.journal.count("sdk", "analytics CheckAndFixDependenciesAsync"), 1u);
        // The answer to the check comes after the request, so a further step is run before the
        // errors are counted.
        f.step();
        const bool available = std::string(status) == "available";
        ASSERT_EQ(log.errors.size(), available ? 0u : 1u) << status;
        if (!available) {
            EXPECT_NE(log.errors[0].find(status), std::string::npos);
        }
    }
}

TEST(ServiceStartup, PushStartsAfterTwoSecondsAndShowsNotificationsInFocus) {
    lv::test::AdsFixture f;
    f.open([](lv::Scene& s) {
        s.createObject("Startup").addComponent<lv::PushInitializationProcess>();
    });
    // 1.9 s and then 2.1 s in all, on either side of the two-second delay.
    f.run(1.9f);
    EXPECT_FALSE(f.push.initialized());
    f.run(0.2f);
    EXPECT_TRUE(f.push.initialized());
    EXPECT_EQ(f.push.inFocusDisplaying(), lv::PushService::InFocusDisplay::Notification);
    // The whole list is compared, so the order counts and an extra call would fail: the open
    // handler has to be registered between StartInit and EndInit.
    EXPECT_EQ(f.journal.all("push"),
              (std::vector<std::string>{"StartInit", "HandleNotificationOpened", "EndInit",
                                        "SetInFocusDisplaying Notification"}));
    f.push.openNotification("Harvest festival");
    f.step();
    EXPECT_EQ(lv::PushInitializationProcess::lastOpenedBody, "Harvest festival");
}
