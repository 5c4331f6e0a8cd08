#include "platform/ads/AdEventQueue.h"

#include <algorithm>
#include <iterator>

namespace lv {

namespace {
constexpr double kSlack = 1e-9;  // a delay of 0 is due at the next boundary whatever the rounding
}

AdEventQueue::AdEventQueue() {
    pending_.reserve(kReserved);
    due_.reserve(kReserved);
}

void AdEventQueue::post(double delay, QueuedEvent event) {
    const double due = now_ + std::max(0.0, delay);
    // After every event due at the same time or earlier: equal times keep the posting order.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), due,
                               [](double d, const Pending& p) { return d < p.due; });
    pending_.insert(at, Pending{due, std::move(event)});
}

void AdEventQueue::deliver(double dt) {
    now_ += std::max(0.0, dt);
    auto split = std::find_if(pending_.begin(), pending_.end(),
                              [this](const Pending& p) { return p.due > now_ + kSlack; });
    if (split == pending_.begin()) return;
    // Take out what is due first, so events posted by handlers wait for the next boundary.
    due_.clear();
    std::move(pending_.begin(), split, std::back_inserter(due_));
    pending_.erase(pending_.begin(), split);
    for (Pending& p : due_) p.event();
    due_.clear();
}

}  // namespace lv
