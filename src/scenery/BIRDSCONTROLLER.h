#pragma once

#include "engine/core/Component.h"

namespace lv {

class Animator;
class PathMover;

// A bird that flies its path, rests where the path tells it to (Idle at a waypoint) and takes
// off again after a few seconds.
class BIRDSCONTROLLER : public Component {
    LV_COMPONENT(BIRDSCONTROLLER)
public:
    static constexpr char kParameter[] = "BIRDCONTROLLER";
    static constexpr int kFlying = 6;
    static constexpr int kResting = 5;
    static constexpr float kMinRest = 5.0f;
    static constexpr float kMaxRest = 10.0f;

    bool FlyStart = false;
    bool IdletoFlyOnPlayer = false;

    void Fly();
    void Idle();

    void start() override;

private:
    PathMover* mover() const;
    Animator* animator() const;
};

}  // namespace lv
