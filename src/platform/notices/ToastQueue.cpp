#include "platform/notices/ToastQueue.h"

#include <cmath>

#include "engine/core/Log.h"

namespace lv {

double ToastQueue::secondsFor(int duration) {
    // As on a phone, anything but the long duration shows for the short time.
    return duration == Toast::LENGTH_LONG ? longSeconds : shortSeconds;
}

void ToastQueue::enqueue(std::string text, int duration) {
    Shown shown{std::move(text), duration};
    if (onShown_) onShown_(shown);
    history_.push_back(shown);
    if (history_.size() > maxHistory) history_.pop_front();
    undrained_.push_back(shown.text);
    if (undrained_.size() > maxHistory) undrained_.erase(undrained_.begin());

    if (waiting_.size() >= maxWaiting) {
        Log::warn("notices: too many waiting; dropped \"" + shown.text + "\"");
        return;
    }
    if (waiting_.empty()) elapsed_ = 0.0;
    waiting_.push_back(std::move(shown));
}

void ToastQueue::update(double unscaledDeltaSeconds) {
    if (!(unscaledDeltaSeconds > 0.0) || !std::isfinite(unscaledDeltaSeconds)) return;
    elapsed_ += unscaledDeltaSeconds;
    // The time left over when a notice ends already counts for the next, so a long frame never
    // stretches the sequence.
    while (!waiting_.empty() && elapsed_ >= secondsFor(waiting_.front().duration)) {
        elapsed_ -= secondsFor(waiting_.front().duration);
        waiting_.pop_front();
    }
    if (waiting_.empty()) elapsed_ = 0.0;
}

const std::string* ToastQueue::current() const {
    return waiting_.empty() ? nullptr : &waiting_.front().text;
}

std::vector<std::string> ToastQueue::drainShown() {
    std::vector<std::string> out;
    out.swap(undrained_);
    return out;
}

}  // namespace lv
