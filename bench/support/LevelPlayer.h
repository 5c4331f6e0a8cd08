#pragma once

namespace lv {
class GameHost;
class GameObject;
}  // namespace lv

namespace lv::bench {

class BenchGame;

// Plays a level the way a player starts one, so that its frames carry the vehicle's work: the
// machine driven on a wide circle, or the drone lifted and flown forward in a turn; the
// objective panel (its close starts the engine, and lets a drone off its pad) and a tutorial's
// hints answered whenever they come up. A machine that has stopped against something backs away
// for a moment and drives on. All of it happens between frames, outside what is timed.
class LevelPlayer {
public:
    explicit LevelPlayer(GameHost& host) : host_(host) {}
    explicit LevelPlayer(BenchGame& game);

    // After the scene's first seconds.
    void start();
    // Before each frame.
    void beforeFrame();
    // What is being driven, and how fast it goes (km/h), for the report.
    bool driving() const { return driving_; }
    double speedKmh() const;

private:
    GameObject* vehicle() const;
    void drive(float throttle, float steer);
    bool click(const char* name);
    void answerPanels();

    GameHost& host_;
    bool driving_ = false;
    bool drone_ = false;
    int frame_ = 0;
    int reverseUntil_ = -1;
    int answeredAt_ = -1000;
};

}  // namespace lv::bench
