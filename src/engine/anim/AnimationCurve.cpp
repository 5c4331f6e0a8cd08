/*
 * Stores keys in time order and interpolates between the two that surround a given time. The
 * factories and addKey() build the key list, and evaluate() depends on its order for a binary
 * search. Tangents matter only to Smooth curves, and stay 0 unless a key brings its own or
 * smoothTangents() computes them.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace lv {

// With t0 equal to t1 the second key replaces the first, leaving a curve that is v1 everywhere.
AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    AnimationCurve c(CurveInterpolation::Linear);
    c.addKey(t0, v0).addKey(t1, v1);
    return c;
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    AnimationCurve c(CurveInterpolation::Smooth);
    c.addKey(t0, v0).addKey(t1, v1);
    return c;
}

AnimationCurve AnimationCurve::constant(float value) {
    AnimationCurve c(CurveInterpolation::Constant);
    c.addKey(0.0f, value);
    return c;
}

AnimationCurve& AnimationCurve::addKey(const Keyframe& key) {
    if (std::isnan(key.time)) return *this;  // it would break the time order
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // Replacing instead of inserting means two neighbours never share a time, so evaluate() has a
    // span to divide by.
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        keys_.insert(at, key);
    }
    return *this;
}

AnimationCurve& AnimationCurve::smoothTangents() {
    const std::size_t n = keys_.size();
    for (std::size_t i = 0; i < n; ++i) {
        float slope = 0.0f;
        if (i > 0 && i + 1 < n) {
            const float dt = keys_[i + 1].time - keys_[i - 1].time;
            // For keys (0, 0), (1, 5) and (4, 8) the middle slope is (8 - 0) / (4 - 0) = 2. Keys
            // added later need another call.
            if (dt > 0.0f) slope = (keys_[i + 1].value - keys_[i - 1].value) / dt;
        }
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
    return *this;
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    // Past both end checks, `time` lies strictly inside the keys, so `next` has a key before it
    // and is not end().
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; the one before it starts the segment.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    switch (interpolation_) {
        case CurveInterpolation::Constant:
            return a.value;
        case CurveInterpolation::Linear:
            return a.value + (b.value - a.value) * s;
        // Tangents are per second while s runs from 0 to 1, hence the factor `span`. At s = 0.5
        // the weights are 0.5 for each value, 0.125 for a's tangent and -0.125 for b's.
        case CurveInterpolation::Smooth: {
            const float s2 = s * s;
            const float s3 = s2 * s;
            const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
            const float h10 = s3 - 2.0f * s2 + s;
            const float h01 = -2.0f * s3 + 3.0f * s2;
            const float h11 = s3 - s2;
            return h00 * a.value + h10 * span * a.outTangent + h01 * b.value +
                   h11 * span * b.inTangent;
        }
    }
    return a.value;
}

}  // namespace lv
