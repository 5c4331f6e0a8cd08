#pragma once

#include <cstdint>

namespace lv {

// Where Bullet's memory comes from. Bullet allocates as it meets new things: the algorithm and
// manifold lists of a pair that has just started to overlap, tree nodes, the shapes of a body
// that was rebuilt. Through its one allocation hook (process-wide) every request is served from
// free lists by size class, and what Bullet frees goes back on them, so in a running scene the
// next pair reuses the last one's blocks and Bullet takes nothing new from the system heap. A class
// that runs dry takes a slab of a quarter more than it has out; slabs are kept for the life of
// the process (the peak of what the physics used). Requests larger than the biggest class go to
// the system as they are.
//
// Under AddressSanitizer a block on a free list is poisoned, so a use after free still shows.
class BulletHeap {
public:
    // Installs the hook and fills the free lists with a first stock. Idempotent; BulletWorld
    // calls it before it makes anything of Bullet's.
    static void install();

    // Allocations from the system heap since start-up (slabs and large requests).
    static std::uint64_t systemAllocations();
    // Every request Bullet made, served from the lists or not.
    static std::uint64_t requests();
    // Called on every block taken from the system after install (the benchmarks record stacks).
    static void setSystemAllocationHook(void (*hook)());
};

}  // namespace lv
