#pragma once

#include "engine/core/Component.h"

namespace lv {

class Animator;
class PathMover;

// Cattle that walk a path and stop to graze at its waypoints (ReacPoints, called by the path),
// walking on after a while.
class randomwalk : public Component {
    LV_COMPONENT(randomwalk)
public:
    static constexpr char kParameter[] = "Cattle";
    static constexpr int kGrazing = 0;
    static constexpr int kWalking = 1;

    PathMover* Current = nullptr;
    Animator* CurrentAnimat = nullptr;
    float WaitingTime = 0.0f;

    void ReacPoints();
    void StartAgin();

    void start() override;
};

}  // namespace lv
