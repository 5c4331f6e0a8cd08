#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lv {

class AdEventQueue;

// The one full-screen ad slot of the phone, shared by both SDKs: what is up and how long it has
// left, for the desktop client to draw. The ad opens at the next frame boundary and ends once
// its countdown has run out (at once headless, so it ends on the frame after it opened).
class AdScreen {
public:
    struct FullScreen {
        std::string label;
        double secondsLeft = 0;
        bool opened = false;
        bool counting = false;
        std::function<void()> onOpen;
        std::function<void(bool completed)> onEnd;
    };

    explicit AdScreen(AdEventQueue& queue) : queue_(queue) {}

    bool busy() const { return current_.has_value(); }
    const std::optional<FullScreen>& fullScreen() const { return current_; }

    void open(std::string label, double seconds, std::function<void()> onOpen,
              std::function<void(bool completed)> onEnd);
    // Called at each frame boundary after the events were delivered.
    void tick(double dt);
    // The player closes the ad before its end.
    void closeEarly();

private:
    void end(bool completed);

    AdEventQueue& queue_;
    std::optional<FullScreen> current_;
    int openSerial_ = 0;
};

}  // namespace lv
