/*
 * Derives world position, rotation and scale from the local values by recursing up the parent
 * chain on each request; nothing is cached. World setters run the other way: they convert the
 * value into the parent's space and end in a local setter. Those setters and the local copy raise
 * the change count, so a new path that writes local values must raise it too.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace lv {

namespace {
Vec3 scaled(const Vec3& a, const Vec3& b) {
    return Vec3{a.x * b.x, a.y * b.y, a.z * b.z};
}
// A zero divisor yields 0 instead of infinity, so 6 / 2 gives 3 and 6 / 0 gives 0 on an axis that
// is scaled flat.
Vec3 divided(const Vec3& a, const Vec3& b) {
    auto safe = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
    return Vec3{safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    ++changeCount_;
}
void Transform::setLocalRotation(const Quat& q) {
    // Normalizing here keeps repeated rotations from drifting away from unit length.
    localRotation_ = q.normalized();
    ++changeCount_;
}
void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    ++changeCount_;
}
Vec3 Transform::localEulerAngles() const {
    return localRotation_.toEuler();
}
void Transform::setLocalEulerAngles(const Vec3& degrees) {
    setLocalRotation(Quat::fromEuler(degrees));
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}
Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}
// Multiplies axis by axis and ignores rotation: a parent scale of (2, 1, 1) and a local scale of
// (3, 1, 1) give (6, 1, 1).
Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? scaled(p->lossyScale(), localScale_) : localScale_;
}
void Transform::setPosition(const Vec3& p) {
    const Transform* par = parent();
    setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}
void Transform::setRotation(const Quat& q) {
    const Transform* par = parent();
    // Chosen so that the parent's rotation times the new local rotation gives q again.
    setLocalRotation(par ? par->rotation().inverse() * q : q);
}
Vec3 Transform::eulerAngles() const {
    return rotation().toEuler();
}
void Transform::setEulerAngles(const Vec3& degrees) {
    setRotation(Quat::fromEuler(degrees));
}
void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::forward() const {
    return rotation() * Vec3{0, 0, 1};
}
Vec3 Transform::right() const {
    return rotation() * Vec3{1, 0, 0};
}
Vec3 Transform::up() const {
    return rotation() * Vec3{0, 1, 0};
}

// Scales, then rotates, then moves: at position (10, 0, 0), unrotated with scale 2, local (1, 0,
// 0) becomes (12, 0, 0).
Vec3 Transform::transformPoint(const Vec3& local) const {
    return position() + rotation() * scaled(lossyScale(), local);
}
Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    // Undoes the steps of transformPoint in reverse order, so the two must change together.
    return divided(rotation().inverse() * (world - position()), lossyScale());
}
Vec3 Transform::transformDirection(const Vec3& local) const {
    return rotation() * local;
}
Vec3 Transform::inverseTransformDirection(const Vec3& world) const {
    return rotation().inverse() * world;
}

void Transform::translate(const Vec3& delta, bool worldSpace) {
    // A local delta is turned by the object's rotation but not scaled.
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}
void Transform::rotate(const Vec3& degrees, bool worldSpace) {
    Quat r = Quat::fromEuler(degrees);
    if (worldSpace) {
        // The side of the product decides the axes: on the left r turns about the world's, on the
        // right about the object's own.
        setRotation(r * rotation());
    } else {
        setLocalRotation(localRotation_ * r);
    }
}
void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 dir = target - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (dir.sqrLength() < 1e-12f) return;
    setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::copyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    // The count is raised rather than copied, since it tracks changes to this transform only.
    ++changeCount_;
}

}  // namespace lv
