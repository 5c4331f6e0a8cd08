#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

class btVector3;
class btQuaternion;
class btTransform;

namespace lv {

// The engine's vectors and quaternions carry the same numbers as Bullet's (the same component
// order and the same product formulas), so conversions copy components and nothing else.
btVector3 toBt(const Vec3& v);
btQuaternion toBt(const Quat& q);
btTransform toBt(const Vec3& position, const Quat& rotation);
Vec3 fromBt(const btVector3& v);
Quat fromBt(const btQuaternion& q);

}  // namespace lv
