/*
 * Holds the palette that the menu builders pass to UiKit, as compile-time constants with no state
 * and nothing to construct.
 */
#pragma once

#include "content/ui/UiKit.h"
#include "engine/render/Color.h"

namespace lv {

// The menu screens' colours; their widgets come from UiKit.
struct MenuUi {
    using Place = UiKit::Place;

    // Alpha below 1 lets what lies behind show through: 0.90 here, 0.70 for kDim.
    static constexpr Color kPanel{0.09f, 0.16f, 0.10f, 0.90f};
    static constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.70f};
    static constexpr Color kGreen{0.26f, 0.60f, 0.22f, 1.0f};
    static constexpr Color kAmber{0.94f, 0.62f, 0.12f, 1.0f};
    static constexpr Color kGrey{0.36f, 0.38f, 0.36f, 1.0f};
    static constexpr Color kBlue{0.21f, 0.45f, 0.78f, 1.0f};
    static constexpr Color kRed{0.76f, 0.22f, 0.18f, 1.0f};
    // Taken from UiKit, so a change there reaches the menus too.
    static constexpr Color kCream = UiKit::kCream;
    static constexpr Color kGold = UiKit::kGold;
    static constexpr Color kSky{0.52f, 0.74f, 0.90f, 1.0f};
    static constexpr Color kSoil{0.45f, 0.31f, 0.18f, 1.0f};
};

}  // namespace lv
