#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace lv {

// The one-shot sounds played since the last drain, for the automation driver to check a click
// or a horn. Off unless a reader switched it on; it keeps a fixed ring, so recording allocates
// nothing, and a reader that drains late loses the oldest (counted in `dropped`).
class OneShotJournal {
public:
    static constexpr std::size_t kCapacity = 256;

    void setRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }

    void record(const std::shared_ptr<const AudioClip>& clip);
    // Hands every clip recorded since the last drain to `visit`, oldest first.
    template <class Visit>
    void drain(Visit&& visit) {
        for (std::size_t i = 0; i < size_; ++i) {
            visit(*ring_[(start_ + i) % kCapacity]);
            ring_[(start_ + i) % kCapacity].reset();
        }
        start_ = 0;
        size_ = 0;
    }
    std::size_t dropped() const { return dropped_; }

private:
    std::array<std::shared_ptr<const AudioClip>, kCapacity> ring_;
    std::size_t start_ = 0;
    std::size_t size_ = 0;
    std::size_t dropped_ = 0;
    bool recording_ = false;
};

}  // namespace lv
