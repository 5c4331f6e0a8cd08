#pragma once

#include <cstdint>

namespace lv::bench {

// Bullet allocates through its own aligned allocator (malloc underneath), which the replaced
// operator new never sees; this routes it through a counter as well. Call before any Bullet
// object exists (first thing in main).
void countBulletAllocations();
std::uint64_t bulletAllocationCount();

}  // namespace lv::bench
