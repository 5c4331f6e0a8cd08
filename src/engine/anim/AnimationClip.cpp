/*
 * Builds clips from curves and timed events, and writes the curves' values at one moment onto a
 * tree of objects. Targets are looked up by path on each sample, so nothing about the tree is
 * cached here. Euler curves take a path of their own through sample(), while other properties go
 * through applyOne() one curve at a time. Events are only stored here; ClipPlayer fires them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lv {

AnimationClip& AnimationClip::addCurve(std::string path, AnimProperty property,
                                       AnimationCurve curve) {
    // The end time has to be read before the curve is moved into the binding below. Length only
    // grows: a 2 s clip stays at 2 with a curve ending at 1.5 and becomes 3 with one ending at 3.
    length = std::max(length, curve.endTime());
    curves.push_back(CurveBinding{std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::string operation, Value argument) {
    length = std::max(length, time);
    // Kept in time order, so events of one frame fire in the order they fall.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    // upper_bound lands after events of equal time, so those keep the order they were added in.
    events.insert(at, AnimationEvent{time, std::move(operation), std::move(argument)});
    return *this;
}

namespace {

GameObject* resolve(GameObject& root, const std::string& path) {
    return path.empty() ? &root : root.findChild(path);
}

bool isEuler(AnimProperty p) {
    return p == AnimProperty::LocalEulerX || p == AnimProperty::LocalEulerY ||
           p == AnimProperty::LocalEulerZ;
}

void setAxis(Vec3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

void applyColor(GameObject& target, int channel, float value) {
    Color* c = nullptr;
    if (Image* image = target.getComponent<Image>()) {
        c = &image->color;
    } else if (Text* text = target.getComponent<Text>()) {
        c = &text->color;
    }
    // A target with neither component is left as it is.
    if (!c) return;
    (channel == 0 ? c->r : channel == 1 ? c->g : channel == 2 ? c->b : c->a) = value;
}

void applyOne(GameObject& target, AnimProperty p, float value) {
    Transform& t = target.transform();
    switch (p) {
        case AnimProperty::ImageFill:
            if (Image* image = target.getComponent<Image>()) image->setFillAmount(value);
            return;
        case AnimProperty::LocalPositionX:
        case AnimProperty::LocalPositionY:
        case AnimProperty::LocalPositionZ: {
            // The whole vector is read, changed on one axis and written back, so axes without a
            // curve keep their value.
            Vec3 pos = t.localPosition();
            // Relies on X, Y and Z being consecutive enumerators: LocalPositionY minus
            // LocalPositionX is 1, which setAxis() takes as y.
            setAxis(pos, static_cast<int>(p) - static_cast<int>(AnimProperty::LocalPositionX),
                    value);
            t.setLocalPosition(pos);
            return;
        }
        case AnimProperty::LocalScaleX:
        case AnimProperty::LocalScaleY:
        case AnimProperty::LocalScaleZ: {
            Vec3 s = t.localScale();
            setAxis(s, static_cast<int>(p) - static_cast<int>(AnimProperty::LocalScaleX), value);
            t.setLocalScale(s);
            return;
        }
        case AnimProperty::ColorR:
        case AnimProperty::ColorG:
        case AnimProperty::ColorB:
        case AnimProperty::ColorA:
            applyColor(target, static_cast<int>(p) - static_cast<int>(AnimProperty::ColorR), value);
            return;
        case AnimProperty::Active:
            target.setActive(value >= 0.5f);
            return;
        case AnimProperty::LocalEulerX:
        case AnimProperty::LocalEulerY:
        case AnimProperty::LocalEulerZ:
            return;  // applied together per target, see sample()
    }
}

}  // namespace

void AnimationClip::sample(GameObject& root, float time) const {
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const CurveBinding& b = curves[i];
        if (!isEuler(b.property)) {
            if (GameObject* target = resolve(root, b.path)) {
                applyOne(*target, b.property, b.curve.evaluate(time));
            }
            continue;
        }
        // The angles read back from a rotation may be another triple for the same rotation
        // (x past 90 flips y and z), so the axes of one target are set in a single write.
        bool seen = false;
        // The first Euler curve of a path handles the whole group, and later ones find it and
        // skip. With EulerX on "Arm", ImageFill on "" and EulerY on "Arm", index 0 writes both
        // angles and index 2 does nothing.
        for (std::size_t j = 0; j < i && !seen; ++j) {
            seen = isEuler(curves[j].property) && curves[j].path == b.path;
        }
        if (seen) continue;
        GameObject* target = resolve(root, b.path);
        if (!target) continue;
        // Starting from the current angles gives axes without a curve a value to keep.
        Vec3 euler = target->transform().localEulerAngles();
        for (std::size_t j = i; j < curves.size(); ++j) {
            const CurveBinding& e = curves[j];
            if (!isEuler(e.property) || e.path != b.path) continue;
            setAxis(euler,
                    static_cast<int>(e.property) - static_cast<int>(AnimProperty::LocalEulerX),
                    e.curve.evaluate(time));
        }
        target->transform().setLocalEulerAngles(euler);
    }
}

}  // namespace lv
