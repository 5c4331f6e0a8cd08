#include "platform/ads/AdScreen.h"

#include "platform/ads/AdEventQueue.h"

namespace lv {

void AdScreen::open(std::string label, double seconds, std::function<void()> onOpen,
                    std::function<void(bool)> onEnd) {
    current_ =
        FullScreen{std::move(label), seconds, false, false, std::move(onOpen), std::move(onEnd)};
    const int serial = ++openSerial_;
    queue_.post(0.0, [this, serial] {
        if (!current_ || serial != openSerial_) return;
        current_->opened = true;
        if (current_->onOpen) current_->onOpen();
    });
}

void AdScreen::tick(double dt) {
    if (!current_ || !current_->opened) return;
    // The frame it opened on is shown in full before the countdown starts.
    if (!current_->counting) {
        current_->counting = true;
        return;
    }
    current_->secondsLeft -= dt;
    if (current_->secondsLeft <= 1e-9) end(true);
}

void AdScreen::closeEarly() {
    if (current_) end(false);
}

void AdScreen::end(bool completed) {
    // Taken out first: the end handlers may open the next ad.
    FullScreen ending = std::move(*current_);
    current_.reset();
    if (!ending.opened && ending.onOpen) ending.onOpen();
    if (ending.onEnd) ending.onEnd(completed);
}

}  // namespace lv
