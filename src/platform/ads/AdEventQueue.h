#pragma once

#include <functional>
#include <vector>

namespace lv {

// SDK events waiting for the main thread. Everything posted is delivered at a later frame
// boundary, in the order posted; what a handler posts while being delivered waits for the next
// boundary, so an event never runs inside the call that caused it.
class AdEventQueue {
public:
    // `delay` seconds of real time from now (0: the next boundary).
    void post(double delay, std::function<void()> event);
    // Advances the clock and delivers what fell due.
    void deliver(double dt);
    bool empty() const { return pending_.empty(); }
    double now() const { return now_; }
    void clear() { pending_.clear(); }

private:
    struct Pending {
        double due;
        long serial;
        std::function<void()> event;
    };
    std::vector<Pending> pending_;
    std::vector<Pending> due_;
    double now_ = 0;
    long serial_ = 0;
};

}  // namespace lv
