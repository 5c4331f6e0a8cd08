#include "engine/physics/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LV_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LV_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LV_POISON(p, n) ((void)(p), (void)(n))
#define LV_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace lv {

namespace {

constexpr std::array<std::size_t, 16> kClasses{16,  32,  48,  64,   96,   128,  192,  256,
                                               384, 512, 768, 1024, 1536, 2048, 3072, 4096};
// The first stock of each class (about 0.5 MiB), so that small scenes never refill.
constexpr std::array<int, 16> kStock{256, 256, 256, 512, 512, 512, 256, 128,
                                     64,  64,  64,  32,  16,  8,   4,   4};
constexpr std::uint32_t kLarge = 0xffffffffu;

// In front of every block: which list it goes back to. 16 bytes keep the payload aligned as
// malloc's is.
struct alignas(16) Header {
    std::uint32_t sizeClass;
    Header* next;  // while on a free list
};
static_assert(sizeof(Header) == 16);

struct State {
    std::mutex mutex;
    std::array<Header*, kClasses.size()> free{};
    std::array<std::size_t, kClasses.size()> live{};  // blocks handed out now, per class
    std::atomic<std::uint64_t> system{0};
    std::atomic<std::uint64_t> requests{0};
    void (*hook)() = nullptr;
};

State& state() {
    // Never destroyed: Bullet objects of static lifetime may be freed after main returns.
    static State* s = new State();
    return *s;
}

std::uint32_t classFor(std::size_t size) {
    for (std::uint32_t i = 0; i < kClasses.size(); ++i) {
        if (size <= kClasses[i]) return i;
    }
    return kLarge;
}

void* fromSystem(State& s, std::size_t bytes) {
    void* p = std::malloc(bytes);
    if (!p) return nullptr;
    s.system.fetch_add(1, std::memory_order_relaxed);
    if (s.hook) s.hook();
    return p;
}

// One slab of `count` blocks of class `c` onto its free list (the lock held). Slabs are never
// given back; blocks only move between Bullet and the list.
bool refill(State& s, std::uint32_t c, std::size_t count) {
    const std::size_t stride = sizeof(Header) + kClasses[c];
    auto* slab = static_cast<unsigned char*>(fromSystem(s, stride * count));
    if (!slab) return false;
    for (std::size_t i = 0; i < count; ++i) {
        auto* h = reinterpret_cast<Header*>(slab + i * stride);
        h->sizeClass = c;
        h->next = s.free[c];
        s.free[c] = h;
        LV_POISON(h + 1, kClasses[c]);
    }
    return true;
}

void* allocate(std::size_t size) {
    State& s = state();
    s.requests.fetch_add(1, std::memory_order_relaxed);
    const std::uint32_t c = classFor(size);
    if (c == kLarge) {
        auto* h = static_cast<Header*>(fromSystem(s, sizeof(Header) + size));
        if (!h) return nullptr;
        h->sizeClass = kLarge;
        return h + 1;
    }
    std::lock_guard lock(s.mutex);
    // A class that runs dry grows by a quarter of what it has out, like a vector: a scene that
    // built a thousand bodies has room for its pairs to come.
    if (!s.free[c] && !refill(s, c, std::max<std::size_t>(64, s.live[c] / 4))) return nullptr;
    Header* h = s.free[c];
    LV_UNPOISON(h + 1, kClasses[c]);
    s.free[c] = h->next;
    ++s.live[c];
    return h + 1;
}

void release(void* p) {
    if (!p) return;
    Header* h = static_cast<Header*>(p) - 1;
    if (h->sizeClass == kLarge) {
        std::free(h);
        return;
    }
    State& s = state();
    std::lock_guard lock(s.mutex);
    h->next = s.free[h->sizeClass];
    s.free[h->sizeClass] = h;
    --s.live[h->sizeClass];
    LV_POISON(h + 1, kClasses[h->sizeClass]);
}

}  // namespace

void BulletHeap::install() {
    static const bool installed = [] {
        State& s = state();
        {
            std::lock_guard lock(s.mutex);
            for (std::uint32_t c = 0; c < kClasses.size(); ++c) refill(s, c, kStock[c]);
        }
        btAlignedAllocSetCustom(&allocate, &release);
        return true;
    }();
    (void)installed;
}

std::uint64_t BulletHeap::systemAllocations() {
    return state().system.load(std::memory_order_relaxed);
}

std::uint64_t BulletHeap::requests() {
    return state().requests.load(std::memory_order_relaxed);
}

void BulletHeap::setSystemAllocationHook(void (*hook)()) {
    state().hook = hook;
}

}  // namespace lv
