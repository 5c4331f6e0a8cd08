/*
 * Keeps the latest frame times in milliseconds in a ring, where add overwrites the oldest once it
 * is full and the average and worst are taken over the filled slots.
 */
#include "client/FrameStats.h"

#include <algorithm>

namespace lv {

void FrameStats::add(double seconds) {
    samples_[next_] = static_cast<float>(seconds * 1000.0);
    next_ = (next_ + 1) % window;
    count_ = std::min(count_ + 1, window);
}

double FrameStats::averageMs() const {
    if (count_ == 0) return 0.0;
    double sum = 0.0;
    // Until the ring wraps, the filled slots are 0 to count_ - 1.
    for (std::size_t i = 0; i < count_; ++i) sum += samples_[i];
    return sum / static_cast<double>(count_);
}

double FrameStats::worstMs() const {
    float worst = 0.0f;
    for (std::size_t i = 0; i < count_; ++i) worst = std::max(worst, samples_[i]);
    return worst;
}

}  // namespace lv
