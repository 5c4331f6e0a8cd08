#include "platform/ads/AdEventQueue.h"

#include <algorithm>
#include <iterator>

namespace lv {

void AdEventQueue::post(double delay, std::function<void()> event) {
    pending_.push_back({now_ + std::max(0.0, delay), serial_++, std::move(event)});
}

void AdEventQueue::deliver(double dt) {
    now_ += std::max(0.0, dt);
    // Most frames nothing is due (or a load is still in its latency): no work, no allocation.
    if (std::none_of(pending_.begin(), pending_.end(), [this](const Pending& p) { return p.due <= now_ + 1e-9; })) {
        return;
    }
    // Take out what is due first, so events posted by handlers wait for the next boundary.
    due_.clear();
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const Pending& p) { return p.due > now_ + 1e-9; });
    std::move(split, pending_.end(), std::back_inserter(due_));
    pending_.erase(split, pending_.end());
    std::stable_sort(due_.begin(), due_.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.serial < b.serial;
    });
    for (Pending& p : due_) p.event();
    due_.clear();
}

}  // namespace lv
