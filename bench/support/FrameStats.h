#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lv::bench {

// The 60 Hz phone frame the game has to fit in.
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Per-frame wall times of one benchmark run, kept in storage reserved up front so that taking a
// sample never allocates inside the measured loop. Past its capacity it keeps the latest ones.
class FrameStats {
public:
    explicit FrameStats(std::size_t capacity = 1 << 17);

    void add(double seconds);
    std::size_t size() const { return full_ ? samples_.size() : next_; }
    // q in 0..1 over the kept samples (nearest rank).
    double quantile(double q) const;

    // Median, 99th percentile and the median's share of the frame budget, as counters.
    void report(benchmark::State& state) const;

private:
    std::vector<double> samples_;
    std::size_t next_ = 0;
    bool full_ = false;
};

// Wall time of one call, in seconds.
template <class Fn>
double timed(Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace lv::bench
