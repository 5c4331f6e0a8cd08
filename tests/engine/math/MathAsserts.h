/*
 * Lets gtest print the math types and compare them with a tolerance. The PrintTo overloads sit in
 * the types' own namespace, where gtest finds them by argument-dependent lookup. The comparisons
 * return an AssertionResult, so they are used inside EXPECT_TRUE and bring their own failure
 * message. Their conditions are written so that a NaN difference counts as a failure.
 */
#pragma once

// gtest helpers for the math tests: readable printing and tolerant comparisons.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Mat4.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace lv {

inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Quat& q, std::ostream* os) {
    *os << "Quat(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ") euler ";
    // Adds the Euler angles, since quaternion components are hard to read in a failure message.
    PrintTo(q.toEuler(), os);
}

inline ::testing::AssertionResult vecNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    // Limits the length of the difference, not each component: being off by 0.9e-5 in both x and y
    // is a distance of about 1.27e-5 and fails the default tolerance.
    if (Vec3::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(actual) << " is not within " << tolerance << " of "
           << ::testing::PrintToString(expected);
}

// Same rotation (q and -q count as equal), within `degrees`.
inline ::testing::AssertionResult sameRotation(const Quat& actual, const Quat& expected,
                                               float degrees = 1e-3f) {
    float angle = Quat::angle(actual, expected);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(actual) << " is " << angle << " degrees away from "
           << ::testing::PrintToString(expected);
}

// Euler triples equal as angles (so 0 matches 359.9999), each read back within 0..360.
inline ::testing::AssertionResult sameAngles(Vec3 actual, Vec3 expected, float degrees = 2e-3f) {
    for (float a : {actual.x, actual.y, actual.z}) {
        // Negating the range test also rejects NaN, for which both comparisons are false. Only the
        // actual angles are checked; expected ones may lie outside the range, such as -85.
        if (!(a >= 0.0f && a < 360.0f))
            return ::testing::AssertionFailure()
                   << ::testing::PrintToString(actual) << " has an angle outside [0, 360)";
    }
    // deltaAngle gives the signed shorter way round, so 275 against -85 is a difference of 0.
    float dx = std::fabs(Mathf::deltaAngle(actual.x, expected.x));
    float dy = std::fabs(Mathf::deltaAngle(actual.y, expected.y));
    float dz = std::fabs(Mathf::deltaAngle(actual.z, expected.z));
    if (dx <= degrees && dy <= degrees && dz <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " differs from "
                                         << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult matNear(const Mat4& actual, const Mat4& expected,
                                          float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        if (!(std::fabs(actual.m[i] - expected.m[i]) <= tolerance)) {
            auto failure = ::testing::AssertionFailure();
            // Storage is column-major: index 13 is row 13 % 4 = 1, column 13 / 4 = 3. Only the
            // first differing element is reported.
            failure << "element " << i % 4 << "," << i / 4 << " (row, column): " << actual.m[i]
                    << " vs " << expected.m[i];
            return failure;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace lv
