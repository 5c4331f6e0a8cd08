#pragma once

#include <cstddef>
#include <cstdint>

namespace lv::bench {

// Counts every call of the global operator new in this program (the benchmark programs replace
// it). Reads are cheap enough to take around each measured frame.
std::uint64_t allocationCount();

// While armed, the first `limit` allocations have their call stacks recorded (into fixed
// storage: recording must not allocate). printAllocationSites() then prints the distinct stacks
// with their counts, symbolized. Used to find where a steady-state frame still allocates.
void armAllocationTrace(std::size_t limit);
void disarmAllocationTrace();
// While suspended, an armed trace records nothing (what happens between the measured frames).
void suspendAllocationTrace(bool suspended);
void printAllocationSites(const char* title);

// Records the caller's stack like an operator new would, for allocators of their own (Bullet's).
void recordAllocationIfArmed();

// The LV_ALLOC_TRACE environment variable: how many allocations per scene to trace (0: none).
std::size_t allocationTraceLimit();

}  // namespace lv::bench
