/*
 * Drives the notice queue with hand-fed frame times and checks which text is on screen. Requests
 * join the queue through showNotice or makeText and show, update spends time on the front notice,
 * and current gives null once none is left. What was requested can also be followed through the
 * history, drainShown and a callback, none of which needs time to pass.
 */
#include <gtest/gtest.h>

#include "platform/notices/ShowNotice.h"
#include "platform/notices/ToastQueue.h"

namespace lv {
namespace {

std::string onScreen(const ToastQueue& notices) {
    const std::string* text = notices.current();
    return text != nullptr ? *text : "<none>";
}

// Steps the queue at the headless runner's fixed frame.
void run(ToastQueue& notices, double seconds) {
    const double frame = 1.0 / 60.0;
    // The half-frame margin keeps rounding in the summed t from adding a step: 0.1 s gives six
    // updates, not seven.
    for (double t = 0.0; t + frame / 2 < seconds; t += frame) notices.update(frame);
}

TEST(Notices, LongNoticeShowsForThreeAndAHalfSeconds) {
    ToastQueue notices;
    showNotice(notices, "No video available");
    EXPECT_EQ(onScreen(notices), "No video available");
    // This runs 207 frames, and the six that follow reach 3.55 s, so the end at 3.5 s falls
    // between the two checks.
    run(notices, 3.45);
    EXPECT_EQ(onScreen(notices), "No video available");
    run(notices, 0.1);
    EXPECT_EQ(onScreen(notices), "<none>");
    ASSERT_EQ(notices.history().size(), 1u);
    EXPECT_EQ(notices.history()[0].duration, Toast::LENGTH_LONG);
}

TEST(Notices, SeveralInARowAreShownOneAfterAnother) {
    ToastQueue notices;
    showNotice(notices, "first");
    notices.makeText(notices.currentActivity(), "short", Toast::LENGTH_SHORT).show();
    showNotice(notices, "third");

    // The three notices end at 3.5 s, 5.5 s and 9.0 s, since a long one lasts 3.5 s and the short
    // one 2 s.
    run(notices, 3.4);
    EXPECT_EQ(onScreen(notices), "first");
    run(notices, 0.2);  // 3.6 s
    EXPECT_EQ(onScreen(notices), "short");
    run(notices, 1.8);  // 5.4 s: the short one ends at 5.5 s
    EXPECT_EQ(onScreen(notices), "short");
    run(notices, 0.2);
    EXPECT_EQ(onScreen(notices), "third");

    // One long frame carries its leftover time on: 5.6 + 3.0 s is within the third notice.
    notices.update(3.0);
    EXPECT_EQ(onScreen(notices), "third");
    notices.update(0.5);
    EXPECT_EQ(onScreen(notices), "<none>");
}

TEST(Notices, NoticeAfterTheQueueEmptiedGetsItsFullTime) {
    ToastQueue notices;
    showNotice(notices, "first");
    // The first notice uses 3.5 s of this. The other 6.5 s must not be saved up, or "later" would
    // be gone before its check.
    notices.update(10.0);
    showNotice(notices, "later");
    notices.update(3.4);
    EXPECT_EQ(onScreen(notices), "later");
}

TEST(Notices, BadFrameTimesDoNotAdvance) {
    ToastQueue notices;
    showNotice(notices, "kept");
    // NaN and infinity need cases of their own, because a plain test for dt <= 0 lets both
    // through.
    for (double dt : {-1.0, 0.0, std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()}) {
        notices.update(dt);
    }
    EXPECT_EQ(onScreen(notices), "kept");
}

TEST(Notices, HistoryDrainAndPrintSeeEveryRequestInOrder) {
    ToastQueue notices;
    std::vector<std::string> printed;
    notices.setOnShown([&](const ToastQueue::Shown& shown) { printed.push_back(shown.text); });

    showNotice(notices, "a");
    showNotice(notices, "");  // an empty notice is still a notice
    EXPECT_EQ(notices.drainShown(), (std::vector<std::string>{"a", ""}));
    // Draining hands over each text once, whereas the history below still holds all three.
    EXPECT_TRUE(notices.drainShown().empty());
    showNotice(notices, "b");
    EXPECT_EQ(notices.drainShown(), std::vector<std::string>{"b"});

    EXPECT_EQ(printed, (std::vector<std::string>{"a", "", "b"}));
    ASSERT_EQ(notices.history().size(), 3u);
    EXPECT_EQ(notices.history()[2].text, "b");
    // No time has passed, and the notice on screen is counted along with those behind it.
    EXPECT_EQ(notices.waiting(), 3u);
}

TEST(Notices, AFloodIsCutOffInsteadOfQueuedForMinutes) {
    ToastQueue notices;
    for (std::size_t i = 0; i < ToastQueue::maxWaiting + 5; ++i) showNotice(notices, "spam");
    EXPECT_EQ(notices.waiting(), ToastQueue::maxWaiting);
}

}  // namespace
}  // namespace lv
