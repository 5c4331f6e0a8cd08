#include "client/LodSelector.h"

#include <algorithm>
#include <cstddef>

namespace lv {

int LodSelector::levelFor(float pixels, int previous, float finestNeeds) {
    // Thresholds from the finest level down; hidden is the last "level".
    const float below[kLevels] = {std::max(kCoarserBelow[0] * finestNeeds, kCoarserBelow[1]),
                                  kCoarserBelow[1], kHiddenBelow};
    int level = 0;
    for (int k = 0; k < kLevels; ++k) {
        // Going coarser than before needs a size a little under the threshold; staying as
        // coarse as before needs one a little over it to go back.
        const float margin = k < previous ? 1.0f + kHysteresis : 1.0f - kHysteresis;
        if (pixels < below[k] * margin) level = k + 1;
    }
    return level;
}

int LodSelector::choose(std::uintptr_t key, float pixels) {
    if (!key) return levelFor(pixels, 0, finestNeeds_);
    if ((used_ + 1) * 2 > slots_.size()) grow();
    Slot& s = slotOf(key);
    if (!s.key) {
        s.key = key;
        s.level = static_cast<std::uint8_t>(levelFor(pixels, 0, finestNeeds_));
        ++used_;
        return s.level;
    }
    s.level = static_cast<std::uint8_t>(levelFor(pixels, s.level, finestNeeds_));
    return s.level;
}

LodSelector::Slot& LodSelector::slotOf(std::uintptr_t key) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
    while (slots_[i].key && slots_[i].key != key) i = (i + 1) & mask;
    return slots_[i];
}

void LodSelector::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    for (const Slot& s : old) {
        if (s.key) slotOf(s.key) = s;
    }
}

void LodSelector::forget() {
    for (Slot& s : slots_) s = Slot{};
    used_ = 0;
}

}  // namespace lv
