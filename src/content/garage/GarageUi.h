#pragma once

#include "content/ui/UiKit.h"
#include "engine/render/Color.h"

namespace lv {

class GameObject;
class Scene;

// The garage screens' colours and their loading cover; their widgets come from UiKit.
struct GarageUi {
    using Place = UiKit::Place;

    static constexpr Color kPanel{0.10f, 0.13f, 0.10f, 0.82f};
    static constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.65f};
    static constexpr Color kGreen{0.24f, 0.62f, 0.24f, 1.0f};
    static constexpr Color kAmber{0.93f, 0.63f, 0.13f, 1.0f};
    static constexpr Color kGrey{0.35f, 0.38f, 0.35f, 1.0f};
    static constexpr Color kBlue{0.20f, 0.45f, 0.80f, 1.0f};
    static constexpr Color kRed{0.75f, 0.22f, 0.18f, 1.0f};
    static constexpr Color kCream = UiKit::kCream;
    static constexpr Color kGold = UiKit::kGold;

    // The cover over everything while a scene is pending, with its counting figure; shown.
    static GameObject& loadingPanel(Scene& scene);
};

}  // namespace lv
