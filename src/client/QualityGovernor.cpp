#include "client/QualityGovernor.h"

#include <algorithm>

namespace lv {

namespace {

constexpr double kTooSlow = 1.05;  // a frame paced by the display lands just on the target
constexpr double kRoomToRise = 0.72;
constexpr int kLongestWait = 3600;

}  // namespace

void QualityGovernor::reset() {
    sceneChanged();
    step_ = 0;
}

void QualityGovernor::sceneChanged() {
    filled_ = next_ = 0;
    settle_ = kSettle;
    sinceRaise_ = -1;
    raiseWait_ = 60;
    untilRaise_ = 0;
}

double QualityGovernor::slowShare() const {
    std::array<double, kWindow> sorted = window_;
    const std::size_t n = filled_;
    const std::size_t at = std::min(n - 1, (n * 9) / 10);
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at),
                     sorted.begin() + static_cast<std::ptrdiff_t>(n));
    return sorted[at];
}

void QualityGovernor::frame(double seconds) {
    if (settle_ > 0) {
        --settle_;
        return;
    }
    window_[next_] = seconds;
    next_ = (next_ + 1) % kWindow;
    filled_ = std::min(filled_ + 1, kWindow);
    if (sinceRaise_ >= 0) ++sinceRaise_;
    if (untilRaise_ > 0) --untilRaise_;
    if (filled_ < kWindow) return;

    const double slow = slowShare();
    auto change = [this](std::size_t to) {
        step_ = to;
        filled_ = next_ = 0;
        settle_ = kSettle;
    };
    if (slow > target_ * kTooSlow && step_ + 1 < kSteps) {
        // A try that did not hold is taken back, and the next one waits twice as long.
        if (sinceRaise_ >= 0 && sinceRaise_ <= static_cast<int>(kWindow) * 2) {
            raiseWait_ = std::min(raiseWait_ * 2, kLongestWait);
        }
        sinceRaise_ = -1;
        untilRaise_ = raiseWait_;
        // Far too slow: two steps at once, so a very slow machine is not slow for long.
        const std::size_t by = slow > target_ * 2.0 ? 2 : 1;
        change(std::min(step_ + by, kSteps - 1));
        return;
    }
    if (slow < target_ * kRoomToRise && step_ > 0 && untilRaise_ == 0) {
        sinceRaise_ = 0;
        change(step_ - 1);
    }
}

}  // namespace lv
