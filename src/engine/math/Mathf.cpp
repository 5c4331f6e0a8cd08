/*
 * Scalar helpers for wrapping, easing, stepping and comparing floats. The angle functions reduce
 * to a signed shortest difference, which itself rests on repeat, so a change to the wrapping
 * reaches them all. The only state is the velocity that smoothDamp's caller keeps between calls.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace lv {

float Mathf::repeat(float t, float length) {
    // Written as a negation so that a NaN length also returns 0.
    if (!(length > 0.0f)) return 0.0f;
    // floor wraps negatives upward: -30 with length 360 gives 330. The clamp absorbs rounding
    // error at the ends.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::pingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    t = repeat(t, length * 2.0f);
    // With length 5, t = 7 gives 5 - |7 - 5| = 3.
    return length - std::fabs(t - length);
}

float Mathf::deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

float Mathf::moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

float Mathf::moveTowardsAngle(float current, float target, float maxDelta) {
    float delta = deltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta rather than target, so 350 towards 10 by 5 goes up to 355.
    return moveTowards(current, current + delta, maxDelta);
}

float Mathf::smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::smoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // Game Programming Gems 4, ch. 1.10: the exponential is replaced by its Taylor polynomial.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x, the spring's decay over this step.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the lag the spring sees: maxSpeed 10 and smoothTime 0.5 allow 5 units. The target
    // shifts to match, hence the saved originalTarget.
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Stop at the target instead of overshooting it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Leftover speed would carry the next call past the target.
        velocity = 0.0f;
    }
    return output;
}

float Mathf::round(float f) {
    // Explicit ties-to-even, independent of the floating-point environment's rounding mode.
    float lower = std::floor(f);
    float fraction = f - lower;  // exact for floats
    if (fraction > 0.5f) return lower + 1.0f;
    if (fraction < 0.5f) return lower;
    // Only exact halves get here: -2.5 has lower -3, which is odd, so it gives -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

bool Mathf::approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000; the Epsilon term keeps it
    // above zero near 0, where the strict comparison needs it.
    return std::fabs(b - a) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

}  // namespace lv
