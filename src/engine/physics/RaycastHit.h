#pragma once

#include "engine/math/Vec3.h"

namespace lv {

class GameObject;
class Rigidbody;

struct RaycastHit {
    GameObject* object = nullptr;    // the object of the collider that was hit
    Rigidbody* rigidbody = nullptr;  // the body that collider belongs to, if any
    Vec3 point{};
    Vec3 normal{};
    float distance = 0.0f;
};

}  // namespace lv
