#include "support/BulletAllocs.h"

#include "support/AllocCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>

namespace lv::bench {

namespace {

std::atomic<std::uint64_t> count{0};

void* counted(std::size_t size) {
    count.fetch_add(1, std::memory_order_relaxed);
    recordAllocationIfArmed();
    return std::malloc(size);
}

void release(void* p) { std::free(p); }

}  // namespace

void countBulletAllocations() { btAlignedAllocSetCustom(&counted, &release); }

std::uint64_t bulletAllocationCount() { return count.load(std::memory_order_relaxed); }

}  // namespace lv::bench
