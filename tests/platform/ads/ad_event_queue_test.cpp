/*
 * Checks the order in which queued ad events are delivered and what happens when handlers change
 * the queue or the list of listeners while they run. The handlers write their names into a vector,
 * and the order of that vector is the result. In both types a change made by a running handler
 * waits for the next round.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdEventQueue.h"

namespace lv {
namespace {

TEST(AdEventQueue, DeliversByDueTimeThenPostingOrderAndHoldsBackWhatHandlersPost) {
    AdEventQueue q;
    std::vector<std::string> order;
    auto big =
        std::make_shared<std::string>("shared capture");  // an ad's shared_ptr, as the SDK posts
    q.post(0.5, [&order, big] { order.push_back("late"); });
    q.post(0.0, [&order] { order.push_back("a"); });
    q.post(0.2, [&order] { order.push_back("mid"); });
    q.post(0.0, [&order, &q] {
        order.push_back("b");
        q.post(0.0, [&order] { order.push_back("posted by b"); });
    });
    q.post(0.2, [&order] { order.push_back("mid2"); });

    q.deliver(0.0);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    q.deliver(0.0);
    EXPECT_EQ(order.back(), "posted by b");
    // The argument is the time passed since the last delivery, and it adds up. After the first 0.3
    // both events due at 0.2 have come; the second call reaches 0.6 and brings the one due at 0.5.
    q.deliver(0.3);
    q.deliver(0.3);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "posted by b", "mid", "mid2", "late"}));
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(big.use_count(), 1) << "a delivered event lets go of its captures";
}

TEST(AdEvent, ChangesMadeDuringARaiseApplyFromTheNextOne) {
    AdEvent<int> e;
    std::vector<std::string> calls;
    int second = 0;
    e.add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        if (v == 1) {
            e.remove(second);
            e.add([&](int w) { calls.push_back("added " + std::to_string(w)); });
        }
    });
    // The first handler holds this variable by reference, so it sees the id assigned here by the
    // time an event is raised.
    second = e.add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    EXPECT_EQ(e.size(), 2u);

    e.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    EXPECT_EQ(e.size(), 2u);  // the second gone, the added one in
    e.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2", "added 2"}));
}

}  // namespace
}  // namespace lv
