#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lv {

class GameObject;
class Text;

// The clear screen's entrance: the earned stars pop in one after the other with a short
// overshooting scale, and the coin figure counts up to its value. Only the stars' scale and a
// separate counting label move; which stars are on and what the coin label says stay the
// controller's business, so whoever reads the label sees its final figure at once. It runs on
// unscaled time so that a time scale left over from the level cannot stretch or freeze it.
class OutcomePresenter {
public:
    static constexpr float kStarGap = 0.35f;      // seconds between two stars
    static constexpr float kStarGrowth = 0.25f;   // seconds one star takes to reach full size
    static constexpr float kCountSeconds = 1.0f;  // the coin figure's run from start to end

    // Starts the entrance with the stars that are on now, in their order.
    void revealStars(const std::vector<GameObject*>& stars);
    // Counts `counter` up from `from` to the figure `label` shows, covering the label while it
    // runs. Whenever the label's figure changes later on (coins added on the clear screen), the
    // counter runs on from where it stands to the new figure.
    void countCoins(Text* label, Text* counter, std::int64_t from);
    // Advances the entrance; nothing to do once every star stands at full size and the counter
    // has reached the label's figure.
    void step(float unscaledDeltaTime);
    bool revealing() const { return count_ > 0; }
    bool counting() const { return counting_; }

    // The size of a star `elapsed` seconds after its own turn began (0 before it, 1 at the end).
    static float starScaleAt(float elapsed);
    // The share of the coin run shown `elapsed` seconds after it began: fast at first, easing
    // into the final figure.
    static float countShareAt(float elapsed);

private:
    void stepStars(float dt);
    void stepCoins(float dt);
    void showCount(std::int64_t value);
    void coverLabel(bool covered);

    std::array<GameObject*, 3> stars_{};
    std::size_t count_ = 0;
    float elapsed_ = 0.0f;

    Text* label_ = nullptr;
    Text* counter_ = nullptr;
    bool counting_ = false;
    std::int64_t from_ = 0;
    std::int64_t to_ = 0;
    std::int64_t shown_ = 0;
    float countElapsed_ = 0.0f;
};

}  // namespace lv
