/*
 * Takes six planes from a view-projection matrix, with positive values inside, and tests spheres
 * against them one plane at a time. Both tests may keep a sphere that is just outside near a
 * corner.
 */
#include "client/Frustum.h"

#include <cmath>

namespace lv {

Frustum::Frustum(const Mat4& vp) {
    // Gribb-Hartmann: each plane is the last row plus or minus another row of the matrix.
    const Vec4 r0 = vp.row(0), r1 = vp.row(1), r2 = vp.row(2), r3 = vp.row(3);
    const Vec4 rows[6] = {
        {r3.x + r0.x, r3.y + r0.y, r3.z + r0.z, r3.w + r0.w},
        {r3.x - r0.x, r3.y - r0.y, r3.z - r0.z, r3.w - r0.w},
        {r3.x + r1.x, r3.y + r1.y, r3.z + r1.z, r3.w + r1.w},
        {r3.x - r1.x, r3.y - r1.y, r3.z - r1.z, r3.w - r1.w},
        {r3.x + r2.x, r3.y + r2.y, r3.z + r2.z, r3.w + r2.w},
        {r3.x - r2.x, r3.y - r2.y, r3.z - r2.z, r3.w - r2.w},
    };
    for (int i = 0; i < 6; ++i) {
        const float len =
            std::sqrt(rows[i].x * rows[i].x + rows[i].y * rows[i].y + rows[i].z * rows[i].z);
        // Unit normals make a plane's value a distance that can be compared with a radius. A zero
        // normal leaves a plane that rejects nothing.
        const float inv = len > 0.0f ? 1.0f / len : 0.0f;
        planes_[i][0] = rows[i].x * inv;
        planes_[i][1] = rows[i].y * inv;
        planes_[i][2] = rows[i].z * inv;
        planes_[i][3] = rows[i].w * inv;
    }
}

bool Frustum::intersectsSphere(Vec3 c, float radius) const {
    for (const auto& p : planes_) {
        // At a value of -3, a radius of 2 is wholly outside, while a radius of 4 still reaches in.
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    }
    return true;
}

bool Frustum::mayShadowInto(Vec3 c, float radius, Vec3 toLight) const {
    for (const auto& p : planes_) {
        // The shadow runs along -toLight; inside is where the plane's value grows.
        const float inwards = -(p[0] * toLight.x + p[1] * toLight.y + p[2] * toLight.z);
        // A shadow heading inwards may yet cross this plane, so only planes it runs along or away
        // from can rule the caster out.
        if (inwards > 0.0f) continue;
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    }
    return true;
}

}  // namespace lv
