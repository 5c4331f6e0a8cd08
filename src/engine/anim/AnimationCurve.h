#pragma once

#include <vector>

namespace lv {

// One key of a curve. Tangents are slopes (value per second) leaving and entering the key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// How a curve passes between its keys: holding each key's value until the next, in straight
// lines, or along Hermite splines through the keys' tangents.
enum class CurveInterpolation { Constant, Linear, Smooth };

// A value over time. Before the first key it holds the first value, after the last the last
// value; a curve without keys is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(CurveInterpolation interpolation) : interpolation_(interpolation) {}

    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Smooth, flat at both ends.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float value);

    // Keeps the keys in time order; a key at the time of an existing one replaces it.
    AnimationCurve& addKey(const Keyframe& key);
    AnimationCurve& addKey(float time, float value) { return addKey(Keyframe{time, value}); }
    // Gives every key the slope of the line through its neighbours (ends flat), so a smooth
    // curve passes its keys without kinks.
    AnimationCurve& smoothTangents();

    CurveInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(CurveInterpolation i) { interpolation_ = i; }
    const std::vector<Keyframe>& keys() const { return keys_; }
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // NaN time gives the first key's value.
    float evaluate(float time) const;

private:
    CurveInterpolation interpolation_ = CurveInterpolation::Linear;
    std::vector<Keyframe> keys_;
};

}  // namespace lv
