#include "level/OutcomePresenter.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace lv {

float OutcomePresenter::starScaleAt(float elapsed) {
    if (elapsed <= 0.0f) return 0.0f;
    const float t = std::min(elapsed / kStarGrowth, 1.0f) - 1.0f;
    // Ease out with a little overshoot: a pop rather than a slide.
    constexpr float overshoot = 1.70158f;
    return 1.0f + (overshoot + 1.0f) * t * t * t + overshoot * t * t;
}

void OutcomePresenter::revealStars(const std::vector<GameObject*>& stars) {
    count_ = 0;
    elapsed_ = 0.0f;
    for (GameObject* star : stars) {
        if (!star || !star->activeSelf() || count_ == stars_.size()) continue;
        stars_[count_++] = star;
    }
    step(0.0f);
}

void OutcomePresenter::step(float unscaledDeltaTime) {
    if (count_ == 0) return;
    elapsed_ += unscaledDeltaTime;
    for (std::size_t i = 0; i < count_; ++i) {
        const float size = starScaleAt(elapsed_ - static_cast<float>(i) * kStarGap);
        stars_[i]->transform().setLocalScale({size, size, size});
    }
    const float last = static_cast<float>(count_ - 1) * kStarGap + kStarGrowth;
    if (elapsed_ >= last) count_ = 0;  // every star stands at exactly full size
}

}  // namespace lv
