/*
 * Appends clips to a ring while recording is on.
 */
#include "engine/audio/OneShotJournal.h"

namespace lv {

void OneShotJournal::record(const std::shared_ptr<const AudioClip>& clip) {
    if (!recording_ || !clip) return;
    // Full with start_ at 0, start_ becomes 1 and the new clip takes slot 0.
    if (size_ == kCapacity) {
        start_ = (start_ + 1) % kCapacity;
        --size_;
        ++dropped_;
    }
    ring_[(start_ + size_) % kCapacity] = clip;
    ++size_;
}

}  // namespace lv
