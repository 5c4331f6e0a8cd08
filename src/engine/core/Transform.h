#pragma once

#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace lv {

class GameObject;

// Position, rotation and scale of an object relative to its parent. World values are derived
// through the parent chain on request. Every change bumps `changeCount`, so systems that mirror
// the transform (the physics body) can tell when game code moved an object.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& degrees);
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const;
    Vec3 inverseTransformDirection(const Vec3& world) const;

    void translate(const Vec3& delta, bool worldSpace = false);
    // Rotates by Euler angles about the object's own axes (or the world's).
    void rotate(const Vec3& degrees, bool worldSpace = false);
    void lookAt(const Vec3& target, const Vec3& worldUp = Vec3{0, 1, 0});

    std::uint64_t changeCount() const { return changeCount_; }

private:
    friend class GameObject;
    friend class Engine;
    void copyLocalFrom(const Transform& other);

    GameObject* owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_ = Quat::identity();
    Vec3 localScale_{1, 1, 1};
    std::uint64_t changeCount_ = 0;
};

}  // namespace lv
