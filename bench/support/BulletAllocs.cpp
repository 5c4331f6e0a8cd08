/*
 * Routes the system allocations of Bullet's heap into the stack trace, installs that heap and
 * passes on its two counters.
 */
#include "support/BulletAllocs.h"

#include "engine/physics/BulletHeap.h"
#include "support/AllocCounter.h"

namespace lv::bench {

void countBulletAllocations() {
    BulletHeap::setSystemAllocationHook(&recordAllocationIfArmed);
    BulletHeap::install();
}

std::uint64_t bulletAllocationCount() {
    return BulletHeap::systemAllocations();
}

std::uint64_t bulletRequestCount() {
    return BulletHeap::requests();
}

}  // namespace lv::bench
