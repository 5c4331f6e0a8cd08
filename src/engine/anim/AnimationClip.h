#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Value.h"

namespace lv {

class GameObject;

// What a curve of a clip drives on its target object.
enum class AnimProperty {
    ImageFill,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,  // degrees
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,  // of the target's Image, else of its Text
    Active,  // on at 0.5 and above
};

// A curve bound to a property of an object found by `path` below the animated object: "" is the
// animated object itself, "Child/Sub" a descendant by names.
struct CurveBinding {
    std::string path;
    AnimProperty property = AnimProperty::LocalPositionX;
    AnimationCurve curve;
};

// At `time`, the operation is called on every component of the animated object that has it.
struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
    Value argument;
};

// A named piece of animation: curves over `length` seconds and events along them. Clips are
// shared (std::shared_ptr) by every animator that plays them and not changed while playing.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool looping = false)
        : name(std::move(clipName)), length(clipLength), loop(looping) {}

    std::string name;
    float length = 0.0f;  // seconds; grown to fit every curve and event added
    bool loop = false;
    std::vector<CurveBinding> curves;
    std::vector<AnimationEvent> events;  // in time order (addEvent keeps it)

    AnimationClip& addCurve(std::string path, AnimProperty property, AnimationCurve curve);
    AnimationClip& addEvent(float time, std::string operation, Value argument = {});

    // Applies every curve at `time` (seconds into the clip) to the objects under `root`.
    // Targets that are missing are skipped.
    void sample(GameObject& root, float time) const;
};

}  // namespace lv
