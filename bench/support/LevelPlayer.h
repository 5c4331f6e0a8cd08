#pragma once

#include "engine/math/Vec3.h"

namespace lv {
class GameObject;
}

namespace lv::bench {

class BenchGame;

// Plays a level the way a player starts one, so that its frames carry the vehicle's work: the
// objective panel closed (it starts the engine), then the machine driven on a wide circle, or
// the drone lifted and flown forward in a turn. A machine that has stopped against something
// backs away for a moment and drives on. All of it happens between frames, outside what is timed.
class LevelPlayer {
public:
    explicit LevelPlayer(BenchGame& game) : game_(game) {}

    // After the scene's first seconds, once the objective panel is up.
    void start();
    // Before each frame.
    void beforeFrame();
    // What is being driven, and how fast it goes (km/h), for the report.
    bool driving() const { return driving_; }
    // Call it once a second: the drone's figure is the distance flown since the last call.
    double speedKmh();

private:
    GameObject* vehicle() const;
    void drive(float throttle, float steer);
    bool click(const char* name);
    void answerPanels();

    BenchGame& game_;
    bool driving_ = false;
    bool drone_ = false;
    int frame_ = 0;
    int reverseUntil_ = -1;
    int answeredAt_ = -1000;
    Vec3 lastAt_{};
    bool sampled_ = false;
};

}  // namespace lv::bench
