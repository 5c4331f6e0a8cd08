/*
 * Ranks the lamps each frame by their distance from a point on the view's heading, then moves
 * every lamp's intensity a step toward full or dark. The fade keeps no state of its own: it reads
 * and writes the lights' intensity, which start sets to zero.
 */
#include "scenery/LampLights.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace lv {

LV_REFLECT(LampLights)

void LampLights::reflect(TypeBuilder<LampLights>& t) {
    t.field(LV_MEMBER(LampLights, lit));
    t.field(LV_MEMBER(LampLights, intensity));
    t.field(LV_MEMBER(LampLights, fadeSeconds));
    t.field(LV_MEMBER(LampLights, lookAhead));
}

void LampLights::start() {
    // Dark until the first update has chosen, so a street never opens with every lamp lit.
    for (Light* l : lamps) {
        if (l) l->intensity = 0.0f;
    }
}

// Keeps a short list sorted by insertion, with `distance` running parallel to `chosen`. Null lamps
// are skipped, so the returned count can be below `lit`.
int LampLights::choose(Vec3 from, int (&chosen)[kMostLit]) const {
    const int wanted = std::clamp(lit, 0, kMostLit);
    float distance[kMostLit]{};
    int count = 0;
    for (int i = 0; i < static_cast<int>(lamps.size()); ++i) {
        const Light* l = lamps[static_cast<std::size_t>(i)];
        if (!l) continue;
        const Vec3 p = l->transform().position();
        // The lamp takes the view point's height, so only the distance along the ground ranks it.
        const float d = Vec3::distance(from, Vec3{p.x, from.y, p.z});
        int at = count;
        while (at > 0 && distance[at - 1] > d) --at;
        // With `wanted` 0 every lamp ends here, before the shift below could index anything.
        if (at >= wanted) continue;
        // With three wanted and 5, 8, 12 held, a lamp at 6 takes slot 1, 8 moves to slot 2 and 12
        // drops out.
        for (int k = std::min(count, wanted - 1); k > at; --k) {
            chosen[k] = chosen[k - 1];
            distance[k] = distance[k - 1];
        }
        chosen[at] = i;
        distance[at] = d;
        count = std::min(count + 1, wanted);
    }
    return count;
}

void LampLights::update() {
    const Camera* camera = Camera::main(engine());
    if (!camera || lamps.empty()) return;
    const Transform& eye = camera->transform();
    Vec3 ahead = eye.forward();
    ahead.y = 0.0f;
    const float along = ahead.length();
    // A view straight up or down has no heading on the ground, so the lamps are ranked from the
    // camera's own position.
    ahead = along > 0.001f ? ahead * (lookAhead / along) : Vec3{};
    int chosen[kMostLit]{};
    const int count = choose(eye.position() + ahead, chosen);
    // At 2.4 over 0.5 seconds, a frame of 0.02 seconds moves a lamp by 0.096. Without a fade time
    // the whole change happens in one frame.
    const float step =
        fadeSeconds > 0.0f ? intensity * engine().time().deltaTime / fadeSeconds : intensity;
    for (int i = 0; i < static_cast<int>(lamps.size()); ++i) {
        Light* l = lamps[static_cast<std::size_t>(i)];
        if (!l) continue;
        const bool on = std::find(chosen, chosen + count, i) != chosen + count;
        const float target = on ? intensity : 0.0f;
        l->intensity = l->intensity < target ? std::min(target, l->intensity + step)
                                             : std::max(target, l->intensity - step);
    }
}

}  // namespace lv
