#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace lv {

class Engine;
class GameObject;
class MeshRenderer;

// The player's machine leans a little as it is driven: its body rolls out of a turn and dips
// its nose under braking (and squats as it pulls away). Only the drawn body tilts, about the
// machine's foot; the wheels stay on the ground and the physics never sees it.
class BodyLean {
public:
    static constexpr float maxRollDegrees = 4.0f;
    static constexpr float maxPitchDegrees = 2.5f;

    // Once a frame, from the machine's motion over `dt` seconds of scaled time.
    void update(Engine& engine, float dt);
    void forget();

    float rollDegrees() const { return roll_; }
    float pitchDegrees() const { return pitch_; }
    // The model matrix to draw `renderer` with: tilted if it is part of the leaning body.
    Mat4 apply(const MeshRenderer& renderer, const Mat4& model) const;

private:
    ObjectHandle vehicle_;
    const GameObject* body_ = nullptr;  // resolved this frame
    Mat4 tilt_;
    bool tilting_ = false;
    bool known_ = false;
    Vec3 lastForward_{};
    float lastSpeed_ = 0.0f;
    float roll_ = 0.0f, pitch_ = 0.0f;
};

}  // namespace lv
