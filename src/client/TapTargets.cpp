/*
 * Flattens the active widgets under the enabled root canvases into two lists in drawing order,
 * raycast targets and workable controls, and answers tap and focus questions from them. collect
 * fills both lists through walk, and the queries read those copies, so it has to run again after
 * the widgets or the window change. Rectangles are held with y up; hit alone takes a point with y
 * down.
 */
#include "client/TapTargets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace lv {

void TapTargets::collect(Engine& engine, Vec2 screen) {
    targets_.clear();
    controls_.clear();
    screen_ = screen;
    canvases_.clear();
    engine.findObjectsOfType<Canvas>(canvases_);
    // A nested canvas is reached by walk from its root; kept here, its widgets would be listed
    // twice.
    std::erase_if(canvases_, [](Canvas* c) { return Canvas::rootCanvas(c->gameObject()) != c; });
    // Stable, so canvases of equal order keep the sequence the engine found them in.
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* canvas : canvases_) {
        if (!canvas->enabled()) continue;
        hiddenGraphics_.clear();
        walk(canvas->gameObject());
    }
}

void TapTargets::walk(GameObject& object) {
    if (!object.activeSelf()) return;
    if (const Canvas* c = object.getComponent<Canvas>(); c && !c->enabled()) return;
    // A toggle has to be reached before its graphic for this to skip the graphic and its children.
    if (std::find(hiddenGraphics_.begin(), hiddenGraphics_.end(), &object) != hiddenGraphics_.end())
        return;
    if (const RectLayout* layout = object.getComponent<RectLayout>()) {
        const Rect r = layout->worldRect(screen_);
        const Toggle* toggle = object.getComponent<Toggle>();
        const Selectable* control = object.getComponent<Button>();
        if (!control) control = toggle;
        if (!control) control = object.getComponent<Slider>();
        const Image* image = object.getComponent<Image>();
        const Text* text = object.getComponent<Text>();
        // A toggle that is off hides its tick, and what is hidden takes no tap.
        if (toggle && toggle->graphic && !toggle->isOn())
            hiddenGraphics_.push_back(toggle->graphic);
        const bool target = control || (image && image->enabled() && image->raycastTarget) ||
                            (text && text->enabled() && text->raycastTarget);
        // A control that cannot interact still goes in here, so it stops a tap from reaching what
        // lies beneath, but focus passes it by.
        if (target) targets_.push_back({object.handle(), r});
        if (control && control->canInteract()) controls_.push_back({object.handle(), r});
    }
    // Children come after their parent in both lists, which puts them on top for hit.
    for (GameObject* child : object.children()) walk(*child);
}

GameObject* TapTargets::hit(Engine& engine, Vec2 p) const {
    const Vec2 up{p.x, screen_.y - p.y};
    // Targets are in drawing order; the last one under the point is on top.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (!it->rect.contains(up)) continue;
        return engine.resolve(it->object);
    }
    return nullptr;
}

ObjectHandle TapTargets::nextControl(ObjectHandle from, int step) const {
    if (controls_.empty()) return {};
    const auto n = static_cast<int>(controls_.size());
    for (int i = 0; i < n; ++i) {
        if (controls_[static_cast<std::size_t>(i)].object == from) {
            // The added n keeps the index from going negative: with three controls, step -1 from
            // index 0 gives -1, then 2, the last.
            return controls_[static_cast<std::size_t>(((i + step) % n + n) % n)].object;
        }
    }
    return step >= 0 ? controls_.front().object : controls_.back().object;
}

ObjectHandle TapTargets::nearestControl(ObjectHandle from, Vec2 direction) const {
    const Target* at = nullptr;
    for (const Target& t : controls_) {
        if (t.object == from) at = &t;
    }
    if (!at) return nextControl(from, 1);
    const Vec2 c = at->rect.center();
    const Target* best = nullptr;
    float bestScore = 0.0f;
    for (const Target& t : controls_) {
        if (&t == at) continue;
        const Vec2 d{t.rect.center().x - c.x, t.rect.center().y - c.y};
        const float along = d.x * direction.x + d.y * direction.y;
        // along is how far ahead the control lies; for a unit direction, those behind or within
        // one pixel are dropped.
        if (along <= 1.0f) continue;
        // Straight ahead beats off to the side: sideways distance counts double.
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Going right, a control 100 ahead scores 100 and one 60 ahead but 30 aside scores 120, so
        // the first wins.
        const float score = along + 2.0f * across;
        if (!best || score < bestScore) {
            best = &t;
            bestScore = score;
        }
    }
    return best ? best->object : from;
}

bool TapTargets::isControl(ObjectHandle h) const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [&](const Target& t) { return t.object == h; });
}

bool TapTargets::rectOf(const GameObject& object, Rect& out) const {
    for (const Target& t : targets_) {
        if (t.object == object.handle()) {
            out = t.rect;
            return true;
        }
    }
    return false;
}

}  // namespace lv
