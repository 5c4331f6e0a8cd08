/*
 * Replaces the global operator new and delete of the program so that allocations are counted and,
 * while a trace is armed, leave their call stacks in a fixed array. Both allocate functions bump
 * the counter first and then hand over to record(), which fills the next free sample. Printing
 * disarms the trace, groups equal stacks, symbolizes them and empties the array, so the order of
 * use is arm, run, print.
 */
#include "support/AllocCounter.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace lv::bench {

namespace {

// Longer stacks lose their outermost frames, so two that differ only beyond 32 frames count as the
// same site.
constexpr int kDepth = 32;
constexpr std::size_t kMaxSamples = 4096;

// Only the first depth entries of frames belong to the sample; slots are reused, so the rest may
// be left from an earlier trace.
struct Sample {
    void* frames[kDepth];
    int depth;
};

// Nothing resets this, so a measurement is the difference of two readings.
std::atomic<std::uint64_t> count{0};
std::atomic<bool> armed{false};
// Separate from armed because arming again would discard the samples taken so far.
std::atomic<bool> suspended{false};
std::size_t traceLimit = 0;
Sample samples[kMaxSamples];
std::size_t sampleCount = 0;
// backtrace() may allocate the first time it runs (it loads the unwinder); never record from
// inside a recording.
thread_local bool recording = false;

void record() {
    // With a limit of 2, the third call finds sampleCount at 2 and returns, although the trace
    // stays armed.
    if (recording || suspended.load(std::memory_order_relaxed) || sampleCount >= traceLimit) return;
    recording = true;
    Sample& s = samples[sampleCount];
    s.depth = backtrace(s.frames, kDepth);
    ++sampleCount;
    recording = false;
}

void* allocate(std::size_t size) {
    count.fetch_add(1, std::memory_order_relaxed);
    if (armed.load(std::memory_order_relaxed)) record();
    // malloc(0) may return null, which the check below would take for exhausted memory.
    if (size == 0) size = 1;
    void* p = std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    count.fetch_add(1, std::memory_order_relaxed);
    if (armed.load(std::memory_order_relaxed)) record();
    const std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 = 128.
    // Size 0 stays 0 here and is raised to one full unit below.
    std::size_t rounded = (size + a - 1) / a * a;
    if (rounded == 0) rounded = a;
    void* p = std::aligned_alloc(a, rounded);
    if (!p) throw std::bad_alloc();
    return p;
}

// A name for one return address: the demangled function, without its argument list when long.
void describe(void* address, char* out, std::size_t size) {
    char** names = backtrace_symbols(&address, 1);
    if (!names) {
        std::snprintf(out, size, "%p", address);
        return;
    }
    const char* text = names[0];
    const char* open = std::strchr(text, '(');
    const char* plus = open ? std::strchr(open, '+') : nullptr;
    // In "app(_ZN2lv3runEv+0x1c)" the name lies between '(' and '+'. With "app(+0x1c)" there is
    // none, and the whole text is used.
    if (open && plus && plus > open + 1) {
        std::string mangled(open + 1, plus);
        int status = 0;
        char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
        std::snprintf(out, size, "%s", status == 0 && demangled ? demangled : mangled.c_str());
        std::free(demangled);
    } else {
        std::snprintf(out, size, "%s", text);
    }
    // One free is enough: backtrace_symbols puts the array and its strings in a single block.
    std::free(names);
}

bool sameStack(const Sample& a, const Sample& b) {
    return a.depth == b.depth &&
           std::memcmp(a.frames, b.frames, sizeof(void*) * static_cast<std::size_t>(a.depth)) == 0;
}

}  // namespace

// Leaves the counter alone, so these allocations show up among the sites but not in
// allocationCount().
void recordAllocationIfArmed() {
    if (armed.load(std::memory_order_relaxed)) record();
}

std::uint64_t allocationCount() {
    return count.load(std::memory_order_relaxed);
}

void armAllocationTrace(std::size_t limit) {
    traceLimit = limit < kMaxSamples ? limit : kMaxSamples;
    sampleCount = 0;
    armed.store(traceLimit > 0, std::memory_order_relaxed);
}

void disarmAllocationTrace() {
    armed.store(false, std::memory_order_relaxed);
}

void suspendAllocationTrace(bool s) {
    suspended.store(s, std::memory_order_relaxed);
}

void printAllocationSites(const char* title) {
    // Must come first: describe() builds strings through operator new, which would otherwise add
    // samples during the loops.
    disarmAllocationTrace();
    if (sampleCount == 0) return;
    std::printf("allocation sites in %s (%zu samples):\n", title, sampleCount);
    bool printed[kMaxSamples] = {};
    for (std::size_t i = 0; i < sampleCount; ++i) {
        if (printed[i]) continue;
        int same = 0;
        // For stacks A, B, A the first pass prints 2 and marks both A's, the second prints 1, and
        // the third is skipped.
        for (std::size_t j = i; j < sampleCount; ++j) {
            if (!printed[j] && sameStack(samples[i], samples[j])) {
                printed[j] = true;
                ++same;
            }
        }
        std::printf("  %d x\n", same);
        // Frame 0 is record(), 1-2 the allocator itself.
        for (int f = 3; f < samples[i].depth; ++f) {
            char name[512];
            describe(samples[i].frames[f], name, sizeof name);
            std::printf("    %s\n", name);
            if (std::strstr(name, "lv::Engine::frame") || std::strstr(name, "lv::GameHost::frame"))
                break;
        }
    }
    sampleCount = 0;
    std::fflush(stdout);
}

std::size_t allocationTraceLimit() {
    const char* v = std::getenv("LV_ALLOC_TRACE");
    return v ? static_cast<std::size_t>(std::strtoul(v, nullptr, 10)) : 0;
}

}  // namespace lv::bench

// The replaced global allocation functions. Deletes go straight to free; the sized and aligned
// forms forward to the plain ones so that every path is counted once.
void* operator new(std::size_t size) {
    return lv::bench::allocate(size);
}
void* operator new[](std::size_t size) {
    return lv::bench::allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // operator new reports failure by throwing; this form has to turn that into null.
    try {
        return lv::bench::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return lv::bench::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) {
    return lv::bench::allocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return lv::bench::allocateAligned(size, a);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
