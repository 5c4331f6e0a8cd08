#pragma once

#include <cstdint>

namespace lv::bench {

// Bullet allocates through its own hook, which the replaced operator new never sees. The
// physics serves it from free lists (BulletHeap); what counts is what those take from the
// system heap, and that is what this reports. Call first thing in main.
void countBulletAllocations();
// Blocks Bullet's memory took from the system heap.
std::uint64_t bulletAllocationCount();
// Every request Bullet made, most of them served from the free lists.
std::uint64_t bulletRequestCount();

}  // namespace lv::bench
