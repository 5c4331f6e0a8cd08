/*
 * Animates the stars and the coin figure of the clear screen from two separate clocks that step
 * advances together. revealStars and countCoins each set a starting state and apply it at once
 * with a step of zero, so nothing flashes at its final size or value first. The object pointers
 * are borrowed and must outlive the run.
 */
#include "level/OutcomePresenter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace lv {

namespace {

// The figure a coin label shows, if it is one.
bool figureOf(const std::string& text, std::int64_t& out) {
    // The entire text has to be a number, so "1,200" counts as words.
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end && !text.empty();
}

}  // namespace

float OutcomePresenter::starScaleAt(float elapsed) {
    if (elapsed <= 0.0f) return 0.0f;
    // t runs from -1 to 0, which makes the size 0 at the start and 1 at the end. Halfway through
    // the growth it is already about 1.09.
    const float t = std::min(elapsed / kStarGrowth, 1.0f) - 1.0f;
    // Ease out with a little overshoot: a pop rather than a slide.
    constexpr float overshoot = 1.70158f;
    return 1.0f + (overshoot + 1.0f) * t * t * t + overshoot * t * t;
}

float OutcomePresenter::countShareAt(float elapsed) {
    const float t = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
    const float left = 1.0f - t;
    return 1.0f - left * left * left;
}

void OutcomePresenter::revealStars(const std::vector<GameObject*>& stars) {
    count_ = 0;
    elapsed_ = 0.0f;
    for (GameObject* star : stars) {
        // Skipped stars take no slot and so leave no pause in the sequence. Stars beyond the third
        // are ignored.
        if (!star || !star->activeSelf() || count_ == stars_.size()) continue;
        stars_[count_++] = star;
    }
    stepStars(0.0f);
}

void OutcomePresenter::countCoins(Text* label, Text* counter, std::int64_t from) {
    // Has to come before the pointers change, because coverLabel acts on the old label, which
    // would otherwise stay hidden.
    if (counting_) coverLabel(false);
    label_ = label;
    counter_ = counter;
    counting_ = false;
    // All three start equal, so a run begins only if the label's figure differs. A negative start
    // is raised to 0.
    from_ = to_ = shown_ = std::max<std::int64_t>(from, 0);
    countElapsed_ = 0.0f;
    if (counter_) counter_->gameObject().setActive(false);
    stepCoins(0.0f);
}

void OutcomePresenter::step(float unscaledDeltaTime) {
    stepStars(unscaledDeltaTime);
    stepCoins(unscaledDeltaTime);
}

void OutcomePresenter::stepStars(float dt) {
    if (count_ == 0) return;
    elapsed_ += dt;
    for (std::size_t i = 0; i < count_; ++i) {
        const float size = starScaleAt(elapsed_ - static_cast<float>(i) * kStarGap);
        stars_[i]->transform().setLocalScale({size, size, size});
    }
    // With three stars the last one finishes at 2 * 0.35 + 0.25 = 0.95 seconds.
    const float last = static_cast<float>(count_ - 1) * kStarGap + kStarGrowth;
    if (elapsed_ >= last) count_ = 0;  // every star stands at exactly full size
}

void OutcomePresenter::stepCoins(float dt) {
    // A hidden label holds the run where it is, since the elapsed time doesn't advance.
    if (!label_ || !counter_ || !label_->gameObject().activeInHierarchy()) return;
    std::int64_t target = 0;
    if (!figureOf(label_->text, target)) {
        // Words, not a figure: nothing to count, the label shows them itself.
        if (counting_) coverLabel(false);
        counting_ = false;
        return;
    }
    if (target != to_) {
        from_ = shown_;
        to_ = target;
        countElapsed_ = 0.0f;
        if (!counting_) coverLabel(true);
        counting_ = true;
    }
    if (!counting_) return;
    countElapsed_ += dt;
    // From 100 to 300, half a second in, the share is 0.875 and the counter shows 275.
    const double run = static_cast<double>(to_ - from_) * countShareAt(countElapsed_);
    showCount(from_ + static_cast<std::int64_t>(std::llround(run)));
    if (countElapsed_ >= kCountSeconds) {
        counting_ = false;
        coverLabel(false);
    }
}

void OutcomePresenter::showCount(std::int64_t value) {
    shown_ = value;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    counter_->text.assign(digits, end);  // a short figure fits the string's own buffer
}

void OutcomePresenter::coverLabel(bool covered) {
    counter_->gameObject().setActive(covered);
    // Disables the text and not its object, because stepCoins stops as soon as the label's object
    // is inactive.
    label_->setEnabled(!covered);
}

}  // namespace lv
