/*
 * Downcasts the engine's physics world, giving null for none or another kind.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"

namespace lv {

Physics* Physics::find(const Engine& engine) {
    return dynamic_cast<Physics*>(engine.physics());
}

}  // namespace lv
