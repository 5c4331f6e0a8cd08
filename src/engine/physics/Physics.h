#pragma once

#include <vector>

#include "engine/math/Vec3.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace lv {

class Engine;
class GameObject;

// What game code may ask of the physics world besides stepping it. Reached through the engine:
// Physics::find(engine()) is null when the app runs without physics.
class Physics : public PhysicsWorld {
public:
    static Physics* find(const Engine& engine);

    // The nearest collider along the ray within maxDistance. Triggers are skipped unless asked
    // for; colliders of `ignore`'s body (or of `ignore` itself) are skipped, so a vehicle can
    // look for the ground under itself.
    virtual bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                         float maxDistance = 1000.0f, bool hitTriggers = false,
                         const GameObject* ignore = nullptr) = 0;
    // Objects whose colliders overlap the sphere, each once, in no particular order.
    virtual void overlapSphere(const Vec3& center, float radius, std::vector<GameObject*>& out,
                               bool hitTriggers = false) = 0;

    virtual Vec3 gravity() const = 0;
    virtual void setGravity(const Vec3& gravity) = 0;
};

}  // namespace lv
