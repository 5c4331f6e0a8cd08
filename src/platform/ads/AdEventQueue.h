#pragma once

#include <vector>

#include "platform/ads/QueuedEvent.h"

namespace lv {

// SDK events waiting for the main thread. Everything posted is delivered at a later frame
// boundary, in the order posted; what a handler posts while being delivered waits for the next
// boundary, so an event never runs inside the call that caused it.
//
// Posting and delivering allocate nothing while fewer than kReserved events wait (the events
// are kept in place, the list in due order, its storage kept); more is allowed and only grows it.
class AdEventQueue {
public:
    static constexpr std::size_t kReserved = 64;

    AdEventQueue();
    // `delay` seconds of real time from now (0: the next boundary).
    void post(double delay, QueuedEvent event);
    // Advances the clock and delivers what fell due.
    void deliver(double dt);
    bool empty() const { return pending_.empty(); }
    double now() const { return now_; }
    void clear() { pending_.clear(); }

private:
    struct Pending {
        double due;
        QueuedEvent event;
    };
    // By due time; among equal times, in the order posted.
    std::vector<Pending> pending_;
    std::vector<Pending> due_;
    double now_ = 0;
};

}  // namespace lv
