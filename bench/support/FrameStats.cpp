/*
 * Keeps frame times in a ring of fixed size and turns them into quantiles and benchmark counters.
 */
#include "support/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace lv::bench {

FrameStats::FrameStats(std::size_t capacity) : samples_(capacity, 0.0) {}

void FrameStats::add(double seconds) {
    samples_[next_] = seconds;
    if (++next_ == samples_.size()) {
        next_ = 0;
        full_ = true;
    }
}

double FrameStats::quantile(double q) const {
    const std::size_t n = size();
    if (n == 0) return 0.0;
    // A copy, because nth_element reorders its input and samples_ must keep its ring order.
    std::vector<double> sorted(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(n));
    std::size_t rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(n)));
    // For q = 0.5 and n = 5, ceil(2.5) = 3 gives index 2; the clamp lets q = 0 pick the smallest.
    rank = std::clamp<std::size_t>(rank, 1, n) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank),
                     sorted.end());
    return sorted[rank];
}

void FrameStats::report(benchmark::State& state) const {
    const double p50 = quantile(0.5);
    const double p99 = quantile(0.99);
    state.counters["p50_us"] = p50 * 1e6;
    state.counters["p99_us"] = p99 * 1e6;
    state.counters["budget_p50_pct"] = 100.0 * p50 / kFrameBudgetSeconds;
    state.counters["budget_p99_pct"] = 100.0 * p99 / kFrameBudgetSeconds;
}

}  // namespace lv::bench
