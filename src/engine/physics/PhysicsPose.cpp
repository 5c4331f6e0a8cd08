/*
 * Derives from the transforms the change stamps and the scale-free placements that physics entries
 * use.
 */
#include "engine/physics/PhysicsPose.h"

#include "engine/core/GameObject.h"

namespace lv {

std::uint64_t transformStamp(const GameObject& object, const GameObject* stopAt) {
    std::uint64_t sum = 0;
    // With `object` equal to `stopAt` the loop body never runs, so an owner's stamp against itself
    // is 0.
    for (const GameObject* o = &object; o && o != stopAt; o = o->parent()) {
        sum += o->transform().changeCount();
    }
    return sum;
}

Pose entryFrame(const GameObject& owner, const Vec3& centerOfMass) {
    const Quat r = owner.transform().rotation();
    return Pose{owner.transform().position() + r * centerOfMass, r};
}

Pose colliderInOwner(const GameObject& owner, const GameObject& member, const ShapeDesc& desc) {
    const Quat inv = owner.transform().rotation().inverse();
    // Only the owner's position and rotation are undone, not its scale: world x 12 under an
    // unrotated owner at x 10 gives 2.
    const Vec3 world = member.transform().transformPoint(desc.center);
    return Pose{inv * (world - owner.transform().position()), inv * member.transform().rotation()};
}

Pose groundPose(const GameObject& member, const ShapeDesc& desc) {
    return Pose{member.transform().transformPoint(desc.center), member.transform().rotation()};
}

}  // namespace lv
