#pragma once

#include "platform/store/ProgressStore.h"

namespace lv {

// Groups the writes of one step of the game (a purchase and its price, a clear and its coins)
// so they reach the disk together or not at all: a crash in between keeps neither.
//     { ProgressBatch batch(store); store.setInt(coins, ...); store.setInt(gadi3, 2); }
class ProgressBatch {
public:
    explicit ProgressBatch(ProgressStore& store) : store_(store) { store_.beginBatch(); }
    ~ProgressBatch() { store_.commitBatch(); }
    ProgressBatch(const ProgressBatch&) = delete;
    ProgressBatch& operator=(const ProgressBatch&) = delete;

private:
    ProgressStore& store_;
};

}  // namespace lv
