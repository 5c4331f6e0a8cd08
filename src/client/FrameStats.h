#pragma once

#include <array>
#include <cstddef>

namespace lv {

// Frame times over the last second or so, for the F3 overlay and the performance checks.
class FrameStats {
public:
    static constexpr std::size_t window = 120;

    void add(double seconds);
    double averageMs() const;
    double worstMs() const;
    std::size_t count() const { return count_; }
    const std::array<float, window>& history() const { return samples_; }
    std::size_t next() const { return next_; }

private:
    std::array<float, window> samples_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

}  // namespace lv
