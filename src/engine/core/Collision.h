#pragma once

#include "engine/math/Vec3.h"

namespace lv {

class GameObject;

// What a solid contact tells both components of the pair, once per pair and step.
struct Collision {
    GameObject* other = nullptr;
    Vec3 point{};
    Vec3 normal{};
    Vec3 relativeVelocity{};
};

}  // namespace lv
