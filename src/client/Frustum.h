#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace lv {

// The six planes of a view-projection matrix, for skipping objects that cannot be seen (big
// fields have thousands of crop objects, most of them behind the camera).
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    // False only when the sphere lies wholly outside a plane.
    bool intersectsSphere(Vec3 centre, float radius) const;
    // Whether the shadow a sphere casts away from `toLight` (a unit vector towards the light)
    // can fall inside: the sphere swept along the light's direction without end. A plane the
    // shadow moves inwards through cannot rule it out.
    bool mayShadowInto(Vec3 centre, float radius, Vec3 toLight) const;

private:
    float planes_[6][4];
};

}  // namespace lv
