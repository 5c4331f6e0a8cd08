#pragma once

namespace lv {

class GameObject;
class Scene;

// The engine's seam to the physics: one step of the world, after which the world reports the
// trigger and collision events of that step through the engine (Engine::sendTriggerEnter ...).
class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    virtual void step(float dt) = 0;
    virtual void objectDestroyed(GameObject& /*object*/) {}
    virtual void sceneUnloaded(Scene& /*scene*/) {}
    // A body or collider on `object` was enabled, disabled or destroyed. The world takes the
    // change into account before its next step, so a callback may switch things off freely.
    virtual void componentChanged(GameObject& /*object*/) {}
};

}  // namespace lv
