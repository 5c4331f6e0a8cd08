#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace lv {

using SequenceId = std::uint64_t;

// What a suspended sequence waits for.
enum class SequenceWait { None, ScaledSeconds, RealSeconds, Frame };

// A timed sequence written as a C++20 coroutine:
//
//   lv::Sequence SceneLoad::SceneDelay() {
//       co_await lv::waitSeconds(1.0f);   // scaled time: stops while the time scale is 0
//       load("MainMenu");
//   }
//
// The scheduler owns it once started; waits of scaled time, of real time or of one frame.
class Sequence {
public:
    struct promise_type {
        SequenceWait wait = SequenceWait::None;
        float seconds = 0.0f;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    void resume() {
        handle_.promise().wait = SequenceWait::None;
        handle_.resume();
    }
    SequenceWait wait() const { return handle_.promise().wait; }
    float seconds() const { return handle_.promise().seconds; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

struct SequenceAwaiter {
    SequenceWait wait;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = wait;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time (a pause holds it).
inline SequenceAwaiter waitSeconds(float seconds) {
    return {SequenceWait::ScaledSeconds, seconds};
}
// Waits this many seconds of unscaled time (runs on during a pause).
inline SequenceAwaiter waitRealSeconds(float seconds) {
    return {SequenceWait::RealSeconds, seconds};
}
// Waits until the next frame's pass.
inline SequenceAwaiter nextFrame() {
    return {SequenceWait::Frame, 0.0f};
}

}  // namespace lv
