#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace lv {

class GameHost;
class GameObject;
class Engine;

// Everything the autopilot does to the game goes through here, and it is only what a player
// can do: tap a control that is on screen and can be worked, hold the driving inputs, hold keys,
// drag a slider. It also keeps the game running one fixed frame at a time with those inputs
// held, and counts the simulated time.
class PlayerHands {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;

    explicit PlayerHands(GameHost& host) : host_(&host) {}

    Engine& engine() const;
    GameHost& host() const { return *host_; }
    // The game was quit and launched again: the same hands on the new one.
    void rebind(GameHost& host) { host_ = &host; }

    // One frame with the held inputs; then the watcher looks at the screen.
    void frame();
    void frames(int count);
    void seconds(float s);
    // Runs frames until `done` holds or `limit` seconds have passed; true when it held.
    bool waitUntil(const std::function<bool()>& done, float limit);

    // Taps the first control of that name that a player could work right now (under `parent`
    // when given). False when there is none.
    bool press(std::string_view name, GameObject* parent = nullptr);
    // Whether such a control is on screen and can be worked.
    bool canPress(std::string_view name, GameObject* parent = nullptr) const;
    bool slide(std::string_view name, float value);
    // Puts a finger on a control that acts while held, or lifts it, as the phone reports it:
    // through the control's PointerDown / PointerUp operations. False when there is no such
    // control on screen.
    bool hold(std::string_view name, bool down);

    // Held until changed: the vehicle service's throttle and steering.
    void drive(float throttle, float steer);
    void release();
    void key(KeyCode key, bool down);
    void releaseKeys();

    // Called after every frame, so popups are dealt with whatever the autopilot is doing.
    void setWatcher(std::function<void()> watcher) { watcher_ = std::move(watcher); }

    // The clock every wait of the autopilot measures its limits on.
    double simulatedSeconds() const { return simulated_; }
    // The game time actually played (the clock less what passed with the hands off).
    double playedSeconds() const { return simulated_ - skipped_; }

    // Hands off the game: until `takeBack`, frames are not run, nothing can be pressed, and
    // every wait ends at once, so whatever plan is under way runs out and returns. A soak uses
    // it to break into a level (a restart, a quit) from the per-frame watcher.
    void letGo() { off_ = true; }
    void takeBack() { off_ = false; }
    bool off() const { return off_; }

private:
    GameObject* findControl(std::string_view name, GameObject* parent) const;

    GameHost* host_;
    float throttle_ = 0.0f;
    float steer_ = 0.0f;
    bool driving_ = false;
    bool keys_[static_cast<std::size_t>(KeyCode::Count)] = {};
    std::function<void()> watcher_;
    bool watching_ = false;
    double simulated_ = 0.0;
    double skipped_ = 0.0;
    bool off_ = false;
};

}  // namespace lv
