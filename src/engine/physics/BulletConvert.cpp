/*
 * Converts maths values between the engine and Bullet; the pose overload builds on the other two.
 */
#include "engine/physics/BulletConvert.h"

#include <LinearMath/btTransform.h>

namespace lv {

btVector3 toBt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
btQuaternion toBt(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
// Bullet stores the rotation as a matrix, so the quaternion read back may differ by rounding or in
// sign.
btTransform toBt(const Vec3& position, const Quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}
Vec3 fromBt(const btVector3& v) {
    return Vec3{v.x(), v.y(), v.z()};
}
Quat fromBt(const btQuaternion& q) {
    return Quat{q.x(), q.y(), q.z(), q.w()};
}

}  // namespace lv
