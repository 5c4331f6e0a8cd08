#pragma once

#include <memory>

#include "engine/math/Vec3.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;

namespace lv {

// Owns Bullet's world and its parts. One fixed step per call, no sub-stepping and no
// interpolation, so a run depends only on its inputs.
class BulletWorld {
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld();

    btDiscreteDynamicsWorld& world() { return *world_; }
    const btDiscreteDynamicsWorld& world() const { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }
    // Stands in for the shape of a body without solid colliders; it never meets anything.
    btCollisionShape& emptyShape() { return *emptyShape_; }

    void step(float dt);
    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& g);

private:
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btCollisionShape> emptyShape_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace lv
