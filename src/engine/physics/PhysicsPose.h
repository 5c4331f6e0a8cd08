#pragma once

#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ShapeDesc.h"

namespace lv {

class GameObject;

// A rigid placement: where an entry's Bullet objects sit, or a compound child within them.
struct Pose {
    Vec3 position{};
    Quat rotation{};
};

// The sum of the transform change counters from `object` up to (not including) `stopAt`, or up
// to the root. It only grows, so any move of the object or of a parent changes it.
std::uint64_t transformStamp(const GameObject& object, const GameObject* stopAt = nullptr);

// The frame of an entry: the owner's position and rotation, moved to the centre of mass.
Pose entryFrame(const GameObject& owner, const Vec3& centerOfMass);

// Where a collider sits relative to its owner (owner's axes, unscaled metres).
Pose colliderInOwner(const GameObject& owner, const GameObject& member, const ShapeDesc& desc);

// A ground plane's placement in the world.
Pose groundPose(const GameObject& member, const ShapeDesc& desc);

}  // namespace lv
