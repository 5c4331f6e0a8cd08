#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/notices/Notices.h"

namespace lv {

// The desktop's notices: a queue shown one notice at a time, 3.5 s for a long one and 2 s for a
// short one, advanced by the unscaled frame time (a paused game still shows its notices). The
// client draws current(); the automation driver reads the history.
class ToastQueue final : public Notices {
public:
    static constexpr double longSeconds = 3.5;
    static constexpr double shortSeconds = 2.0;
    // Like a phone, a flood of requests is cut off rather than queued for minutes.
    static constexpr std::size_t maxWaiting = 50;
    static constexpr std::size_t maxHistory = 1000;

    struct Shown {
        std::string text;
        int duration;
    };
    using OnShown = std::function<void(const Shown&)>;

    Activity& currentActivity() override { return activity_; }
    void enqueue(std::string text, int duration) override;

    void update(double unscaledDeltaSeconds);

    // The text on screen now, or nullptr.
    const std::string* current() const;
    std::size_t waiting() const { return waiting_.size(); }

    // Every notice requested, in order (the oldest dropped beyond maxHistory).
    const std::deque<Shown>& history() const { return history_; }
    // The texts requested since the previous call (at most maxHistory).
    std::vector<std::string> drainShown();

    // Called once for each notice at the moment it is requested (the headless runner prints them).
    void setOnShown(OnShown onShown) { onShown_ = std::move(onShown); }

    static double secondsFor(int duration);

private:
    Activity activity_;
    std::deque<Shown> waiting_;  // front is on screen
    double elapsed_ = 0.0;       // time the front has been on screen
    std::deque<Shown> history_;
    std::vector<std::string> undrained_;
    OnShown onShown_;
};

}  // namespace lv
