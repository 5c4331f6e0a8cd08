#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace lv {

// A callable with no arguments kept in place, never on the heap: what the SDK simulators post to
// the event queue (a few pointers, an ad's shared_ptr, a text, a callback). Too big a capture
// does not compile, so posting an event can never allocate for the event itself.
class QueuedEvent {
public:
    static constexpr std::size_t kCapacity = 96;

    QueuedEvent() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, QueuedEvent>>>
    QueuedEvent(F&& f) {  // NOLINT: made from the poster's lambda
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= kCapacity, "the event's captures do not fit in place");
        static_assert(alignof(Fn) <= alignof(std::max_align_t));
        new (storage_) Fn(std::forward<F>(f));
        ops_ = &opsFor<Fn>;
    }
    QueuedEvent(QueuedEvent&& other) noexcept { take(other); }
    QueuedEvent& operator=(QueuedEvent&& other) noexcept {
        if (this != &other) {
            reset();
            take(other);
        }
        return *this;
    }
    QueuedEvent(const QueuedEvent&) = delete;
    QueuedEvent& operator=(const QueuedEvent&) = delete;
    ~QueuedEvent() { reset(); }

    void operator()() {
        if (ops_) ops_->call(storage_);
    }
    explicit operator bool() const { return ops_ != nullptr; }

private:
    struct Ops {
        void (*call)(void*);
        void (*move)(void* from, void* to);
        void (*destroy)(void*);
    };
    template <class Fn>
    static constexpr Ops opsFor{[](void* p) { (*static_cast<Fn*>(p))(); },
                                [](void* from, void* to) {
                                    new (to) Fn(std::move(*static_cast<Fn*>(from)));
                                    static_cast<Fn*>(from)->~Fn();
                                },
                                [](void* p) { static_cast<Fn*>(p)->~Fn(); }};

    void take(QueuedEvent& other) {
        if (!other.ops_) return;
        other.ops_->move(other.storage_, storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }
    void reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage_[kCapacity];
    const Ops* ops_ = nullptr;
};

}  // namespace lv
