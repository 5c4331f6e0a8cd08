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
};

}  // namespace lv
