#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Physics.h"

namespace lv {

class Engine;

// The physics of the app, on Bullet. Create it after the engine and it plugs itself in
// (engine.setPhysics); it unplugs itself when destroyed.
//
//   lv::Engine engine;
//   lv::BulletPhysicsWorld physics(engine);
//
// Each step: bring the Bullet objects in line with the scene's bodies and colliders, apply what
// game code asked of the bodies, step once by dt, write the bodies' placements back, then deliver
// the trigger and collision events of the step.
class BulletPhysicsWorld final : public Physics {
public:
    explicit BulletPhysicsWorld(Engine& engine);
    BulletPhysicsWorld(const BulletPhysicsWorld&) = delete;
    BulletPhysicsWorld& operator=(const BulletPhysicsWorld&) = delete;
    ~BulletPhysicsWorld() override;

    void step(float dt) override;
    void objectDestroyed(GameObject& object) override;
    void sceneUnloaded(Scene& scene) override;
    void componentChanged(GameObject& object) override;

    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                 float maxDistance = 1000.0f, bool hitTriggers = false,
                 const GameObject* ignore = nullptr) override;
    void overlapSphere(const Vec3& center, float radius, std::vector<GameObject*>& out,
                       bool hitTriggers = false) override;
    Vec3 gravity() const override;
    void setGravity(const Vec3& gravity) override;

private:
    struct Parts;

    void settle();
    void prepareQuery();

    Engine& engine_;
    std::unique_ptr<Parts> parts_;
    bool scanned_ = false;
};

}  // namespace lv
