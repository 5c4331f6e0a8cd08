#include "garage/LevelMapStops.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectLayout.h"
#include "garage/MapScroll.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(LevelMapStops)

void LevelMapStops::reflect(TypeBuilder<LevelMapStops>& t) {
    t.field(LV_MEMBER(LevelMapStops, stops))
        .field(LV_MEMBER(LevelMapStops, locks))
        .field(LV_MEMBER(LevelMapStops, stars))
        .field(LV_MEMBER(LevelMapStops, nextMarker))
        .field(LV_MEMBER(LevelMapStops, scroll))
        .field(LV_MEMBER(LevelMapStops, nextLevel));
}

void LevelMapStops::start() {
    if (stops.empty()) return;
    // The highest unlocked level is the one to play next; a first run has only level 1.
    const int clear = Platform::storeOf(*this).getInt(ProgressKeys::clear, 1);
    nextLevel = std::clamp(clear, 1, static_cast<int>(stops.size()));
    GameObject* stop = stops[static_cast<std::size_t>(nextLevel - 1)];
    const RectLayout* at = stop ? stop->getComponent<RectLayout>() : nullptr;
    if (!at) return;
    if (nextMarker) {
        if (RectLayout* marker = nextMarker->getComponent<RectLayout>()) {
            marker->anchoredPosition.x = at->anchoredPosition.x;
            marker->anchoredPosition.y = at->anchoredPosition.y + at->sizeDelta.y * 0.5f;
        }
        nextMarker->setActive(true);
    }
    if (scroll) scroll->centreOn(at->anchoredPosition.x);
}

void LevelMapStops::update() {
    // The lock says all there is to say about a stop not reached yet.
    const std::size_t n = std::min(locks.size(), stars.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!stars[i]) continue;
        const bool locked = locks[i] && locks[i]->activeSelf();
        if (stars[i]->activeSelf() == locked) stars[i]->setActive(!locked);
    }
    if (nextMarker) {
        // A slow bob, in real time: the map is never paused, but it may open at time scale 0.
        const double t = engine().time().unscaledTime;
        const float s =
            1.0f + 0.08f * static_cast<float>(std::sin(t * 2.0 * std::numbers::pi * 0.9));
        nextMarker->transform().setLocalScale({s, s, 1.0f});
    }
}

}  // namespace lv
