#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace lv {

using TweenId = std::uint64_t;

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;  // seconds of scaled time before it starts
    // Called once, when the tween reaches its end (or is killed with completion).
    std::function<void()> onComplete;
};

// Timed moves of one object's transform, run in the animation pass by scaled time (a pause holds
// them). The static helpers put a Tweener on the object when it has none; its tweens go with the
// object when it is destroyed, and wait while it is inactive. Start values are taken when a tween
// starts. Several tweens of one transform all run, in the order they were made, so the latest
// one's effect wins while they overlap.
class Tweener : public Component {
    LV_COMPONENT(Tweener)
public:
    Tweener() = default;
    // A copy of an object does not take over the original's running tweens.
    Tweener(const Tweener& other) : Component(other) {}

    // To the given local Euler angles, each axis by its shorter way round (350 -> 10 passes 0).
    static TweenId localRotate(GameObject& target, Vec3 eulerDegrees, float duration,
                               TweenOptions options = {});
    // Turns to face a world point (y up), along the shortest rotation.
    static TweenId lookAt(GameObject& target, Vec3 worldPoint, float duration,
                          TweenOptions options = {});
    static TweenId localMove(GameObject& target, Vec3 localPosition, float duration,
                             TweenOptions options = {});

    // Stops every tween of the object; with `complete` each jumps to its end and calls back.
    // Returns how many were running.
    static int kill(GameObject& target, bool complete = false);
    static bool isTweening(const GameObject& target);

    bool kill(TweenId id, bool complete = false);
    bool isRunning(TweenId id) const;
    int running() const;

    void animate() override;

private:
    enum class Kind { LocalRotate, LookAt, LocalMove };
    struct Tween {
        TweenId id = 0;
        Kind kind = Kind::LocalMove;
        Vec3 target{};  // angles, point or position, by kind
        Vec3 fromVec{};
        Vec3 delta{};
        Quat fromRot = Quat::identity();
        Quat toRot = Quat::identity();
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        Ease ease = Ease::OutQuad;
        bool started = false;
        bool dead = false;
        std::function<void()> onComplete;
    };

    static Tweener& on(GameObject& target);
    TweenId add(Kind kind, Vec3 target, float duration, TweenOptions options);
    void begin(Tween& t);
    void apply(Tween& t, float progress);
    // Marks it done and calls its callback; `index` because the callback may grow the list.
    void finish(std::size_t index, bool callBack);

    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace lv
