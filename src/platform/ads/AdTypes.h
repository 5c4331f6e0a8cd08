#pragma once

#include <string>

namespace lv {

// Where a banner sits on the screen, as the phone SDK names its anchors.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner's size. Width 0 with kind FullWidth means "the whole screen width".
struct AdSize {
    enum class Kind { Banner, MediumRectangle, FullWidth };
    Kind kind = Kind::Banner;
    int width = 320;
    int height = 50;

    static AdSize banner() { return {Kind::Banner, 320, 50}; }
    static AdSize mediumRectangle() { return {Kind::MediumRectangle, 300, 250}; }
    static AdSize fullWidth(int height) { return {Kind::FullWidth, 0, height}; }
};

// How a fallback placement video ended.
enum class ShowResult { Finished, Skipped, Failed };

// What a rewarded ad reports with its earned-reward event; the game ignores both values.
struct Reward {
    std::string type = "coins";
    double amount = 1;
};

const char* positionName(AdPosition position);
const char* showResultName(ShowResult result);

}  // namespace lv
