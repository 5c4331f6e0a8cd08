#include "engine/physics/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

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

constexpr std::array<std::size_t, 16> kClasses{16,  32,  48,  64,  96,   128,  192,  256,
                                               384, 512, 768, 1024, 1536, 2048, 3072, 4096};
// The first stock of each class: enough for a level's pairs and rebuilds without a refill.
constexpr std::array<int, 16> kStock{512, 512, 512, 1024, 1024, 1024, 512, 256, 128, 128, 128, 64, 32, 16, 8, 8};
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

Header* fromSystem(State& s, std::uint32_t sizeClass, std::size_t payload) {
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + payload));
    if (!h) return nullptr;
    s.system.fetch_add(1, std::memory_order_relaxed);
    if (s.hook) s.hook();
    h->sizeClass = sizeClass;
    h->next = nullptr;
    return h;
}

void* allocate(std::size_t size) {
    State& s = state();
    s.requests.fetch_add(1, std::memory_order_relaxed);
    const std::uint32_t c = classFor(size);
    if (c == kLarge) {
        Header* h = fromSystem(s, kLarge, size);
        return h ? h + 1 : nullptr;
    }
    Header* h = nullptr;
    {
        std::lock_guard lock(s.mutex);
        h = s.free[c];
        if (h) {
            LV_UNPOISON(h + 1, kClasses[c]);
            s.free[c] = h->next;
        }
    }
    if (!h) h = fromSystem(s, c, kClasses[c]);
    return h ? h + 1 : nullptr;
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
    LV_POISON(h + 1, kClasses[h->sizeClass]);
}

}  // namespace

void BulletHeap::install() {
    static const bool installed = [] {
        State& s = state();
        for (std::uint32_t c = 0; c < kClasses.size(); ++c) {
            for (int i = 0; i < kStock[c]; ++i) {
                Header* h = fromSystem(s, c, kClasses[c]);
                if (!h) break;
                h->next = s.free[c];
                s.free[c] = h;
                LV_POISON(h + 1, kClasses[c]);
            }
        }
        btAlignedAllocSetCustom(&allocate, &release);
        return true;
    }();
    (void)installed;
}

std::uint64_t BulletHeap::systemAllocations() { return state().system.load(std::memory_order_relaxed); }

std::uint64_t BulletHeap::requests() { return state().requests.load(std::memory_order_relaxed); }

void BulletHeap::setSystemAllocationHook(void (*hook)()) { state().hook = hook; }

}  // namespace lv
