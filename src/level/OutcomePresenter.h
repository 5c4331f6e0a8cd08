#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace lv {

class GameObject;

// The clear screen's entrance: the earned stars pop in one after the other with a short
// overshooting scale. Only the stars' scale moves; which stars are on stays the controller's
// business. It runs on unscaled time so that a time scale left over from the level cannot
// stretch or freeze it.
class OutcomePresenter {
public:
    static constexpr float kStarGap = 0.35f;     // seconds between two stars
    static constexpr float kStarGrowth = 0.25f;  // seconds one star takes to reach full size

    // Starts the entrance with the stars that are on now, in their order.
    void revealStars(const std::vector<GameObject*>& stars);
    // Advances the entrance; nothing to do once every star stands at full size.
    void step(float unscaledDeltaTime);
    bool revealing() const { return count_ > 0; }

    // The size of a star `elapsed` seconds after its own turn began (0 before it, 1 at the end).
    static float starScaleAt(float elapsed);

private:
    std::array<GameObject*, 3> stars_{};
    std::size_t count_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace lv
